#pragma once

#include "platform/core/counted_objects.h"
#include "table/counted_stones.h"
#include "table/stone.h"

namespace okey {

// How a meld's stones read at one moment, told by change counts alone:
// which stones in which order, and the names and tags of each stone and
// of each okey's value child, which say the number and colour it shows and
// an okey stands for. A meld's points and the lay-off rule's reading of it
// depend on nothing else, so a reading made while the meld read the same
// may be used again: a seat's meld lists and most open melds stay as they
// are from one turn to the next.
class MeldFace {
 public:
  // `meld` reads as it did when it was taken.
  bool Same(const StoneList& meld) const { return &meld == meld_ && stones_.Same(meld); }
  // Takes how `meld` reads now. False, keeping nothing, when a stone does
  // not read (a name that is no number, a colour that is none of the
  // stones', an okey without the value it stands for) or the meld holds no
  // plain stone: readings of such a meld may fail, and a failure is to be
  // reported every time it is met.
  bool Take(const StoneList& meld);

 private:
  static bool Reads(const Stone& stone);

  const StoneList* meld_ = nullptr;
  CountedStones<platform::TextChanges> stones_;
};

// One reading of one meld, kept while the meld reads the same.
template <class Reading>
class KeptReading {
 public:
  // The kept reading when `meld` reads as it did when it was made; else
  // the one `read` makes now, kept when the meld reads cleanly. A failure
  // of `read` leaves nothing kept and goes on to the caller.
  template <class Read>
  Reading Of(const StoneList& meld, Read&& read) {
    if (const Reading* kept = Kept(meld)) return *kept;
    kept_ = false;
    reading_ = read();
    kept_ = face_.Take(meld);
    return reading_;
  }
  // The kept reading while `meld` reads as it did when it was made; none
  // when there is none. It stays where it is until the next Of.
  const Reading* Kept(const StoneList& meld) const { return kept_ && face_.Same(meld) ? &reading_ : nullptr; }

 private:
  MeldFace face_;
  Reading reading_{};
  bool kept_ = false;
};

// A reading of a list that depends on its stones' names and tags and on
// nothing else of them, as the arranging's reading of a meld list does:
// kept while the very list holds the same stones in the same order, none of
// them renamed or retagged since. Lighter than a KeptReading, as it looks at
// no okey's value child and takes the stones as they are.
template <class Reading>
class KeptListReading {
 public:
  // The reading kept for `list`; none when the list reads otherwise now.
  const Reading* Of(const StoneList& list) const { return list_ == &list && stones_.Same(list) ? &reading_ : nullptr; }
  // Keeps `reading` of `list` as it reads now; none of its stones is null.
  void Keep(const StoneList& list, const Reading& reading) {
    stones_.Take(list);
    list_ = &list;
    reading_ = reading;
  }
  void Forget() { list_ = nullptr; }

 private:
  const StoneList* list_ = nullptr;
  platform::CountedObjects<platform::TextChanges> stones_;
  Reading reading_{};
};

}  // namespace okey
