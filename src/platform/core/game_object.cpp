#include "platform/core/game_object.h"

#include <cmath>

#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, int id, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

void ColliderSlot::Changed() {
  boundsAt_ = 0;
  if (listed_) {
    *owner_->scene().colliderLanes_.staleFlag(lane_) = 1;
  } else if (box_) {
    JoinSceneList();
  }
}

void ColliderSlot::JoinSceneList() {
  listed_ = true;
  Scene& scene = owner_->scene();
  const std::size_t at = scene.ListCollider(*owner_);
  // The objects listed after this one moved a lane on, and the flags may
  // have moved with the lanes' storage: every listed transform raises its
  // lane's flag anew, and the moved ones work out their corners again.
  ColliderLanes& lanes = scene.colliderLanes_;
  const std::vector<GameObject*>& listed = scene.colliderObjects();
  for (std::size_t i = 0; i < listed.size(); ++i) {
    GameObject& object = *listed[i];
    object.transform().RaiseOnChange(lanes.staleFlag(i));
    if (i < at) continue;
    object.collider.lane_ = i;
    object.collider.boundsAt_ = 0;
    *lanes.staleFlag(i) = 1;
  }
}

void ColliderSlot::RefreshLane() const {
  // Without a box, whatever the lane holds the cast's own check refuses.
  if (box_) WorkOutWorldBounds();
  // A child's corners also follow its ancestors, whose changes raise no
  // flag of its own: its flag stays up.
  if (!box_ || owner_->transform().parent() == nullptr) owner_->scene().colliderLanes_.Settle(lane_);
}

const ColliderBounds& ColliderSlot::WorkOutWorldBounds() const {
  const Transform& transform = owner_->transform();
  const Vector3 scale = transform.lossyScale();
  const Vector3 center = transform.position() + box_->center.Scaled(scale);
  const Vector3 half = box_->size.Scaled(scale) * 0.5f;
  const Vector3 extent{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
  bounds_ = {center - extent, center + extent};
  owner_->scene().colliderLanes_.Set(lane_, bounds_.low, bounds_.high);
  boundsAt_ = transform.parent() == nullptr ? transform.changeCount() : 0;
  return bounds_;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now = active_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (int i = 0; i < transform_.childCount(); ++i) transform_.GetChild(i).gameObject().RefreshActiveInHierarchy();
}

void GameObject::MarkPerFrameHooks(Component& component, bool update, bool fixedUpdate, bool lateUpdate) {
  component.overridden_ = static_cast<std::uint8_t>((update ? Component::Bit(Hook::Update) : 0) |
                                                   (fixedUpdate ? Component::Bit(Hook::FixedUpdate) : 0) |
                                                   (lateUpdate ? Component::Bit(Hook::LateUpdate) : 0));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  scene_->Register(*raw);
}

}  // namespace platform
