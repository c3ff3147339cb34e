#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/guard.h"

namespace platform {

Scene::~Scene() { Unload(); }

GameObject& Scene::CreateObject(std::string_view name, GameObject* parent) {
  InScene<GameObject> object(new (memory_.Take(sizeof(GameObject), alignof(GameObject)))
                                 GameObject(*this, static_cast<int>(objects_.size()), name));
  GameObject& ref = *object;
  objects_.push_back(std::move(object));
  if (parent) ref.transform().SetFirstParent(parent->transform());
  return ref;
}

GameObject* Scene::Find(std::string_view name) const { return names_.Find(objects_, name); }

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
  ++added_;
  ++changes_;
}

void Scene::RunFixedPasses(int steps) {
  for (; steps > 0; --steps) {
    RunPass(Hook::FixedUpdate, [](Component& c) { Guard([&c] { c.FixedUpdate(); }); });
  }
}

void Scene::RunUpdatePass() {
  RunPass(Hook::Update, [](Component& c) { Guard([&c] { c.Update(); }); });
}

void Scene::RunLateUpdatePass() {
  RunPass(Hook::LateUpdate, [](Component& c) { Guard([&c] { c.LateUpdate(); }); });
}

void Scene::ListInOrder(Component& component, Hook hook, bool joinsThisPass) {
  std::vector<Component*>& list = PassList(hook);
  component.listed_ |= Component::Bit(hook);
  // Components start in the order they were added, so a newly started one
  // goes last, unless a Start started later components itself or a hook
  // comes back from resting: then it steps back past the later ones, of
  // which a pass lists a few at most.
  list.push_back(&component);
  std::size_t place = list.size() - 1;
  for (; place > 0 && list[place - 1]->order_ > component.order_; --place) list[place] = list[place - 1];
  list[place] = &component;
  for (PassCursor* cursor = cursor_; cursor != nullptr; cursor = cursor->outer) {
    if (cursor->list != &list) continue;
    // Before the running component's place it has missed its turn, as it
    // would have while resting; ahead of it, the pass still comes to it.
    if (place <= cursor->at) {
      ++cursor->at;
      ++cursor->end;
    } else if (place < cursor->end || (joinsThisPass && place == cursor->end)) {
      ++cursor->end;
    }
  }
}

void Scene::ListForPasses(Component& component) {
  for (Hook hook : {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate}) {
    const std::uint8_t bit = Component::Bit(hook);
    if ((component.overridden_ & bit) != 0 && (component.resting_ & bit) == 0) ListInOrder(component, hook, false);
  }
}

void Scene::TakeOff(Component& component, Hook hook) {
  std::vector<Component*>& list = PassList(hook);
  list.erase(std::find(list.begin(), list.end(), &component));
  component.listed_ &= static_cast<std::uint8_t>(~Component::Bit(hook));
}

void Scene::TakeOffRestingHooks(std::vector<Component*>& list, Hook hook) {
  const std::uint8_t bit = Component::Bit(hook);
  restsWaiting_ &= static_cast<std::uint8_t>(~bit);
  std::erase_if(list, [bit](Component* component) {
    if ((component->resting_ & bit) == 0) return false;
    component->listed_ &= static_cast<std::uint8_t>(~bit);
    return true;
  });
}

void Scene::WakeWaiters(Until until) {
  // Each wakes once; a hook that rests again waits anew. A wake runs no
  // hook, so the list stays as it is while it is walked, and keeps its
  // storage for the next rests.
  std::vector<std::pair<Component*, Hook>>& waiters = Waiters(until);
  for (const auto& [component, hook] : waiters) {
    component->waiting_ &= static_cast<std::uint8_t>(~WaitBit(hook, until));
    Wake(*component, hook);
  }
  waiters.clear();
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
  ++unloads_;
  ++changes_;
  for (Component* component : components_) {
    Guard([component] { component->OnDestroy(); });
  }
}

}  // namespace platform
