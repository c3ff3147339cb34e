#include "platform/core/game_object.h"

#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, int id, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().active_) return false;
  }
  return true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  scene_->Register(*raw);
}

}  // namespace platform
