#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "table/stone.h"
#include "table/way_points.h"

// The one lay-off rule and placement of single stones and okeys onto open
// runs and sets, for every player and every way of laying off (drag, the
// human's lay-off button, the computer seats).
namespace okey::lay_off {

// The highest number a stone shows.
inline constexpr int kHighestNumber = 13;

// The okey of `meld` that stands for number `n` of colour `t`; none when
// there is none.
Stone* ClaimedOkey(const StoneList& meld, int n, const std::string& t);
bool IsItThereOk(const StoneList& meld, int n, const std::string& t);
// Whether an open meld is a set. The judge takes one plain stone with two
// okeys for a set also when the okeys stand for its neighbours in a run;
// such a meld is a run, or a stone of another colour could join it and the
// okeys' own stones could then no longer win them back.
bool IsSet(const StoneList& meld);
// A set's number: that of its first plain stone, never read from an okey.
int SetNumber(const StoneList& set);
// The lay-off rule for a plain stone.
bool IsItUseful(const Stone* touchGo, const StoneList& lst);

// What the lay-off rule reads of one meld (its kind, a set's number, a
// run's colour and ends, whether it holds okeys), read once so that a whole
// rack can be tried against the meld. It refers to the meld: read it again
// once the meld has changed. A fit of no meld takes nothing.
class MeldFit {
 public:
  MeldFit() = default;
  explicit MeldFit(const StoneList& meld);
  // The lay-off rule for a plain stone of this number and colour. Asked for
  // every stone of a rack against every meld: a meld without okeys turns
  // most stones down by their number or colour alone, here.
  bool Takes(int number, const std::string& colour) const {
    if (!holdsOkey_ && (set_ ? setNumber_ != number : runFirstPlain_ == nullptr || runFirstPlain_->tag != colour)) {
      return false;
    }
    return TakesByMeld(number, colour);
  }
  // A plain stone's face as a bit of TakenFaces: 16 times its colour's place
  // in the colour order, plus its number from 1 to 13; -1 for any other
  // colour or number. Inline, as a rack's stones are told by it one by one.
  static int FaceBit(int number, std::string_view colour) {
    if (number < 1 || number > kHighestNumber) return -1;
    const int place = ColourPlace(colour);
    return place < 0 ? -1 : 16 * place + number;
  }
  // FaceBit of a stone by its name and colour; -1 when its name is no
  // number, which nothing here reports.
  static int FaceBit(const Stone& stone) {
    const std::optional<int> number = stone.name.number();
    return number ? FaceBit(*number, stone.tag) : -1;
  }
  // Every face, as FaceBit places it, that Takes answers true for while the
  // meld and its okeys read as now: for a whole rack tried against a meld
  // kept unchanged. None when an okey's value, or more okeys than two, would
  // leave Takes to walk the meld or to fail.
  std::optional<std::uint64_t> TakenFaces() const;

 private:
  bool TakesByMeld(int number, const std::string& colour) const;
  // What IsItThereOk answers for the meld, from its okeys' value children
  // found once.
  bool OkeyStandsFor(int number, const std::string& colour) const;
  void FindOkeyValues();

  const StoneList* meld_ = nullptr;
  bool holdsOkey_ = false;
  // The value children of the meld's okeys, in its order; none found when
  // an okey has none or there are more okeys than two, and then the meld is
  // walked for them every time, failing where it always did.
  std::array<const Stone*, 2> okeyValues_{};
  int okeysFound_ = -1;
  bool set_ = false;
  int setNumber_ = 0;
  // A run's first plain stone, whose colour is the run's; none when the
  // meld has no plain stone.
  const Stone* runFirstPlain_ = nullptr;
  int lowest_ = 0;
  int highest_ = 0;
};
// The meld holds 1 to 12 stones, so it may still take an okey.
bool CanTakeOkey(const StoneList& lst);

// Where a plain stone goes and which okey of the meld it sends home.
struct Place {
  platform::GameObject* slot = nullptr;
  Stone* freedOkey = nullptr;
};
// The place `stone` would take; no slot when there is none.
Place StoneTarget(const StoneList& meld, const SlotList& row, const Stone& stone);
// Lays the stone: into the meld at its place, the freed okey out of it, the
// slot tagged "Full". With no slot nothing changes. The caller moves the
// stones and has already checked the rule.
Place PlaceStone(StoneList& meld, SlotList& row, Stone& stone);

// Where an okey goes on a run: after its highest stone, before its lowest,
// or before unless the run starts at 1 (a computer seat's choice).
enum class OkeyEnd { AfterLast, BeforeFirst, BeforeElseAfter };
platform::GameObject* OkeyTarget(const StoneList& meld, const SlotList& row, OkeyEnd end);
// Lays the okey: it takes the number and colour of its place, the slot is
// tagged "Full" and the okey joins the meld. None (and no change) when the
// meld has no place for it.
platform::GameObject* PlaceOkey(StoneList& meld, SlotList& row, Stone& okey, OkeyEnd end);

}  // namespace okey::lay_off
