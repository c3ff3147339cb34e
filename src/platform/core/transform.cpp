#include "platform/core/transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/game_object.h"

namespace platform {

Vector3 Transform::WorkedOutPosition() const {
  SettlePlace();
  return parent_ ? WorldPosition() : localPosition_;
}

Vector3 Transform::WorldPosition() const {
  return parent_->position() + localPosition_.Scaled(parent_->lossyScale());
}

void Transform::SetPositionUnderParent(const Vector3& world) {
  const Vector3 scale = parent_->lossyScale();
  const Vector3 offset = world - parent_->position();
  SetLocalPosition({scale.x != 0 ? offset.x / scale.x : 0.0f, scale.y != 0 ? offset.y / scale.y : 0.0f,
                    scale.z != 0 ? offset.z / scale.z : 0.0f});
}

Vector3 Transform::WorldEulerAngles() const {
  return parent_->eulerAngles() + localEuler_;
}

void Transform::SetEulerAngles(const Vector3& world) {
  localEuler_ = parent_ ? world - parent_->eulerAngles() : world;
}

Vector3 Transform::WorldScale() const {
  return parent_->lossyScale().Scaled(localScale_);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) throw std::invalid_argument("a transform cannot be parented under itself");
  }
  const Vector3 world = position();
  const Vector3 worldEuler = eulerAngles();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  worldNotLocal_ = parent_ != nullptr;
  Changed();
  if (parent_) parent_->children_.push_back(this);
  owner_->ParentChanged();
  if (keepWorld) {
    SetPosition(world);
    SetEulerAngles(worldEuler);
  }
}

void Transform::SetFirstParent(Transform& parent) {
  // Only a root's place is ever late, and a child's local one is its own.
  SettlePlace();
  parent_ = &parent;
  worldNotLocal_ = true;
  Changed();
  // A parent the builders make mostly takes several children: room for
  // eight at its first spares the regrowths through one, two and four,
  // each a take of the scene's memory and a copy.
  if (parent.children_.capacity() == 0) parent.children_.reserve(8);
  parent.children_.push_back(this);
  owner_->ParentChanged();
}

void Transform::SettleLatePlace() const {
  LatePlace& late = *std::exchange(late_, nullptr);
  const Vector3 place = late.Place();
  late.Left();
  worldNotLocal_ = parent_ != nullptr;
  if (SameBits(place, localPosition_)) return;
  localPosition_ = place;
  // Its step raised the flag when it was noted; settling is no step.
  ++changeCount_;
}

void Transform::NoChild(int index) {
  throw std::out_of_range("Transform child out of bounds: " + std::to_string(index));
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

}  // namespace platform
