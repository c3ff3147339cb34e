#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/routine.h"

namespace platform {

class GameObject;
class Transform;

// The per-frame hooks, each a pass of its own over a scene's components.
enum class Hook : std::uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr std::size_t kHookCount = 3;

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

  // A hook with nothing to do until some change comes can leave its pass
  // meanwhile, so that frames pass it by without a visit; it must still do
  // right when called. Rest takes effect when a running pass of that hook
  // ends, so a hook may rest itself. Wake puts it back at once in its place
  // in the order: a pass still to reach that place calls it.
  void Rest(Hook hook);
  void Wake(Hook hook);
  bool resting(Hook hook) const { return (resting_ & Bit(hook)) != 0; }
  // Rests the hook until the screen's size or orientation changes, for
  // hooks that only follow the screen.
  void RestUntilScreenChanges(Hook hook);
  // Rests the hook until a frame's touches hold one that begins, ends or is
  // cancelled, for hooks that act on those and otherwise wait for changes
  // that wake them: frames that only move or hold fingers pass it by. It
  // also comes back when components join or a scene goes anywhere, as the
  // instances other scenes registered, which it may read, may then have
  // changed.
  void RestUntilTouchBeginsOrEnds(Hook hook);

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
  static constexpr std::uint8_t Bit(Hook hook) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook)); }
  // By Hook bit: the hooks its type overrides, those resting, and those
  // its scene lists for their passes (a hook resting from within its own
  // pass stays listed until that pass ends).
  std::uint8_t overridden_ = 0b111;
  std::uint8_t resting_ = 0;
  std::uint8_t listed_ = 0;
  // By Scene::WaitBit: the hooks among its scene's waiters.
  std::uint8_t waiting_ = 0;
};

}  // namespace platform
