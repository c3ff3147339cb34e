#pragma once

#include <cstddef>

#include "platform/core/routine.h"

namespace platform {

class GameObject;
class Transform;

// One distinct address per component type: what GetComponent compares.
template <class T>
inline constexpr char kComponentTypeKey = 0;

// Behaviour attached to an object. The scene calls Awake on every component
// before any Start, so a component that registers its static instance in
// Awake is reachable from every other component's Start.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  virtual void Awake() {}
  virtual void Start() {}
  // Most scene components never override these, and visiting them every
  // frame would cost more than all the game's per-frame work: the scene
  // calls a hook only on components whose type overrides it, as AddComponent
  // tells it. Defined out of line, so that the frame loop's calls go straight
  // to the overrides instead of first testing for these.
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  // Called when the scene unloads; clear static instances here.
  virtual void OnDestroy() {}
  // The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

  // Runs the routine at once up to its first wait; it then resumes each
  // frame after Update, until it ends, is stopped or its owner goes away.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  bool enabled = true;
  // True only when the component runs its Update: enabled on an object
  // active in the hierarchy.
  bool isActiveAndEnabled() const;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  // The key of the component's own (most derived) type.
  const char* exactType_ = nullptr;
  // The component's place among its scene's components, in the order they
  // were added: the order of every pass.
  std::size_t order_ = 0;
  bool awoken_ = false;
  bool started_ = false;
  bool hasUpdate_ = true;
  bool hasFixedUpdate_ = true;
  bool hasLateUpdate_ = true;
};

}  // namespace platform
