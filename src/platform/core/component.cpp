/*
 * Passes a component's requests on to its owner's scene or to the current engine's routines.
 * `owner_` is null until AddComponent attaches the component, so its constructor must not call
 * what reaches through it.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }

void Component::Update() {}
void Component::FixedUpdate() {}
void Component::LateUpdate() {}

// Reads the answer the owner keeps up to date, with no walk up the parents.
bool Component::isActiveAndEnabled() const { return enabled && owner_->activeInHierarchy(); }

void Component::Rest(Hook hook) { owner_->scene().Rest(*this, hook); }

void Component::Wake(Hook hook) { owner_->scene().Wake(*this, hook); }

void Component::RestUntilScreenChanges(Hook hook) { owner_->scene().RestUntil(*this, hook, Scene::Until::ScreenChanges); }

void Component::RestUntilTouchBeginsOrEnds(Hook hook) {
  owner_->scene().RestUntil(*this, hook, Scene::Until::TouchBeginsOrEnds);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return Engine::Current().routines().Start(std::move(routine), this);
}

// Asks the engine current now, which differs from the one that started the routine if a newer
// engine was made since.
void Component::StopCoroutine(const RoutineHandle& handle) { Engine::Current().routines().Stop(handle); }

void Component::StopAllCoroutines() { Engine::Current().routines().StopOwnedBy(this); }

}  // namespace platform
