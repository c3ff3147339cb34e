// The pairs on the human's rack, as the opening in pairs lays them.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "hand/scene_instance.h"
#include "human/drag_and_drop.h"
#include "human/rack_stones.h"
#include "platform/core/guard.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

// A rack stone's texts as a place in a table of the stones' colours (and
// "Ok") by their numbers, for texts as the stones' own: one of the five
// tags, and a number from 1 to 13 spelt as the stones' names spell it (no
// sign, no space, no leading zero). Equal texts of that kind are then equal
// places and unequal ones unequal places; any other texts read as one place
// apart, where texts are compared.
constexpr int kFaceNumbers = 14;
// The okeys' own texts read as a fifth colour's.
constexpr int kOkeysRow = 4;
constexpr int kOtherFace = 5 * kFaceNumbers;
constexpr int kFacePlaces = kOtherFace + 1;

// A tag's place among the colours, or after them for an okey; -1 for any
// other tag.
[[gnu::always_inline]] inline int TagPlace(const platform::Label& tag) {
  return tag.size() == 2 ? (tag == kOk ? kOkeysRow : -1) : ColourPlace(std::string_view(tag));
}

// Inline, as TagPlace: the pairs count reads every stone's place, mostly
// in a loop of its own.
[[gnu::always_inline]] inline int FacePlace(const Stone& stone) {
  const int colour = TagPlace(stone.tag);
  if (colour < 0) return kOtherFace;
  const std::optional<int> number = stone.name.number();
  if (!number || *number < 1 || *number >= kFaceNumbers || stone.name.size() != (*number >= 10 ? 2u : 1u)) {
    return kOtherFace;
  }
  return colour * kFaceNumbers + *number;
}

// A plain stone's turn at its face's place: the first to show the face is
// noted, the second pairs with it. False for a third, or for the first one
// again (a stone listed twice), which faces alone cannot count.
[[gnu::always_inline]] inline bool ShowFace(unsigned char& count, const Stone*& first, const Stone* stone,
                                            int& pairs) {
  if (count == 0) {
    first = stone;
  } else if (count == 2 || first == stone) {
    return false;
  } else {
    ++pairs;
  }
  ++count;
  return true;
}

}  // namespace

void DragAndDrop::TwinCount() { CountPairs(); }

bool DragAndDrop::CountPairs() {
  return platform::Guarded(false, [&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    tiwinCnt = 0;
    twinLst.Clear();
    const int plainStones = AddPlainStonesThenOkeys(sm, twinLst);
    // Without okeys the pairs are told by faces alone.
    if (plainStones == twinLst.Count() && CountPlainPairs()) {
      TwinCountCounter();
      return true;
    }
    // A plain stone partners one okey at most: two okeys standing for the
    // same stone (side by side, at their own face value, beside a fake okey)
    // would otherwise both count a pair with it, and the opening in pairs,
    // which lays each stone once, would then lay fewer pairs than counted.
    // Each stone's texts are read into a place once, and the stones are
    // chained by place: a stone is compared only with the stones of its
    // face's place, as text only at the place of other texts.
    twinFaces_.clear();
    std::array<int, kFacePlaces> firstAtPlace;
    firstAtPlace.fill(-1);
    for (int at = 0; at < twinLst.Count(); ++at) {
      Stone* stone = twinLst[at];
      const bool okey = at >= plainStones;
      const Stone& face = okey ? ValueChild(*stone) : *stone;
      const int ownPlace = FacePlace(*stone);
      const int facePlace = okey ? FacePlace(face) : ownPlace;
      int& first = firstAtPlace[static_cast<std::size_t>(ownPlace)];
      twinFaces_.push_back({stone, &face, okey, facePlace, first});
      first = static_cast<int>(twinFaces_.size()) - 1;
    }
    StoneList partnered;
    for (const TwinFace& entry : twinFaces_) {
      Stone* partner = nullptr;
      int equal = 0;
      const bool compareTexts = entry.facePlace == kOtherFace;
      for (int at = firstAtPlace[static_cast<std::size_t>(entry.facePlace)]; at >= 0;
           at = twinFaces_[static_cast<std::size_t>(at)].nextAtPlace) {
        const TwinFace& other = twinFaces_[static_cast<std::size_t>(at)];
        if (other.stone == entry.stone) continue;
        if (compareTexts && (other.stone->tag != entry.face->tag || other.stone->name != entry.face->name)) continue;
        ++equal;
        partner = other.stone;
      }
      if (equal != 1) continue;
      if (!entry.okey) {
        tiwinCnt += 1;
      } else if (!partnered.Contains(partner)) {
        partnered.Add(partner);
        tiwinCnt += 2;
      }
    }
    if (tiwinCnt > 0) tiwinCnt /= 2;
    TwinCountCounter();
    return true;
  });
}

bool DragAndDrop::CountPairsOfReadRows() {
  if (rowsRead_[0] == 0 || rowsRead_[1] == 0) return CountPairs();
  return platform::Guarded(false, [&] {
    const StoneManager& sm = The(StoneManager::stoneManager);
    std::array<RowFaces*, 2> faces{};
    for (std::size_t at = 0; at < faces.size(); ++at) {
      KeptReadings& readings = keptRows_[at];
      faces[at] = &readings.rows[readings.latest].faces;
      if (!faces[at]->read) faces[at]->Read(at == 0 ? sm.player1istakaTop : sm.player1istakaBottom);
    }
    if (!CountPairsOfRowFaces(*faces[0], *faces[1])) return CountPairs();
    // The plain stones, then the okeys, as the whole rack's count lists them.
    twinLst.Clear();
    if (faces[0]->holdsOkeys || faces[1]->holdsOkeys) {
      AddPlainStonesThenOkeys(sm, twinLst);
    } else {
      twinLst.AddRange(sm.player1istakaTop);
      twinLst.AddRange(sm.player1istakaBottom);
    }
    TwinCountCounter();
    return true;
  });
}

// Counted through pointers and into locals: a count written as a byte may
// alias anything, which would have the vectors' storage and the members
// read again after each one.
void DragAndDrop::RowFaces::Read(const StoneList& row) {
  read = true;
  byFaces = false;
  holdsOkeys = false;
  places.clear();
  okeyFaces.clear();
  shown.assign(static_cast<std::size_t>(kFacePlaces), 0);
  first.resize(static_cast<std::size_t>(kFacePlaces));
  unsigned char* const shownAt = shown.data();
  const Stone** const firstAt = first.data();
  int pairsIn = 0;
  for (Stone* stone : row) {
    if (IsOkey(*stone)) {
      holdsOkeys = true;
      // An okey's own texts then lie among the okeys', where no plain
      // stone's face lies, and a face of other texts is no stone's: it
      // pairs with nothing. A face among the okeys' own would pair with
      // an okey.
      if (FacePlace(*stone) == kOtherFace || stone->transform().childCount() < 1) return;
      const int face = FacePlace(ValueChild(*stone));
      if (face == kOtherFace) continue;
      if (face / kFaceNumbers == kOkeysRow) return;
      okeyFaces.push_back(face);
      continue;
    }
    const int place = FacePlace(*stone);
    if (place == kOtherFace) return;
    if (shownAt[place] == 0) places.push_back(place);
    if (!ShowFace(shownAt[place], firstAt[place], stone, pairsIn)) return;
  }
  pairs = pairsIn;
  byFaces = true;
}

// A face shown on both rows pairs when once on each, by two stones. An
// okey pairs with the one plain stone showing its face, unless an okey
// before it took that stone.
bool DragAndDrop::CountPairsOfRowFaces(const RowFaces& top, const RowFaces& bottom) {
  if (!top.byFaces || !bottom.byFaces) return false;
  int pairs = top.pairs + bottom.pairs;
  for (const int place : bottom.places) {
    const auto at = static_cast<std::size_t>(place);
    const int above = top.shown[at];
    if (above == 0) continue;
    if (above + bottom.shown[at] > 2 || top.first[at] == bottom.first[at]) return false;
    ++pairs;
  }
  if (top.holdsOkeys || bottom.holdsOkeys) {
    std::array<bool, kFacePlaces> taken{};
    for (const RowFaces* row : {&top, &bottom}) {
      for (const int face : row->okeyFaces) {
        const auto at = static_cast<std::size_t>(face);
        if (top.shown[at] + bottom.shown[at] != 1 || taken[at]) continue;
        taken[at] = true;
        ++pairs;
      }
    }
  }
  tiwinCnt = pairs;
  return true;
}

// Without okeys, a stone pairs when exactly one other stone shows its face:
// each face shown by exactly two stones is a pair. That holds while each
// face is a place of its own, no face is shown by more than two stones and
// no stone is listed twice; else the stones are compared one by one.
bool DragAndDrop::CountPlainPairs() {
  std::array<unsigned char, kFacePlaces> shown{};
  // Read only at places already shown.
  std::array<const Stone*, kFacePlaces> firstShowing;
  int pairs = 0;
  for (const Stone* stone : twinLst) {
    const int place = FacePlace(*stone);
    if (place == kOtherFace) return false;
    const auto at = static_cast<std::size_t>(place);
    if (!ShowFace(shown[at], firstShowing[at], stone, pairs)) return false;
  }
  tiwinCnt = pairs;
  return true;
}

}  // namespace okey
