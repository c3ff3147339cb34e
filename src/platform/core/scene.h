#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/collider_lanes.h"
#include "platform/core/game_object.h"
#include "platform/core/guard.h"
#include "platform/core/name_index.h"
#include "platform/core/scene_memory.h"

namespace platform {

class Component;

// One loaded scene: it owns its objects (and through them their components)
// for its whole life; the game never creates or destroys objects itself.
class Scene {
 public:
  explicit Scene(int index) : index_(index) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int index() const { return index_; }

  // The object copies its name: a string made only to be moved in, as the
  // builders made one for each of the scene's objects, cost a copy more.
  GameObject& CreateObject(std::string_view name, GameObject* parent = nullptr);
  // The first object of that name, or none.
  GameObject* Find(std::string_view name) const;
  const std::vector<InScene<GameObject>>& objects() const { return objects_; }
  // Every object that was ever given a collider, in the order of objects().
  const std::vector<GameObject*>& colliderObjects() const { return colliderObjects_; }
  // Their kept world corners, lane by lane in the same order.
  ColliderLanes& colliderLanes() { return colliderLanes_; }

  // Awake for every component not yet awoken, then Start for each of them,
  // both in the order the components were added. Inline: the frame loop asks
  // every frame, and components are rarely waiting.
  void StartPending() {
    if (HasPendingStarts()) StartWaiting();
  }
  // True when some component waits for its Awake and Start.
  bool HasPendingStarts() const { return awokenCount_ < components_.size(); }
  // Components added to any scene so far: while it stays, none waits.
  static std::uint64_t AddedCount() { return added_; }
  // True while StartPending runs: a scene load asked for meanwhile waits, so
  // the scene is not torn down under its own loop.
  bool starting() const { return starting_; }
  // The fixed steps due this frame, each a pass over every component.
  // Only the passes' look at their lists is inline: the frame loop asks
  // every frame, and most frames list nothing to call; the passes, out of
  // line, leave the frame loop fewer registers to keep.
  void RunFixedUpdates(int steps) {
    // Most frames list no fixed hook, and nothing but one can list one.
    if (!PassList(Hook::FixedUpdate).empty() && steps > 0) RunFixedPasses(steps);
  }
  void RunUpdate() {
    if (!PassList(Hook::Update).empty()) RunUpdatePass();
  }
  void RunLateUpdate() {
    if (!PassList(Hook::LateUpdate).empty()) RunLateUpdatePass();
  }
  // The screen's size or orientation changed: every hook resting until
  // then comes back.
  void ScreenChanged() { WakeWaiters(Until::ScreenChanges); }
  // A touch began or ended, or the scenes' components changed: every hook
  // resting until then comes back.
  void WakeTouchWaiters() {
    if (!Waiters(Until::TouchBeginsOrEnds).empty()) WakeWaiters(Until::TouchBeginsOrEnds);
  }
  // Scenes unloaded so far, anywhere.
  static std::uint64_t UnloadedCount() { return unloads_; }
  // Components added, scenes unloaded and screen changes so far, anywhere,
  // together: while it stays, none of them came.
  static std::uint64_t ChangeCount() { return changes_; }
  // The screen's size or orientation changed, which the engines' frames
  // look for with the other changes.
  static void NoteScreenChange() { ++changes_; }
  // Tells every started component on an active object.
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  // Ends the scene's components: OnDestroy in the order they were added.
  void Unload();

 private:
  friend class Component;
  friend class GameObject;
  friend class ColliderSlot;
  void Register(Component& component);
  void RunFixedPasses(int steps);
  void RunUpdatePass();
  void RunLateUpdatePass();
  void StartWaiting();
  void ListForPasses(Component& component);
  // Takes a component's hook off its pass, or lists it again in its place.
  // The flags' part inline: the touch hooks rest and wake about every other
  // frame of a hand, and most of those calls end at the flags, as a hook
  // mostly rests from within its own pass.
  void Rest(Component& component, Hook hook) {
    const std::uint8_t bit = Component::Bit(hook);
    component.resting_ |= bit;
    if ((component.listed_ & bit) == 0) return;
    if (Running(PassList(hook))) {
      // Taking it off now would move the running pass's places.
      restsWaiting_ |= bit;
      return;
    }
    TakeOff(component, hook);
  }
  void Wake(Component& component, Hook hook) {
    const std::uint8_t bit = Component::Bit(hook);
    component.resting_ &= static_cast<std::uint8_t>(~bit);
    // Still listed when it rested during a pass that has not ended; not yet
    // listed before it starts.
    if ((component.listed_ & bit) != 0 || !component.started_ || (component.overridden_ & bit) == 0) return;
    ListInOrder(component, hook, true);
  }
  void TakeOff(Component& component, Hook hook);
  // What a hook may rest until, besides a Wake of its own.
  enum class Until : std::uint8_t { ScreenChanges, TouchBeginsOrEnds };
  static constexpr std::size_t kUntilCount = 2;
  // A component's flag for a hook waiting until then, by which a hook joins
  // the waiters once however often it rests.
  static constexpr std::uint8_t WaitBit(Hook hook, Until until) {
    return static_cast<std::uint8_t>(Component::Bit(hook) << (static_cast<unsigned>(until) * kHookCount));
  }
  void RestUntil(Component& component, Hook hook, Until until) {
    Rest(component, hook);
    const std::uint8_t bit = WaitBit(hook, until);
    if ((component.waiting_ & bit) != 0) return;
    component.waiting_ |= bit;
    Waiters(until).emplace_back(&component, hook);
  }
  void WakeWaiters(Until until);
  std::vector<std::pair<Component*, Hook>>& Waiters(Until until) { return waiters_[static_cast<std::size_t>(until)]; }
  // Lists the hook in the order the components were added. `joinsThisPass`:
  // a pass of that hook now running still calls it if its place is ahead.
  void ListInOrder(Component& component, Hook hook, bool joinsThisPass);
  void TakeOffRestingHooks(std::vector<Component*>& list, Hook hook);
  // Lists the object in creation order; the index it takes.
  std::size_t ListCollider(GameObject& object);
  std::vector<Component*>& PassList(Hook hook) { return passes_[static_cast<std::size_t>(hook)]; }
  template <class Call>
  void RunPass(Hook hook, Call call) {
    std::vector<Component*>& callers = PassList(hook);
    if (callers.empty()) return;
    // By index, up to the count at the pass's start: a component started
    // meanwhile waits for the next pass. A hook woken meanwhile moves the
    // cursor as it goes in, so that every component still has its turn
    // once.
    PassCursor cursor{&callers, 0, callers.size(), cursor_};
    cursor_ = &cursor;
    for (; cursor.at < cursor.end; ++cursor.at) {
      Component* component = callers[cursor.at];
      // isActiveAndEnabled, spelt out so that it inlines in this hot loop.
      if (component->enabled && component->owner_->activeInHierarchy()) call(*component);
    }
    cursor_ = cursor.outer;
    if ((restsWaiting_ & Component::Bit(hook)) != 0 && !Running(callers)) TakeOffRestingHooks(callers, hook);
  }

  // Where a running pass is: its list, the index of the component whose
  // turn it is, and the end it goes to. A hook may run frames of its own,
  // so passes can nest: each cursor knows the one it interrupted.
  struct PassCursor {
    const std::vector<Component*>* list;
    std::size_t at;
    std::size_t end;
    PassCursor* outer;
  };
  bool Running(const std::vector<Component*>& list) const {
    for (const PassCursor* cursor = cursor_; cursor != nullptr; cursor = cursor->outer) {
      if (cursor->list == &list) return true;
    }
    return false;
  }

  static inline std::uint64_t added_ = 0;
  static inline std::uint64_t unloads_ = 0;
  static inline std::uint64_t changes_ = 0;
  int index_;
  bool unloaded_ = false;
  bool starting_ = false;
  // The objects and their components live here, taken in blocks that
  // grow and given back all at once when the scene goes: a table scene
  // makes about 1,400 objects and 1,200 components, which one allocation
  // each made and one release each tore down. Declared before them, to
  // outlast them.
  SceneMemory memory_{kFirstMemoryBlock};
  static constexpr std::size_t kFirstMemoryBlock = 16 * 1024;
  // Before the objects, which may still move while they are torn down.
  ColliderLanes colliderLanes_;
  std::vector<InScene<GameObject>> objects_;
  mutable NameIndex names_;
  std::vector<GameObject*> colliderObjects_;
  std::vector<Component*> components_;
  // Components before this index have had their Awake: components are only
  // ever appended, so the fresh ones are the tail.
  std::size_t awokenCount_ = 0;
  // Per hook, the started components whose type overrides it and that do
  // not rest, in the order they were added: a pass visits only those, and
  // tests no more of each than whether it is active and enabled.
  std::array<std::vector<Component*>, kHookCount> passes_;
  PassCursor* cursor_ = nullptr;
  // By Hook bit: a hook rested during its running pass, and leaves the
  // list when that pass ends.
  std::uint8_t restsWaiting_ = 0;
  // By Until, the hooks resting until then.
  std::array<std::vector<std::pair<Component*, Hook>>, kUntilCount> waiters_;
};

}  // namespace platform
