#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/collider_lanes.h"
#include "platform/core/game_object.h"
#include "platform/core/guard.h"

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

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // The first object of that name, or none.
  GameObject* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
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
  // True while StartPending runs: a scene load asked for meanwhile waits, so
  // the scene is not torn down under its own loop.
  bool starting() const { return starting_; }
  // The fixed steps due this frame, each a pass over every component.
  // The passes are inline: the frame loop runs them every frame, most of
  // them over a handful of components.
  void RunFixedUpdates(int steps) {
    for (; steps > 0; --steps) {
      RunPass(fixedUpdaters_, [](Component& c) { Guard([&c] { c.FixedUpdate(); }); });
    }
  }
  void RunUpdate() {
    RunPass(updaters_, [](Component& c) { Guard([&c] { c.Update(); }); });
  }
  void RunLateUpdate() {
    RunPass(lateUpdaters_, [](Component& c) { Guard([&c] { c.LateUpdate(); }); });
  }
  // Tells every started component on an active object.
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  // Ends the scene's components: OnDestroy in the order they were added.
  void Unload();

 private:
  friend class GameObject;
  friend class ColliderSlot;
  void Register(Component& component);
  void StartWaiting();
  void ListForPasses(Component& component);
  static void ListInOrder(std::vector<Component*>& list, Component& component);
  // Lists the object in creation order; the index it takes.
  std::size_t ListCollider(GameObject& object);
  template <class Call>
  static void RunPass(const std::vector<Component*>& callers, Call call) {
    // By index, up to the count at the pass's start: a component started
    // meanwhile waits for the next pass.
    const std::size_t count = callers.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* component = callers[i];
      // isActiveAndEnabled, spelt out so that it inlines in this hot loop.
      if (component->enabled && component->owner_->activeInHierarchy()) call(*component);
    }
  }

  int index_;
  bool unloaded_ = false;
  bool starting_ = false;
  // Before the objects, which may still move while they are torn down.
  ColliderLanes colliderLanes_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> colliderObjects_;
  std::vector<Component*> components_;
  // Components before this index have had their Awake: components are only
  // ever appended, so the fresh ones are the tail.
  std::size_t awokenCount_ = 0;
  // Per pass, the started components whose type overrides its hook, in the
  // order they were added: a pass visits only those, and tests no more of
  // each than whether it is active and enabled.
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
};

}  // namespace platform
