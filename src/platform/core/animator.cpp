/*
 * Stands in for an animation player by bookkeeping: each request is appended to one log, and those
 * that set a value also overwrite the stored one, which the getters read back.
 */
#include "platform/core/animator.h"

namespace platform {
namespace {

// Looks up with find, not operator[], so reading an unknown name adds no entry to the map.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const std::string& name) {
  const auto it = map.find(name);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

void Animator::SetRuntimeAnimatorController(const std::string& controller) {
  // The state and parameters set under the previous controller stay.
  controller_ = controller;
  calls.push_back({Call::SetController, controller});
}

void Animator::Play(const std::string& state) {
  state_ = state;
  calls.push_back({Call::Play, state});
}

// Triggers are kept in the log alone; a reset adds a record and removes none.
void Animator::SetTrigger(const std::string& name) { calls.push_back({Call::SetTrigger, name}); }

void Animator::ResetTrigger(const std::string& name) { calls.push_back({Call::ResetTrigger, name}); }

void Animator::SetBool(const std::string& name, bool value) {
  bools_[name] = value;
  calls.push_back({Call::SetBool, name, value ? 1.0f : 0.0f});
}

void Animator::SetInteger(const std::string& name, int value) {
  integers_[name] = value;
  // The record's float can round large values: 16777217 is logged as 16777216, while GetInteger
  // stays exact.
  calls.push_back({Call::SetInteger, name, static_cast<float>(value)});
}

void Animator::SetFloat(const std::string& name, float value) {
  floats_[name] = value;
  calls.push_back({Call::SetFloat, name, value});
}

bool Animator::GetBool(const std::string& name) const { return ValueOr(bools_, name); }

int Animator::GetInteger(const std::string& name) const { return ValueOr(integers_, name); }

float Animator::GetFloat(const std::string& name) const { return ValueOr(floats_, name); }

}  // namespace platform
