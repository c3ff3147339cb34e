#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }

void Component::Update() { hasUpdate_ = false; }
void Component::FixedUpdate() { hasFixedUpdate_ = false; }
void Component::LateUpdate() { hasLateUpdate_ = false; }

bool Component::isActiveAndEnabled() const { return enabled && owner_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(const RoutineHandle& handle) { Engine::Current().routines().Stop(handle); }

void Component::StopAllCoroutines() { Engine::Current().routines().StopOwnedBy(this); }

}  // namespace platform
