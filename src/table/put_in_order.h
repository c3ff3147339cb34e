#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "table/stone.h"

namespace okey {

class ColourGrid;

// Groups a hand. The human's side orders the hand list into spacer-closed
// groups for the rack layout; the computer seats' side files a seat's
// stones into its seven meld lists and its loose list and grows those
// lists one stone at a time. Both sides work on the table's lists.
class PutInOrder : public platform::Component {
 public:
  static inline PutInOrder* putInOrder = nullptr;

  void Awake() override { putInOrder = this; }
  void OnDestroy() override {
    if (putInOrder == this) putInOrder = nullptr;
  }

  // Human side: rebuilds `player1istaka` from the colour lists and the okey
  // list as okeys, chains, same-number groups and the rest, each group
  // closed by a spacer.
  void SetPutInOrder();

  // Computer side; `plyr` is the seat, 2 to 4.
  void SetPutInOrder1(int plyr);
  // As SetPutInOrder1, with the colour lists just filled by DividIntoColors,
  // which laid them out on `grid` as it filled them: `onTheGrid` is its
  // answer, whether the grid holds them.
  void SetPutInOrder1(int plyr, ColourGrid& grid, bool onTheGrid);
  void SetPutInOrder2(int plyr);
  void AddIt(StoneList& lst, int plyr, int p);
  bool AddStone(StoneList& lst, Stone* og, int lstName);
  // What AddStone reads of a list before it looks at the stone, which is
  // most of its work. Loops that try stone after stone against the same
  // lists keep each list's reading and forget them all once a stone joins
  // one; a reading that met a failure is never kept, so the failure is
  // reported on every try as before.
  struct MeldReading {
    enum class Kind { Unread, TakesNothing, Set, Run };
    Kind kind = Kind::Unread;
    int setNumber = 0;
    // A run's ends as a stable sort by number would give them.
    Stone* lowest = nullptr;
    Stone* highest = nullptr;
    int lowestNumber = 0;
    int highestNumber = 0;

    // The reading alone refuses `stone`: the list takes nothing, or the
    // stone reads as a number the list has no place for.
    bool Refuses(const Stone& stone) const {
      if (kind == Kind::TakesNothing) return true;
      const std::optional<int> number = stone.name.number();
      if (!number) return false;
      if (kind == Kind::Set) return *number != setNumber;
      return kind == Kind::Run && *number != highestNumber + 1 && *number != lowestNumber - 1;
    }
  };
  // For each number a stone may read, the meld lists 1 to 7 (as flags by
  // list number) whose readings do not refuse it outright: a run's numbers
  // beside its ends, a set's own number, and any number for a list not read
  // yet. A run takes only stones of the colour of its highest stone, which
  // both ends are tested against. A list that refuses a stone by its reading
  // alone needs no try.
  class OpenLists {
   public:
    // Every meld list, for a stone whose number is not looked up here.
    static constexpr std::uint32_t kAll = 0xFE;

    // Takes list `k`'s reading as it is now.
    void Update(int k, const MeldReading& reading) {
      const std::uint32_t flag = std::uint32_t{1} << k;
      any_ &= ~flag;
      // A list opens two numbers at most: only those are closed again.
      std::uint32_t& opened = opened_[static_cast<std::size_t>(k)];
      for (; opened != 0; opened &= opened - 1) byNumber_[static_cast<std::size_t>(std::countr_zero(opened))] &= ~flag;
      if ((runs_ & flag) != 0) {
        runs_ &= ~flag;
        for (std::uint32_t& refusing : refusedBy_) refusing &= ~flag;
      }
      if (reading.kind == MeldReading::Kind::Unread) {
        any_ |= flag;
      } else if (reading.kind == MeldReading::Kind::Set) {
        Open(reading.setNumber, flag, opened);
      } else if (reading.kind == MeldReading::Kind::Run) {
        if (reading.highestNumber < kTop) Open(reading.highestNumber + 1, flag, opened);
        if (reading.lowestNumber > 0) Open(reading.lowestNumber - 1, flag, opened);
        // A highest stone of no colour refuses every stone of a colour.
        runs_ |= flag;
        const int colour = ColourPlace(reading.highest->tag);
        for (std::size_t other = 0; other < refusedBy_.size(); ++other) {
          if (static_cast<int>(other) != colour) refusedBy_[other] |= flag;
        }
      }
    }

    // The lists that may take a stone reading `number` with tag `tag`; every
    // list for a stone that reads no number or a number beyond those kept
    // here. A stone of no colour may match a run's highest stone of no
    // colour by its very tag, so no run is passed over for its colour.
    std::uint32_t For(std::optional<int> number, std::string_view tag) const {
      if (!number || *number < 0 || *number >= kTop) return kAll;
      const std::uint32_t lists = any_ | byNumber_[static_cast<std::size_t>(*number)];
      // Most stones find no run open to them: the colour is looked at only
      // for one that does.
      if ((lists & runs_) == 0) return lists;
      const int colour = ColourPlace(tag);
      return colour < 0 ? lists : lists & ~refusedBy_[static_cast<std::size_t>(colour)];
    }

   private:
    // Numbers 0 to 14 are what runs and sets of stones 1 to 13 take.
    static constexpr int kTop = 15;

    void Open(int number, std::uint32_t flag, std::uint32_t& opened) {
      if (number < 0 || number >= kTop) return;
      byNumber_[static_cast<std::size_t>(number)] |= flag;
      opened |= std::uint32_t{1} << number;
    }

    // Lists not read yet: all of them until each is taken as read.
    std::uint32_t any_ = kAll;
    std::array<std::uint32_t, kTop> byNumber_{};
    // By list number, the numbers (as flags) whose entries list the list.
    std::array<std::uint32_t, 8> opened_{};
    // The lists read as runs, and by colour place the runs that refuse that
    // colour.
    std::uint32_t runs_ = 0;
    std::array<std::uint32_t, 4> refusedBy_{};
  };
  // As AddStone, with the list's reading kept from an earlier call on the
  // same unchanged list, or Unread. Most tries are refused by the reading
  // alone, so that much is answered here.
  bool AddStone(StoneList& lst, Stone* og, int lstName, MeldReading& reading) {
    if (!reading.Refuses(*og)) return AddStoneReading(lst, og, lstName, reading);
    index = 0;
    if (reading.kind == MeldReading::Kind::Run) {
      go1 = reading.lowest;
      go2 = reading.highest;
    }
    return false;
  }
  bool AddOkey(StoneList& lst, Stone* og, int lstName);
  void Add1(int lstName, Stone* og, int index);
  bool GetCount(const StoneList& lst, const Stone* og);
  bool GetOkCount(const StoneList& lst);
  bool IsThereTag(const std::string& t, const StoneList& lst);

  // Scratch of the computer side, valid during one call.
  Stone* go = nullptr;
  Stone* go1 = nullptr;
  Stone* go2 = nullptr;
  int name1 = 0;
  std::string tag1;
  int cnt = 0;
  int index = 0;

 private:
  // SetPutInOrder1 with the grid as DividIntoColors left it, or none: then
  // the colour lists are read onto `grid` here.
  void ArrangeSeat(int plyr, ColourGrid& grid, std::optional<bool> divided);
  // As SetPutInOrder2; `unique` when each stone it files is listed once
  // and in none of the lists it fills. The flags, by list number, of the
  // meld lists that took a set it made on the side.
  std::uint32_t SetPutInOrder2(int plyr, bool unique);
  // The list a computer list number (1 to 24) names, or none.
  StoneList* ListNumbered(int lstName);
  // Reads `lst` for AddStone; `keep` is cleared when the reading met a
  // failure. Throws where AddStone's own reading would.
  MeldReading ReadMeld(const StoneList& lst, bool& keep);
  bool AddStoneReading(StoneList& lst, Stone* og, int lstName, MeldReading& reading);
  // The rest of AddStone, with `lst` read.
  bool AddStoneAsRead(StoneList& lst, Stone* og, int lstName, const MeldReading& reading);
};

// Ascending by number; used with a stable sort, so equal numbers keep their
// order. An object rather than a function, so that the sorts inline it.
inline constexpr auto ByNumber = [](const Stone* a, const Stone* b) { return StoneNumber(*a) < StoneNumber(*b); };

}  // namespace okey
