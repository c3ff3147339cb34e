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

std::size_t Scene::ListCollider(GameObject& object) {
  // Kept in creation order, so that of two hits at one distance the ray
  // cast still takes the object created first.
  const auto at = std::upper_bound(colliderObjects_.begin(), colliderObjects_.end(), object.id(),
                                   [](int id, const GameObject* listed) { return id < listed->id(); });
  const auto index = static_cast<std::size_t>(at - colliderObjects_.begin());
  colliderObjects_.insert(at, &object);
  colliderLanes_.Reserve(colliderObjects_.size());
  return index;
}

void Scene::Register(Component& component) {
  component.order_ = components_.size();
  components_.push_back(&component);
}

void Scene::ListInOrder(std::vector<Component*>& list, Component& component) {
  // Components start in the order they were added, so a newly started one
  // goes last, unless a Start started later components itself.
  if (list.empty() || list.back()->order_ < component.order_) {
    list.push_back(&component);
    return;
  }
  const auto at = std::upper_bound(list.begin(), list.end(), component.order_,
                                   [](std::size_t order, const Component* listed) { return order < listed->order_; });
  list.insert(at, &component);
}

void Scene::ListForPasses(Component& component) {
  if (component.hasFixedUpdate_) ListInOrder(fixedUpdaters_, component);
  if (component.hasUpdate_) ListInOrder(updaters_, component);
  if (component.hasLateUpdate_) ListInOrder(lateUpdaters_, component);
}

void Scene::StartWaiting() {
  starting_ = true;
  // Components added by an Awake or a Start wait for the next frame.
  const std::size_t from = awokenCount_;
  const std::size_t to = components_.size();
  awokenCount_ = to;
  for (std::size_t i = from; i < to; ++i) {
    Component* component = components_[i];
    component->awoken_ = true;
    Guard([component] { component->Awake(); });
  }
  for (std::size_t i = from; i < to; ++i) {
    Component* component = components_[i];
    if (component->started_) continue;
    component->started_ = true;
    ListForPasses(*component);
    Guard([component] { component->Start(); });
  }
  starting_ = false;
}

void Scene::SendApplicationPause(bool paused) {
  for (Component* component : std::vector<Component*>(components_)) {
    if (component->started_ && component->isActiveAndEnabled()) {
      Guard([component, paused] { component->OnApplicationPause(paused); });
    }
  }
}

void Scene::SendApplicationQuit() {
  for (Component* component : std::vector<Component*>(components_)) {
    if (component->started_ && component->isActiveAndEnabled()) Guard([component] { component->OnApplicationQuit(); });
  }
}

void Scene::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  for (Component* component : components_) {
    Guard([component] { component->OnDestroy(); });
  }
}

}  // namespace platform
