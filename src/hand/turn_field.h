#pragma once

namespace okey {

// Told after every change of the shared turn state: a write of a turn field
// (whose turn, whether play may proceed) or another match registering. Those
// who wait for their turn listen here instead of looking every frame; none
// until someone waits.
inline void (*turnStateChanged)() = nullptr;
// Told of the same changes: the human's buttons, while they rest and their
// lock-out counts only frames of play.
inline void (*buttonsHearTurnState)() = nullptr;
// And the human's drag, while it rests until play starts.
inline void (*dragHearsTurnState)() = nullptr;

inline void TellTurnStateChanged() {
  if (turnStateChanged != nullptr) turnStateChanged();
  if (buttonsHearTurnState != nullptr) buttonsHearTurnState();
  if (dragHearsTurnState != nullptr) dragHearsTurnState();
}

// A field of the shared turn state: each write tells of the change, and
// reading it costs what reading the value does.
template <class T>
class TurnField {
 public:
  TurnField(T value) : value_(value) {}
  TurnField(const TurnField&) = default;
  TurnField& operator=(T value) {
    value_ = value;
    TellTurnStateChanged();
    return *this;
  }
  TurnField& operator=(const TurnField& other) { return *this = other.value_; }
  operator T() const { return value_; }

 private:
  T value_;
};

}  // namespace okey
