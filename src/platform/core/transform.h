#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <utility>
#include <vector>

#include "platform/core/vector.h"

namespace platform {

class GameObject;

// Position, Euler rotation and scale of an object. Local values are stored;
// a root object's world values are its local ones, so roots (stones, slots)
// keep exact whole coordinates. A parent's rotation does not turn its
// children's positions: the scenes of this game never rotate a parent whose
// children are placed off its centre.
class Transform {
 public:
  // Its list of children lives in `memory`, its scene's.
  Transform(GameObject& owner, std::pmr::memory_resource& memory) : owner_(&owner), children_(&memory) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // A root's place as a move's last step left it, worked out only when
  // something asks: most steps of a move are followed by the next one
  // before anything reads the place they set.
  class LatePlace {
   public:
    // The step's place, the same bits the step would have set.
    virtual Vector3 Place() const = 0;
    // The transform no longer holds it: it was read, set or superseded.
    virtual void Left() = 0;

   protected:
    ~LatePlace() = default;
  };

  // Roots answer inline: most objects of the table are roots, and their
  // places are asked for many times a frame.
  Vector3 position() const { return worldNotLocal_ ? WorkedOutPosition() : localPosition_; }
  // Inline for roots too: every moving stone is one, set every frame. A set
  // that leaves the stored values bit for bit as they were is no change:
  // tweens of stones already where they are headed set the same place every
  // frame, and counting those would make the ray casts work out the same
  // corners again and kept readings of the stones' places look stale.
  void SetPosition(const Vector3& world) {
    if (parent_) {
      SetPositionUnderParent(world);
    } else {
      SetLocalPosition(world);
    }
  }
  Vector3 localPosition() const {
    SettlePlace();
    return localPosition_;
  }
  // A set overwrites a late place unread, as it would the step's own set.
  void SetLocalPosition(const Vector3& local) {
    if (late_ != nullptr) {
      std::exchange(late_, nullptr)->Left();
      worldNotLocal_ = parent_ != nullptr;
    }
    if (SameBits(local, localPosition_)) return;
    localPosition_ = local;
    Changed();
  }

  Vector3 eulerAngles() const { return parent_ ? WorldEulerAngles() : localEuler_; }
  void SetEulerAngles(const Vector3& world);
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(const Vector3& local) { localEuler_ = local; }

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale) {
    if (SameBits(scale, localScale_)) return;
    localScale_ = scale;
    Changed();
  }
  Vector3 lossyScale() const { return parent_ ? WorldScale() : localScale_; }

  Transform* parent() const { return parent_; }
  // Keeps the world position when `keepWorld` is true, as a re-parenting
  // in the editor would.
  void SetParent(Transform* parent, bool keepWorld = true);
  // The same as SetParent(&parent, false) for a transform just made, with
  // neither parent nor children: no check for a loop, and no world place
  // to keep. Scenes place most of their objects under a parent this way.
  void SetFirstParent(Transform& parent);
  int childCount() const { return static_cast<int>(children_.size()); }
  // Checked: a missing child fails like any out-of-range access. Inline:
  // the game reads its stones' children hundreds of times a hand.
  Transform& GetChild(int index) const {
    if (index < 0 || index >= childCount()) NoChild(index);
    return *children_[static_cast<std::size_t>(index)];
  }
  int GetSiblingIndex() const;

  // Counts changes of the local position, the scale or the parent (a set
  // to the bits already there changes nothing): what is worked out from
  // them can be kept while the count stays. The steps of a move between two
  // reads count as one change, when they left the place changed.
  std::uint64_t changeCount() const {
    SettlePlace();
    return changeCount_;
  }
  // The flag each such change raises, for an object with a collider: its
  // scene's ray casts then work out again only the corners of the colliders
  // that moved, grew or changed parent (null for none). `readFirst` tells
  // that whoever lowers the flag reads the place first, as the casts do.
  void RaiseOnChange(std::uint8_t* flag, bool readFirst = false) {
    // A late place that rested on the old flag's terms settles first.
    SettlePlace();
    raiseOnChange_ = flag;
    flagLoweredAfterReading_ = readFirst;
  }

  // Notes `place` as this root's place, superseding what it held, until it
  // is read, set or settled; `place` must outlive the note or settle it.
  // It raises the flag as the step would have. True when the steps after
  // may note their places unannounced while the note stands: no flag, or
  // one lowered only by readers, who settle the place.
  bool PlaceLater(LatePlace& place) {
    if (late_ != &place) {
      if (late_ != nullptr) late_->Left();
      late_ = &place;
      worldNotLocal_ = true;
    }
    if (raiseOnChange_ == nullptr) return true;
    *raiseOnChange_ = 1;
    return flagLoweredAfterReading_;
  }
  // Writes a late place into the position, as its step would have: a move
  // killed leaves its last step's place.
  void SettlePlace() const {
    if (late_ != nullptr) SettleLatePlace();
  }

 private:
  // The position of a transform with a parent or a late place.
  Vector3 WorkedOutPosition() const;
  // The world values of a transform with a parent.
  Vector3 WorldPosition() const;
  void SetPositionUnderParent(const Vector3& world);
  [[noreturn]] static void NoChild(int index);
  void SettleLatePlace() const;
  Vector3 WorldEulerAngles() const;
  Vector3 WorldScale() const;

  void Changed() {
    ++changeCount_;
    if (raiseOnChange_) *raiseOnChange_ = 1;
  }

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::pmr::vector<Transform*> children_;
  // The position and its count change when a late place is read: what the
  // transform holds is the place as settled.
  mutable Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_ = Vector3::One();
  // Whether the position is other than the local one held: there is a
  // parent or a late place. One test then answers a root's position.
  mutable bool worldNotLocal_ = false;
  bool flagLoweredAfterReading_ = false;
  mutable std::uint64_t changeCount_ = 1;
  std::uint8_t* raiseOnChange_ = nullptr;
  mutable LatePlace* late_ = nullptr;
};

}  // namespace platform
