// The human's rack read as the rules see it: okey identities, the points and
// number of the valid groups, and the counters beside the rack; the pairs
// are counted in drag_and_drop_pairs.cpp.
#include <charconv>
#include <cmath>
#include <exception>
#include <string>

#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "human/rack_groups.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "table/per_control.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "table/way_points.h"

namespace okey {
namespace {

constexpr int kGroupsPerRow = 23;
constexpr int kPlainRuleOpening = 101;
constexpr int kRaiseRuleOpening = 102;
constexpr int kPairsOpening = 5;
constexpr int kOpenedInPairs = 1;
constexpr int kOpenedInRuns = 2;

// What an okey counts as in a run is in its value child; others by name.
int ValueOf(Stone& stone) { return StoneNumber(IsOkey(stone) ? ValueChild(stone) : stone); }

bool RackIsMoving() {
  const StoneManager& sm = The(StoneManager::stoneManager);
  for (const StoneList* row : {&sm.player1istakaTop, &sm.player1istakaBottom}) {
    for (const Stone* stone : *row) {
      if (IsStoneMoving(*stone)) return true;
    }
  }
  return false;
}

// Every stone of the row stands, as a root, on a whole x: the scoring's
// snap to whole x would move none of them.
bool RowOnWholePlaces(const StoneList& row) {
  for (const Stone* stone : row) {
    if (stone->transform().parent() != nullptr) return false;
    const float x = stone->transform().position().x;
    if (std::nearbyint(x) != x) return false;
  }
  return true;
}

bool PlainOpeningRule() { return platform::PlayerPrefs::GetInt("NoRaiseBet") == 1; }

// A counter mostly runs through numbers below 1000, each over a field that
// spells one of as many digits: those digits are written by hand, which
// spares the general way's conversion and the registers its call saves.
// False, with nothing written, for a number or a field of another kind.
[[gnu::always_inline]] inline bool ShownByHand(platform::Text* field, int number) {
  if (!field) return true;
  std::string& text = field->text;
  const auto value = static_cast<unsigned>(number);
  if (value < 10 && text.size() == 1) {
    text[0] = static_cast<char>('0' + value);
  } else if (value - 10 < 90 && text.size() == 2) {
    char* const at = text.data();
    at[0] = static_cast<char>('0' + value / 10);
    at[1] = static_cast<char>('0' + value % 10);
  } else if (value - 100 < 900 && text.size() == 3) {
    char* const at = text.data();
    at[0] = static_cast<char>('0' + value / 100);
    at[1] = static_cast<char>('0' + value / 10 % 10);
    at[2] = static_cast<char>('0' + value % 10);
  } else {
    return false;
  }
  return true;
}

// The general way: the digits are written without a string of their own,
// over the field's own characters while their count stays; a field of
// another length is given them by a library call.
[[gnu::noinline]] void ShowDigits(std::array<platform::Text*, 2>& texts, int number) {
  std::array<char, 16> digits;
  const std::to_chars_result written = std::to_chars(digits.begin(), digits.end(), number);
  const std::size_t size = static_cast<std::size_t>(written.ptr - digits.data());
  for (platform::Text* field : texts) {
    if (!field) continue;
    std::string& text = field->text;
    if (text.size() != size) {
      text.assign(digits.data(), size);
      continue;
    }
    for (std::size_t i = 0; i < size; ++i) text[i] = digits[i];
  }
}

}  // namespace

void DragAndDrop::ChangeOkName2(bool s) {
  platform::Guard([&] {
    if (s) {
      if (platform::PlayerPrefs::GetInt("sound") == 1 && leavAS) leavAS->PlayOneShot(leavAS->clip, volume);
      const StoneManager& sm = The(StoneManager::stoneManager);
      const ButtonClick3D& buttons = The(ButtonClick3D::buttonClick3D);
      lstTB.Clear();
      lstTB.AddRange(sm.player1istakaTop);
      lstTB.AddRange(sm.player1istakaBottom);
      for (Stone* stone : lstTB) {
        if (buttons.usefulLst.Contains(stone)) continue;
        ValueChild(*stone).SetActive(true);
        HighlightChild(*stone).SetActive(false);
      }
    }
    if (StoneManager::stoneManager && WayPoints::wayPoints && PerControl::perControl) {
      const StoneManager& sm = *StoneManager::stoneManager;
      const WayPoints& wp = *WayPoints::wayPoints;
      // A row that reads as a kept reading found it stood on whole places
      // when that reading was made, and none of its places has changed
      // since: only a row read afresh is looked at for the snap.
      const std::array<KeptRow*, 2> kept = {KeptReadingOf(keptRows_[0], sm.player1istakaTop, wp.wpTopList),
                                            KeptReadingOf(keptRows_[1], sm.player1istakaBottom, wp.wpBottomList)};
      if ((kept[0] || RowOnWholePlaces(sm.player1istakaTop)) &&
          (kept[1] || RowOnWholePlaces(sm.player1istakaBottom))) {
        // The evaluation is asked for again after a stone's flight to the
        // rack and by the lay-off search that follows it, which mostly find
        // the rack as it was: both rows are then given back as they were
        // read.
        const bool scored = ChangeOkNameAndPerCount(kept);
        if (scored && GiveBackKeptPairs()) {
          TwinCountCounter();
          return;
        }
        if (!scored) {
          CountPairs();
        } else if (CountPairsOfReadRows()) {
          KeepPairs();
        }
        return;
      }
    }
    ChangeOkName();
    PerCount();
    TwinCount();
  });
}

// Written over the kept lists, whose storage is used again.
void DragAndDrop::KeepOkeysLeft(OkeysLeft& left, bool tagsFilled) const {
  left.okGo1 = okGo1;
  left.okGo2 = okGo2;
  left.okSideBySide = okSideBySide;
  left.okCnt = okCnt;
  left.notOkCnt = notOkCnt;
  left.cntLst1 = cntLst1;
  left.tagsFilled = tagsFilled;
  if (tagsFilled) {
    left.tagsLst = tagsLst;
  } else {
    left.tagsLst.Clear();
  }
}

void DragAndDrop::GiveBack(const OkeysLeft& left) {
  okGo1 = left.okGo1;
  okGo2 = left.okGo2;
  okSideBySide = left.okSideBySide;
  okCnt = left.okCnt;
  notOkCnt = left.notOkCnt;
  cntLst1 = left.cntLst1;
  if (left.tagsFilled) {
    tagsLst = left.tagsLst;
    ++tagsFills_;
  }
}

bool DragAndDrop::GiveBackKeptPairs() {
  if (rowsRead_[0] == 0 || rowsRead_[1] == 0) return false;
  for (std::size_t at : {latestPairs_, 1 - latestPairs_}) {
    const KeptPairs& kept = keptPairs_[at];
    // Compared one by one: the arrays' comparison would call the library.
    if (kept.rows[0] != rowsRead_[0] || kept.rows[1] != rowsRead_[1]) continue;
    tiwinCnt = kept.tiwinCnt;
    twinLst = kept.twinLst;
    latestPairs_ = at;
    return true;
  }
  return false;
}

// Over the older count, whose storage is used again.
void DragAndDrop::KeepPairs() {
  latestPairs_ = 1 - latestPairs_;
  KeptPairs& kept = keptPairs_[latestPairs_];
  kept.rows = rowsRead_;
  kept.tiwinCnt = tiwinCnt;
  kept.twinLst = twinLst;
}

DragAndDrop::KeptRow* DragAndDrop::KeptReadingOf(KeptReadings& readings, const StoneList& row,
                                                 const SlotList& slots) {
  for (std::size_t at : {readings.latest, 1 - readings.latest}) {
    KeptRow& kept = readings.rows[at];
    if (kept.reading != 0 && kept.okName1 == okName1 && kept.indicatorTag == indicatorTag &&
        kept.face.Same(row, slots)) {
      return &kept;
    }
  }
  return nullptr;
}

template <typename IdentifyAndScore>
std::uint64_t DragAndDrop::EvaluateRow(KeptReadings& readings, KeptRow* asItReads, const StoneList& row,
                                       const SlotList& slots, const std::exception_ptr& scoringFailed,
                                       IdentifyAndScore& identifyAndScore) {
  if (asItReads) {
    if (!scoringFailed) {
      perCount += asItReads->points;
      perCount1 += asItReads->validGroups;
    }
    if (asItReads->grouped) GiveBack(asItReads->okeys);
    readings.latest = asItReads == &readings.rows[0] ? 0 : 1;
    return asItReads->reading;
  }
  // Read over the older reading; the one left tells the row as it was.
  KeptRow& kept = readings.rows[1 - readings.latest];
  kept.face.Forget();
  kept.faces.read = false;
  kept.reading = 0;
  const int pointsBefore = perCount;
  const int validGroupsBefore = perCount1;
  const int tagsFillsBefore = tagsFills_;
  bool grouped = false;
  auto readGroup = [&](StoneList& group) {
    grouped = true;
    identifyAndScore(group);
  };
  ForEachGroupOfUnchangedRow(row, slots, kGroupsPerRow, per1, rackGroups_, readGroup);
  // A row not scored to its end is not kept; one whose reading may fail is
  // refused by its face.
  if (scoringFailed || !kept.face.Take(row, slots)) return 0;
  kept.okName1 = okName1;
  kept.indicatorTag = indicatorTag;
  kept.points = perCount - pointsBefore;
  kept.validGroups = perCount1 - validGroupsBefore;
  kept.grouped = grouped;
  if (grouped) KeepOkeysLeft(kept.okeys, tagsFills_ != tagsFillsBefore);
  kept.reading = ++rowReadings_;
  readings.latest = 1 - readings.latest;
  return kept.reading;
}

// What ChangeOkName then PerCount do, in one walk over the groups, for a
// rack that the scoring's snap leaves as it is: the groups the okeys are
// read from are then those scored. Each group's okeys are read before it is
// scored, as ChangeOkName reads every group's before PerCount scores any; a
// failure of the scoring ends the scoring there, as it ends PerCount, and is
// reported once the okeys of every group have been read.
bool DragAndDrop::ChangeOkNameAndPerCount(const std::array<KeptRow*, 2>& kept) {
  return platform::Guarded(false, [&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    per2.Clear();
    per2.AddRange(sm.player1istakaTop);
    per2.AddRange(sm.player1istakaBottom);
    perCount = 0;
    perCount1 = 0;
    const WayPoints& wp = The(WayPoints::wayPoints);
    PerControl& judge = The(PerControl::perControl);
    std::exception_ptr scoringFailed;
    auto identifyAndScore = [&](StoneList& group) {
      ChangeOkName1(group);
      if (scoringFailed) return;
      try {
        ScoreGroup(group, judge);
      } catch (...) {
        scoringFailed = std::current_exception();
      }
    };
    rowsRead_ = {0, 0};
    rowsRead_[0] =
        EvaluateRow(keptRows_[0], kept[0], sm.player1istakaTop, wp.wpTopList, scoringFailed, identifyAndScore);
    rowsRead_[1] =
        EvaluateRow(keptRows_[1], kept[1], sm.player1istakaBottom, wp.wpBottomList, scoringFailed, identifyAndScore);
    if (scoringFailed) std::rethrow_exception(scoringFailed);
    PerCountCounter();
    return true;
  });
}

void DragAndDrop::ChangeOkName() {
  platform::Guard([&] {
    const StoneManager& sm = The(StoneManager::stoneManager);
    const WayPoints& wp = The(WayPoints::wayPoints);
    auto identify = [this](StoneList& group) { ChangeOkName1(group); };
    ForEachGroupOfUnchangedRow(sm.player1istakaTop, wp.wpTopList, kGroupsPerRow, cntLst, rackGroups_, identify);
    ForEachGroupOfUnchangedRow(sm.player1istakaBottom, wp.wpBottomList, kGroupsPerRow, cntLst, rackGroups_, identify);
  });
}

platform::Routine DragAndDrop::PerCountEmum(float t) {
  co_await platform::Wait{t};
  // A re-sort's moves may outlast the wait; a stone in the air is on no
  // slot yet and would drop out of its group.
  if (platform::Guarded(false, RackIsMoving)) {
    co_await platform::WaitUntil{[] { return platform::Guarded(true, [] { return !RackIsMoving(); }); }};
  }
  PerCount();
  TwinCount();
}

void DragAndDrop::PerCount() {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    per2.Clear();
    per2.AddRange(sm.player1istakaTop);
    per2.AddRange(sm.player1istakaBottom);
    for (Stone* stone : per2) {
      platform::Vector3 at = stone->transform().position();
      at.x = std::nearbyint(at.x);  // halves to the even neighbour
      stone->transform().SetPosition(at);
    }
    perCount = 0;
    perCount1 = 0;
    const WayPoints& wp = The(WayPoints::wayPoints);
    PerControl& judge = The(PerControl::perControl);
    auto score = [&](StoneList& group) { ScoreGroup(group, judge); };
    ForEachGroupOfUnchangedRow(sm.player1istakaTop, wp.wpTopList, kGroupsPerRow, per1, rackGroups_, score);
    ForEachGroupOfUnchangedRow(sm.player1istakaBottom, wp.wpBottomList, kGroupsPerRow, per1, rackGroups_, score);
    PerCountCounter();
  });
}

void DragAndDrop::ScoreGroup(const StoneList& group, PerControl& judge) {
  if (!judge.ControlIt(group)) return;
  for (Stone* stone : group) perCount += ValueOf(*stone);
  ++perCount1;
}

DragAndDrop::Opening DragAndDrop::OpeningState() const {
  if (!The(StartPlayer::startPlayer).openHandP[1]) return Opening::NotYet;
  const int seriOrTwin = The(ButtonClick3D::buttonClick3D).seriOrTwin;
  if (seriOrTwin == kOpenedInRuns) return Opening::InRuns;
  if (seriOrTwin == kOpenedInPairs) return Opening::InPairs;
  return Opening::NotYet;
}

void DragAndDrop::PerCountCounter() {
  platform::Guard([&] {
    bool green = false;
    switch (OpeningState()) {
      case Opening::InPairs:
        ShowZero(perCountTxt, perCountBg);
        return;
      case Opening::InRuns:
        green = perCount1 >= 1;
        break;
      case Opening::NotYet:
        if (PlainOpeningRule()) {
          green = perCount >= kPlainRuleOpening;
        } else {
          green = perCount >= kRaiseRuleOpening && perCount > The(ButtonClick3D::buttonClick3D).HighestOtherOpening();
        }
        break;
    }
    SetBadges(perCountBg, green ? greenSp : redSp);
    pointsRuns_.RunTo(static_cast<float>(perCount));
  });
}

void DragAndDrop::TwinCountCounter() {
  platform::Guard([&] {
    bool green = false;
    switch (OpeningState()) {
      case Opening::InRuns:
        ShowZero(twinCountTxt, twinCountBg);
        return;
      case Opening::InPairs:
        green = tiwinCnt >= 1;
        break;
      case Opening::NotYet:
        green = tiwinCnt >= kPairsOpening;
        break;
    }
    SetBadges(twinCountBg, green ? greenSp : redSp);
    pairsRuns_.RunTo(static_cast<float>(tiwinCnt));
  });
}

void DragAndDrop::AddStoneToPerCountCountCounter(int p) {
  platform::Guard([&] { layOffRuns_.RunTo(static_cast<float>(p)); });
}

void DragAndDrop::SetCnt(float x) { ShowValue(perCountTxt, countersShown_[0], cntFloat = x); }
void DragAndDrop::SetCnt1(float x) { ShowValue(twinCountTxt, countersShown_[1], cntFloat1 = x); }
void DragAndDrop::SetCnt2(float x) { ShowValue(addStoneToPerCountTxt, countersShown_[2], cntFloat2 = x); }

// Called every frame of a counter's run, mostly with the number shown
// last, which the fields then still spell: that is told apart here, before
// any digit is written.
void DragAndDrop::ShowValue(std::array<platform::Text*, 2>& texts, CounterShown& shown, float value) {
  const int number = static_cast<int>(value);
  // The fields compared one by one: the arrays' comparison would call the
  // library to compare their bytes.
  if (shown.number == number && shown.fields[0] == texts[0] && shown.fields[1] == texts[1]) return;
  ShowNumber(texts, number);
  shown = {texts, number};
}

void DragAndDrop::ForgetShown(const std::array<platform::Text*, 2>& texts) {
  if (&texts == &perCountTxt) {
    countersShown_[0].number = CounterShown::kForgotten;
    pointsRuns_.WrittenElsewhere();
  } else if (&texts == &twinCountTxt) {
    countersShown_[1].number = CounterShown::kForgotten;
    pairsRuns_.WrittenElsewhere();
  } else {
    countersShown_[2].number = CounterShown::kForgotten;
    layOffRuns_.WrittenElsewhere();
  }
}

// Out of line: the counter's step keeps inline the test before it, at which
// most steps end. A field that cannot be written by hand sends both fields
// the general way, which gives the first the same digits again.
[[gnu::noinline]] void DragAndDrop::ShowNumber(std::array<platform::Text*, 2>& texts, int number) {
  if (!ShownByHand(texts[0], number) || !ShownByHand(texts[1], number)) ShowDigits(texts, number);
}

void DragAndDrop::ShowZero(std::array<platform::Text*, 2>& texts, std::array<platform::Image*, 2>& badges) {
  for (platform::Text* field : texts) {
    if (field) field->text = "0";
  }
  ForgetShown(texts);
  SetBadges(badges, redSp);
}


}  // namespace okey
