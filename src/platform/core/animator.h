#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace platform {

// A state machine of animations (the avatars'), known by its controller's
// name. Headless it plays nothing: it keeps the parameters it is given and
// a record of every request, in order.
class Animator final : public Component {
 public:
  enum class Call { SetController, Play, SetTrigger, ResetTrigger, SetBool, SetInteger, SetFloat };
  struct Record {
    Call call;
    std::string name;  // controller, state or parameter
    float value = 0.0f;  // of SetBool (0 or 1), SetInteger and SetFloat
  };

  std::vector<Record> calls;

  const std::string& runtimeAnimatorController() const { return controller_; }
  void SetRuntimeAnimatorController(const std::string& controller);

  void Play(const std::string& state);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  // Missing parameters read false, 0 and 0.
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  // The state last asked for with Play, empty before.
  const std::string& currentState() const { return state_; }

 private:
  std::string controller_;
  std::string state_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> integers_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace platform
