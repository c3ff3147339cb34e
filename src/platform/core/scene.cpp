#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/guard.h"

namespace platform {

Scene::~Scene() { Unload(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, static_cast<int>(objects_.size()), std::move(name));
  GameObject& ref = *object;
  objects_.push_back(std::move(object));
  if (parent) ref.transform().SetParent(&parent->transform(), false);
  return ref;
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->name == name) return object.get();
  }
  return nullptr;
}

void Scene::StartPending() {
  starting_ = true;
  std::vector<Component*> fresh;
  for (Component* component : components_) {
    if (!component->awoken_) fresh.push_back(component);
  }
  for (Component* component : fresh) {
    component->awoken_ = true;
    Guard([component] { component->Awake(); });
  }
  for (Component* component : fresh) {
    if (component->started_) continue;
    component->started_ = true;
    Guard([component] { component->Start(); });
  }
  starting_ = false;
}

bool Scene::HasPendingStarts() const {
  return std::any_of(components_.begin(), components_.end(), [](const Component* c) { return !c->awoken_; });
}

template <class Call>
void Scene::ForEachActive(bool Component::*overrides, Call call) {
  // By index: components added meanwhile wait for their Start next frame.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component->*overrides && component->started_ && component->isActiveAndEnabled()) call(*component);
  }
}

void Scene::RunFixedUpdate() {
  ForEachActive(&Component::hasFixedUpdate_, [](Component& c) { Guard([&c] { c.FixedUpdate(); }); });
}

void Scene::RunUpdate() {
  ForEachActive(&Component::hasUpdate_, [](Component& c) { Guard([&c] { c.Update(); }); });
}

void Scene::RunLateUpdate() {
  ForEachActive(&Component::hasLateUpdate_, [](Component& c) { Guard([&c] { c.LateUpdate(); }); });
}

void Scene::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  for (Component* component : components_) {
    Guard([component] { component->OnDestroy(); });
  }
}

}  // namespace platform
