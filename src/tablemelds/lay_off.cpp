/*
 * Decides whether a single stone or okey fits an open meld, finds its slot and updates the meld.
 * IsItUseful asks a MeldFit, which reads the meld once and can then answer for many stones, one by
 * one through Takes or as a bit mask through TakenFaces. PlaceStone does not ask that question
 * itself, so the rule must be checked first; it then picks the slot by SetTarget or RunTarget.
 * PlaceOkey gives the okey the identity of its new place. Both change the meld's list and the
 * slot's tag but start no movement. IsSet underlies all of this, because sets and runs choose
 * slots and list positions differently.
 */
#include "tablemelds/lay_off.h"

#include <algorithm>
#include <stdexcept>

#include "hand/scene_instance.h"
#include "table/per_control.h"
#include "tablemelds/add_open_per_list.h"
#include "tablemelds/neighbours.h"
#include "tablemelds/row_slots.h"

namespace okey::lay_off {
namespace {

using platform::GameObject;

constexpr int kMaxMeld = 13;
constexpr int kFullSet = 4;

// Null when the meld consists of okeys alone.
const Stone* FirstPlain(const StoneList& meld) {
  const auto found = std::find_if(meld.begin(), meld.end(), [](const Stone* s) { return !IsOkey(*s); });
  return found == meld.end() ? nullptr : *found;
}

Stone* FirstOkey(const StoneList& meld) {
  const auto found = std::find_if(meld.begin(), meld.end(), [](const Stone* s) { return IsOkey(*s); });
  return found == meld.end() ? nullptr : *found;
}

bool HasTag(const StoneList& meld, const std::string& tag) {
  return std::any_of(meld.begin(), meld.end(), [&](const Stone* s) { return s->tag == tag; });
}

// One colour and numbers without a gap, each okey read as the stone it
// stands for.
bool StandsForARun(const StoneList& meld) {
  // The first plain stone gives the colour, so the meld must hold one.
  const std::string& colour = FirstPlain(meld)->tag;
  platform::List<int> numbers;
  for (Stone* stone : meld) {
    const Stone& face = IsOkey(*stone) ? ValueChild(*stone) : *stone;
    if (face.tag != colour) return false;
    numbers.Add(StoneNumber(face));
  }
  // Sorting makes the order of the stones in the meld irrelevant. A plain 6 with okeys standing
  // for 5 and 7 of its colour gives 5, 6, 7 and is a run; 5, 5, 6 fails at the second number,
  // which would have to be 6.
  numbers.StableSort([](int x, int y) { return x < y; });
  for (int i = 1; i < numbers.Count(); ++i) {
    if (numbers[i] != numbers[0] + i) return false;
  }
  return true;
}

bool HoldsNumber(const StoneList& meld, int n) {
  return std::any_of(meld.begin(), meld.end(), [&](const Stone* s) { return StoneNumber(*s) == n; });
}

// The slot the okey of a set holds: where it lies, or where it is flying.
GameObject* SlotOfOkey(const Stone& okey, const SlotList& row) {
  return The(AddOpenPerList::addOpenPerList).SlotOf(okey, row);
}

// An okey standing for exactly this stone is preferred; failing that, the stone replaces the set's
// first okey, whatever colour that one stands for. Without okeys the set grows to the left, unless
// the row's first slot is taken and no room is left there. The stone then goes to the slot named
// after its number.
Place SetTarget(const StoneList& set, const SlotList& row, const Stone& stone) {
  if (Stone* okey = ClaimedOkey(set, StoneNumber(stone), stone.tag)) return {SlotOfOkey(*okey, row), okey};
  if (Stone* okey = FirstOkey(set)) return {SlotOfOkey(*okey, row), okey};
  if (row[0]->tag == kFull) return {SlotNamed(row, StoneNumber(stone)), nullptr};
  return {LeftOfLeftmostFull(row), nullptr};
}

// On a run the slot follows from the number: an 8 goes to the slot named 8. If that slot is full
// and no okey claims the stone's face, an okey found lying on it or flying to it is freed instead.
Place RunTarget(const StoneList& run, const SlotList& row, const Stone& stone) {
  const int n = StoneNumber(stone);
  GameObject* slot = SlotNamed(row, n);
  if (Stone* okey = ClaimedOkey(run, n, stone.tag)) return {slot, okey};
  if (slot == nullptr || slot->tag != kFull) return {slot, nullptr};
  for (Stone* other : run) {
    if (IsOkey(*other) && SlotOfOkey(*other, row) == slot) return {slot, other};
  }
  return {slot, nullptr};
}

int RunInsertIndex(const StoneList& run, const Stone& stone, Stone* freedOkey) {
  // The stone goes in just before the okey it frees, and PlaceStone then removes the okey, so the
  // stone ends up at its index. With 5, okey, 7 and a 6, the index is 1 and the result is 5, 6, 7.
  if (freedOkey != nullptr) return run.IndexOf(freedOkey);
  const int n = StoneNumber(stone);
  if (n < StoneNumber(*run[0])) return 0;
  if (StoneNumber(*run[run.Count() - 1]) < n) return run.Count();
  const std::string name = std::to_string(n);
  const auto named = std::find_if(run.begin(), run.end(), [&](const Stone* s) { return s->name == name; });
  return static_cast<int>(named - run.begin());
}

// The first colour of the colour order that the set does not hold; an okey
// of the set holds the colour it stands for, so that no two stones of a set
// ever stand for one colour.
std::string MissingColour(const StoneList& set) {
  // This list is shared, so it is cleared first; tags left from an earlier set would otherwise
  // count as held.
  platform::List<std::string>& tags = neighbours::TagsLst();
  tags.Clear();
  for (Stone* stone : set) tags.Add(IsOkey(*stone) ? ValueChild(*stone).tag : stone->tag);
  for (const char* colour : kColours) {
    if (!neighbours::IsThereTag(colour)) return colour;
  }
  throw std::logic_error("a set of fewer than four stones lacks no colour");
}

// The okey's own tag is left alone and only its value child takes the colour. HasTag therefore
// does not see the okey as a stone of that colour, and the set still accepts the real one.
void Rename(Stone& okey, const std::string& number, const std::string& colour) {
  okey.name = number;
  ValueChild(okey).name = number;
  ValueChild(okey).tag = colour;
}

}  // namespace

bool IsSet(const StoneList& meld) {
  if (!The(PerControl::perControl).CheckBarrenPer(meld)) return false;
  return !StandsForARun(meld);
}

Stone* ClaimedOkey(const StoneList& meld, int n, const std::string& t) {
  for (Stone* stone : meld) {
    if (!IsOkey(*stone)) continue;
    const Stone& value = ValueChild(*stone);
    if (StoneNumber(value) == n && value.tag == t) return stone;
  }
  return nullptr;
}

bool IsItThereOk(const StoneList& meld, int n, const std::string& t) { return ClaimedOkey(meld, n, t) != nullptr; }

int SetNumber(const StoneList& set) {
  const Stone* plain = FirstPlain(set);
  // Thrown rather than returning a number, since an okey's name is no evidence of the set's
  // number.
  if (plain == nullptr) throw std::logic_error("a set without a plain stone");
  return StoneNumber(*plain);
}

bool IsItUseful(const Stone* touchGo, const StoneList& lst) {
  if (touchGo == nullptr) return false;
  const int n = StoneNumber(*touchGo);
  return MeldFit(lst).Takes(n, touchGo->tag);
}

// An empty meld leaves the defaults in place, with which Takes refuses every stone. A set returns
// before the run fields are filled, so those have no meaning for it.
MeldFit::MeldFit(const StoneList& meld) : meld_(&meld) {
  if (meld.Empty()) return;
  holdsOkey_ = FirstOkey(meld) != nullptr;
  if (holdsOkey_) FindOkeyValues();
  set_ = IsSet(meld);
  if (set_) {
    setNumber_ = SetNumber(meld);
    return;
  }
  runFirstPlain_ = FirstPlain(meld);
  if (runFirstPlain_ == nullptr) return;
  // An okey counts by its own name here: on a run it carries the number of
  // its place.
  lowest_ = highest_ = StoneNumber(*meld[0]);
  for (const Stone* stone : meld) {
    const int number = StoneNumber(*stone);
    lowest_ = std::min(lowest_, number);
    highest_ = std::max(highest_, number);
  }
}

void MeldFit::FindOkeyValues() {
  int found = 0;
  for (Stone* stone : *meld_) {
    if (!IsOkey(*stone)) continue;
    // Leaving early keeps okeysFound_ at -1, which tells OkeyStandsFor to ignore the partly filled
    // array and walk the meld. The count is stored only once all okeys have been read.
    if (found == static_cast<int>(okeyValues_.size()) || stone->transform().childCount() < 1) return;
    okeyValues_[static_cast<std::size_t>(found++)] = &ValueChild(*stone);
  }
  okeysFound_ = found;
}

bool MeldFit::OkeyStandsFor(int n, const std::string& c) const {
  if (okeysFound_ < 0) return IsItThereOk(*meld_, n, c);
  for (int i = 0; i < okeysFound_; ++i) {
    const Stone& value = *okeyValues_[static_cast<std::size_t>(i)];
    if (StoneNumber(value) == n && value.tag == c) return true;
  }
  return false;
}

std::optional<std::uint64_t> MeldFit::TakenFaces() const {
  std::uint64_t faces = 0;
  // A face that an okey stands for is taken by sets and runs alike, so these bits are set before
  // the kind is looked at.
  if (holdsOkey_) {
    if (okeysFound_ < 0) return std::nullopt;
    for (int i = 0; i < okeysFound_; ++i) {
      const Stone& value = *okeyValues_[static_cast<std::size_t>(i)];
      const std::optional<int> number = value.name.number();
      if (!number) return std::nullopt;
      // Colour place 2 with number 5 gives bit 37. The highest face, place 3 with number 13, is
      // bit 61, so all of them fit into 64 bits.
      if (const int bit = FaceBit(*number, value.tag); bit >= 0) faces |= std::uint64_t{1} << bit;
    }
  }
  if (meld_ == nullptr || meld_->Empty()) return faces;
  if (set_) {
    if (setNumber_ < 1 || setNumber_ > kHighestNumber) return faces;
    // The colours its stones hold, okeys by their own tag, which is none.
    unsigned held = 0;
    for (const Stone* stone : *meld_) {
      if (const int place = ColourPlace(stone->tag); place >= 0) held |= 1u << place;
    }
    // A set takes its number in each colour it lacks. A set of sevens holding places 0, 1 and 3
    // lacks place 2 and adds bit 39; with all four held nothing is added.
    for (int place = 0; place < 4; ++place) {
      if ((held & (1u << place)) == 0) faces |= std::uint64_t{1} << (16 * place + setNumber_);
    }
    return faces;
  }
  if (runFirstPlain_ == nullptr) return faces;
  // The numbers the meld holds, okeys by their own names, read in one walk:
  // each was read when the fit was made.
  std::uint32_t held = 0;
  for (const Stone* stone : *meld_) {
    const int number = StoneNumber(*stone);
    if (number >= 1 && number <= kHighestNumber) held |= std::uint32_t{1} << number;
  }
  const int place = ColourPlace(runFirstPlain_->tag);
  if (place < 0) return faces;
  // The range reaches one number past each end but stays within 1 to 13, so that no bit is set
  // that FaceBit could not produce. A run from 4 to 6 is tried from 3 to 7, one from 1 to 3 only
  // from 1 to 4.
  const int first = lowest_ > 1 ? lowest_ - 1 : 1;
  const int last = highest_ < kHighestNumber ? highest_ + 1 : kHighestNumber;
  for (int n = first; n <= last; ++n) {
    // Numbers beyond the ends are always open, those between them only where no stone has that
    // name. For a complete 4, 5, 6 this leaves 3 and 7.
    if (n < lowest_ || highest_ < n || (held & (std::uint32_t{1} << n)) == 0) {
      faces |= std::uint64_t{1} << (16 * place + n);
    }
  }
  return faces;
}

bool MeldFit::TakesByMeld(int n, const std::string& c) const {
  // Okeys are asked first, because the tests below count an okey's number as already held. In 4,
  // okey, 6 the real 5 is accepted here and would be refused further down.
  if (holdsOkey_ && OkeyStandsFor(n, c)) return true;
  if (set_) return setNumber_ == n && !HasTag(*meld_, c);
  if (runFirstPlain_ == nullptr || runFirstPlain_->tag != c) return false;
  // Next to either end, or into a gap between them.
  if (n < lowest_ - 1 || highest_ + 1 < n) return false;
  return n < lowest_ || highest_ < n || !HoldsNumber(*meld_, n);
}

bool CanTakeOkey(const StoneList& lst) { return lst.Count() >= 1 && lst.Count() < kMaxMeld; }

Place StoneTarget(const StoneList& meld, const SlotList& row, const Stone& stone) {
  return IsSet(meld) ? SetTarget(meld, row, stone) : RunTarget(meld, row, stone);
}

Place PlaceStone(StoneList& meld, SlotList& row, Stone& stone) {
  // The kind is read before the meld changes and used for both the target and the insertion, so
  // the two cannot disagree.
  const bool set = IsSet(meld);
  const Place place = set ? SetTarget(meld, row, stone) : RunTarget(meld, row, stone);
  if (place.slot == nullptr) return {};
  if (set) {
    meld.Add(&stone);
  } else {
    meld.Insert(RunInsertIndex(meld, stone, place.freedOkey), &stone);
  }
  // The okey may leave only after the insertion, whose index was taken from its position.
  if (place.freedOkey != nullptr) meld.Remove(place.freedOkey);
  place.slot->tag = kFull;
  return place;
}

GameObject* OkeyTarget(const StoneList& meld, const SlotList& row, OkeyEnd end) {
  // A set has no ends to choose between, so `end` is ignored; a set of four has no room.
  if (IsSet(meld)) return meld.Count() < kFullSet ? LeftOfLeftmostFull(row) : nullptr;
  switch (end) {
    case OkeyEnd::AfterLast:
      return EmptyRightOfLeftmostFull(row);
    case OkeyEnd::BeforeFirst:
      return LeftOfLeftmostFull(row);
    case OkeyEnd::BeforeElseAfter:
      if (GameObject* before = LeftOfLeftmostFull(row)) return before;
      return EmptyRightOfLeftmostFull(row);
  }
  return nullptr;
}

GameObject* PlaceOkey(StoneList& meld, SlotList& row, Stone& okey, OkeyEnd end) {
  GameObject* slot = OkeyTarget(meld, row, end);
  if (slot == nullptr) return nullptr;
  if (IsSet(meld)) {
    // MissingColour reads the okeys' value children, so a second okey in a set gets a different
    // colour from the first.
    Rename(okey, std::to_string(SetNumber(meld)), MissingColour(meld));
  } else {
    Rename(okey, slot->name, FirstPlain(meld)->tag);
  }
  slot->tag = kFull;
  if (!meld.Contains(&okey)) {
    // The okey must already carry its new name here, as that decides the end it joins. On 5, 6, 7
    // an okey named 4 goes to the front and one named 8 to the back; in a set the numbers are
    // equal, so it is appended. An okey already in the meld is renamed but not added twice.
    const bool front = StoneNumber(okey) < StoneNumber(*meld[0]);
    meld.Insert(front ? 0 : meld.Count(), &okey);
  }
  return slot;
}

}  // namespace okey::lay_off
