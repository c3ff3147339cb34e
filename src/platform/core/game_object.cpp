#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, int id, std::string_view objectName)
    : name(objectName), scene_(&scene), id_(id), transform_(*this, scene.memory_) {}

GameObject::~GameObject() {
  for (std::uint32_t i = 0; i < componentCount_; ++i) components_[i]->~Component();
}

void ColliderSlot::Changed() {
  if (listed_) {
    *owner_->scene().colliderLanes_.staleFlag(lane_) = 1;
  } else if (box_) {
    JoinSceneList();
  }
}

void ColliderSlot::JoinSceneList() {
  listed_ = true;
  Scene& scene = owner_->scene();
  ColliderLanes& lanes = scene.colliderLanes_;
  const std::uint8_t* flagsBefore = lanes.staleFlags();
  const std::size_t at = scene.ListCollider(*owner_);
  // The objects listed after this one moved a lane on, and the flags may
  // have moved with the lanes' storage: every listed transform from the
  // first lane that moved raises its lane's flag anew, and the moved ones
  // work out their corners again. Objects mostly take their colliders in
  // the order they were made, each going last: a scene of a hundred
  // colliders then walks only the new one, but for the few times the
  // flags moved.
  owner_->tag.AlsoCountChangesIn(lanes.tagChanges());
  ++*lanes.tagChanges();
  const std::vector<GameObject*>& listed = scene.colliderObjects();
  for (std::size_t i = lanes.staleFlags() == flagsBefore ? at : 0; i < listed.size(); ++i) {
    GameObject& object = *listed[i];
    // A cast reads a box's place before it lowers the flag, but for an
    // object without a box, whose corners no cast reads.
    object.transform().RaiseOnChange(lanes.staleFlag(i), true);
    if (i < at) continue;
    object.collider.lane_ = i;
    *lanes.staleFlag(i) = 1;
  }
}

void GameObject::SwitchActive(bool active) {
  active_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const bool now = ActiveInHierarchyNow();
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (int i = 0; i < transform_.childCount(); ++i) transform_.GetChild(i).gameObject().RefreshActiveInHierarchy();
}

void* GameObject::SceneMemory(std::size_t size, std::size_t alignment) {
  return scene_->memory_.Take(size, alignment);
}

void GameObject::GrowComponentList() {
  const std::uint32_t room = 2 * componentRoom_;
  auto* grown = static_cast<Component**>(SceneMemory(room * sizeof(Component*), alignof(Component*)));
  std::copy(components_, components_ + componentCount_, grown);
  // The room left behind goes back with the scene's memory.
  components_ = grown;
  componentRoom_ = room;
}

void GameObject::Attach(Component& component) {
  component.owner_ = this;
  components_[componentCount_++] = &component;
  scene_->Register(component);
}

}  // namespace platform
