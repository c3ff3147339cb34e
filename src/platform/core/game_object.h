#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/collider_lanes.h"
#include "platform/core/component.h"
#include "platform/core/label.h"
#include "platform/core/transform.h"
#include "platform/core/vector.h"

namespace platform {

class GameObject;
class Scene;

// Ends an object or a component that lives in its scene's memory: the
// memory goes back with the scene's, all at once.
struct EndInPlace {
  template <class T>
  void operator()(T* made) const {
    made->~T();
  }
};
template <class T>
using InScene = std::unique_ptr<T, EndInPlace>;

// An axis-aligned box around the object's position, scaled by its world
// scale; what the camera's rays hit. Its place and size are set with the
// whole box, never changed in place, so that its world corners can be kept
// between ray casts.
struct BoxCollider {
  const Vector3 center{};
  const Vector3 size = Vector3::One();
  bool enabled = true;
};

// An object's optional box collider, used as a std::optional of one. An
// object given a collider joins its scene's list of objects with one, so
// that a ray cast visits those few instead of every object of the scene;
// the scene's collider lanes keep their world corners between casts.
class ColliderSlot {
 public:
  explicit ColliderSlot(GameObject& owner) : owner_(&owner) {}
  ColliderSlot(const ColliderSlot&) = delete;
  ColliderSlot& operator=(const ColliderSlot&) = delete;

  ColliderSlot& operator=(const BoxCollider& box) {
    box_.emplace(box);
    Changed();
    return *this;
  }
  ColliderSlot& operator=(std::nullopt_t) {
    reset();
    return *this;
  }
  void reset() {
    box_.reset();
    Changed();
  }
  bool has_value() const { return box_.has_value(); }
  explicit operator bool() const { return box_.has_value(); }
  BoxCollider& operator*() { return *box_; }
  const BoxCollider& operator*() const { return *box_; }
  BoxCollider* operator->() { return box_.operator->(); }
  const BoxCollider* operator->() const { return box_.operator->(); }

  // The box's world corners as they are now, for a slot that holds a box.
  ColliderBounds WorldBounds() const;

 private:
  void Changed();
  void JoinSceneList();

  GameObject* owner_;
  std::optional<BoxCollider> box_;
  // Its place in the scene's list of colliders, and so its lane among the
  // scene's collider lanes.
  std::size_t lane_ = 0;
  // Once listed an object stays listed; a ray cast skips it while it has no
  // collider.
  bool listed_ = false;
};

// An object's name: a label whose every setting is also counted across
// all objects, so that a scene's index of names knows when names may have
// changed.
class ObjectName : public Label {
 public:
  using Label::Label;

  template <class Text>
  ObjectName& operator=(Text&& text) {
    Label::operator=(std::forward<Text>(text));
    ++setCount_;
    return *this;
  }
  ObjectName& operator=(const ObjectName& other) { return *this = static_cast<const Label&>(other); }
  void clear() {
    Label::clear();
    ++setCount_;
  }

  // Grows with every name set on any object.
  static std::uint64_t SetCount() { return setCount_; }

 private:
  static inline std::uint64_t setCount_ = 0;
};

// What a renderer is asked to draw with: the backends read it, headless
// tests assert on it.
struct Renderer {
  std::string material;
  bool enabled = true;
};

class GameObject {
 public:
  GameObject(Scene& scene, int id, std::string_view name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Names and tags are data the game reads (numbers, colours, occupancy).
  ObjectName name;
  Label tag = "Untagged";
  ColliderSlot collider{*this};
  std::optional<Renderer> renderer;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  // Creation index within the scene: stable for the scene's lifetime.
  int id() const { return id_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Most calls find the object as asked already (a search shows and hides
  // each stone's marks on every look): that is answered inline.
  void SetActive(bool active) {
    if (active_ != active) SwitchActive(active);
  }
  // The object's parent changed: it and its descendants take their answer
  // from the new parent. Most objects are made under an active parent,
  // which leaves the answer as it was: that is asked inline.
  void ParentChanged() {
    if (ActiveInHierarchyNow() != activeInHierarchy_) RefreshActiveInHierarchy();
  }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    // Room first: once made, the component is listed without a failure
    // that would leave it made and never ended.
    MakeRoomForComponent();
    T& ref = *new (SceneMemory(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
    ref.exactType_ = &kComponentTypeKey<T>;
    MarkPerFrameHooks(ref, OverridesHook<T>(&T::Update), OverridesHook<T>(&T::FixedUpdate),
                      OverridesHook<T>(&T::LateUpdate));
    Attach(ref);
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (std::uint32_t i = 0; i < componentCount_; ++i) {
      Component* component = components_[i];
      // Every component was made by AddComponent with its exact type, whose
      // key it keeps: comparing keys is a pointer comparison, where
      // comparing type_infos compares names.
      if (component->exactType_ == &kComponentTypeKey<T>) return static_cast<T*>(component);
      if constexpr (!std::is_final_v<T>) {
        // Only a class derived from T can still match.
        if (auto* typed = dynamic_cast<T*>(component)) return typed;
      }
    }
    return nullptr;
  }

 private:
  // A hook that T only inherits from Component is the empty default: the
  // frame loop need never visit it for that pass.
  template <class T, class Owner>
  static constexpr bool OverridesHook(void (Owner::*)()) {
    return !std::is_same_v<Owner, Component>;
  }
  // Inline, where the three answers are known when compiling: one store.
  static void MarkPerFrameHooks(Component& component, bool update, bool fixedUpdate, bool lateUpdate) {
    component.overridden_ = static_cast<std::uint8_t>((update ? Component::Bit(Hook::Update) : 0) |
                                                     (fixedUpdate ? Component::Bit(Hook::FixedUpdate) : 0) |
                                                     (lateUpdate ? Component::Bit(Hook::LateUpdate) : 0));
  }
  bool ActiveInHierarchyNow() const {
    const Transform* parent = transform_.parent();
    return active_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
  }
  void SwitchActive(bool active);
  void RefreshActiveInHierarchy();
  // Room for a component in the scene's memory.
  void* SceneMemory(std::size_t size, std::size_t alignment);
  // Room in the list for one more component.
  void MakeRoomForComponent() {
    if (componentCount_ == componentRoom_) GrowComponentList();
  }
  void GrowComponentList();
  void Attach(Component& component);

  Scene* scene_;
  int id_;
  bool active_ = true;
  // activeInHierarchy is asked for every component every frame and for
  // every collider of each ray, far more often than any object is switched
  // or re-parented: the answer is kept up to date by those changes instead,
  // down the changed object's subtree.
  bool activeInHierarchy_ = true;
  Transform transform_;
  // The components in the order they were added, ended in that order with
  // the object. Nearly every object has one or two, which the object holds
  // itself; a longer list moves to the scene's memory, with the components
  // themselves.
  Component* firstComponents_[2]{};
  Component** components_ = firstComponents_;
  std::uint32_t componentCount_ = 0;
  std::uint32_t componentRoom_ = 2;
};

inline ColliderBounds ColliderSlot::WorldBounds() const {
  const Transform& transform = owner_->transform();
  const Vector3 scale = transform.lossyScale();
  const Vector3 center = transform.position() + box_->center.Scaled(scale);
  const Vector3 half = box_->size.Scaled(scale) * 0.5f;
  const Vector3 extent{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
  return {center - extent, center + extent};
}

}  // namespace platform
