#include "platform/core/game_object.h"

#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, int id, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

void ColliderSlot::JoinSceneList() {
  listed_ = true;
  owner_->scene().ListCollider(*owner_);
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  HierarchyChanged();
}

bool GameObject::RecheckActiveInHierarchy() const {
  const Transform* parent = transform_.parent();
  activeInHierarchy_ = active_ && (parent == nullptr || parent->gameObject().activeInHierarchy());
  activeCheckedAt_ = hierarchyGeneration_;
  return activeInHierarchy_;
}

void GameObject::MarkPerFrameHooks(Component& component, bool update, bool fixedUpdate, bool lateUpdate) {
  component.hasUpdate_ = update;
  component.hasFixedUpdate_ = fixedUpdate;
  component.hasLateUpdate_ = lateUpdate;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  scene_->Register(*raw);
}

}  // namespace platform
