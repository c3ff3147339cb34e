// What a computer seat does between its draw and its discard: before it
// has opened it files its loose stones into the meld lists it was dealt
// and opens above 100 points; after its opening it lays stones off.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "computer/computer_player.h"
#include "hand/notification_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "human/button_click_3d.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "table/per_control.h"
#include "table/put_in_order.h"
#include "tablemelds/add_manually.h"
#include "tablemelds/add_open_per_list.h"

namespace okey {
namespace {

constexpr int kMostPointsNotOpening = 100;
constexpr float kOpeningWait = 3.0f;
// The discard of the opening turn waits for the melds to go down.
constexpr float kOpeningTurnExtraWait = 4.0f;

// An okey the judge reads without failing: its value child names a number.
bool ValueNumbered(const Stone& okey) {
  const platform::Transform& stone = okey.transform();
  return stone.childCount() >= 1 && stone.GetChild(0).gameObject().name.number();
}

// Whether the judge could find more points in the lists than the most that
// does not open. It counts a meld of three or more stones by its stones' own
// numbers, and anything else as 0, so the lists' numbers bound the points;
// true also when judging a list may fail (a name that is no number, an okey
// without a numbered value, no plain stone), as the failure is to be
// reported.
bool MayOpen(const Numbered<StoneList, 1, ComputerPlayer::kMeldLists>& melds) {
  std::int64_t most = 0;
  for (const StoneList& meld : melds) {
    if (meld.Count() < 3) continue;
    std::int64_t sum = 0;
    bool plain = false;
    for (const Stone* stone : meld) {
      const std::optional<int> number = stone->name.number();
      if (!number) return true;
      sum += *number;
      if (!IsOkey(*stone)) {
        plain = true;
      } else if (!ValueNumbered(*stone)) {
        return true;
      }
    }
    if (!plain) return true;
    most += std::max<std::int64_t>(sum, 0);
  }
  return most > kMostPointsNotOpening;
}

}  // namespace

void ComputerPlayer::SetScale() {
  platform::Guard([&] { The(goTake).transform().SetLocalScale(platform::Vector3::Zero()); });
}

void ComputerPlayer::TakeAStone1(int generation) {
  platform::Guard([&] {
    if (!The(StartTheGame::startTheGame).gameState || !Current(generation)) return;
    tm = 0;
    tm1 = 0;
    SetScale();
    if (!opened()) {
      Arrange();
      OpeningTest(generation);
    }
    // Read again: the opening decided just now lays its melds only later.
    if (opened()) LayOff();
    StartCoroutine(isFinish(generation, tm1));
  });
}

// A stone taken into a list leaves the rack, and the stone that moved up
// into its place is tried next. The lists' readings serve every stone
// until one joins a list: a plain stone changes only the list it joined,
// whose reading AddStone forgets, while an okey is renamed for what it
// stands for, which any list listing it too would read differently. Nearly
// every plain stone is refused by the readings alone, so it is tried only
// on the lists whose readings do not refuse its number, or a run its
// colour, outright; an okey is offered to each list in turn. An empty list
// takes no stone and stays empty, so it is passed over untried. A list
// still reading as it did when an earlier turn read it starts with that
// reading, while the judge that reading was made with is there: without it
// every first try of a list fails and reports it, as before.
void ComputerPlayer::Arrange() {
  PutInOrder& order = The(PutInOrder::putInOrder);
  StoneList& loose = rack();
  Numbered<StoneList, 1, kMeldLists>& melds = meldLists();
  std::array<PutInOrder::MeldReading, kMeldLists + 1> readings{};
  PutInOrder::OpenLists open;
  const bool judged = PerControl::perControl != nullptr;
  std::uint32_t filled = 0;
  for (int k = 1; k <= kMeldLists; ++k) {
    if (melds[k].Empty()) continue;
    filled |= std::uint32_t{1} << k;
    const auto at = static_cast<std::size_t>(k);
    const PutInOrder::MeldReading* kept = judged ? keptArranging_[at].Of(melds[k]) : nullptr;
    if (kept == nullptr) continue;
    readings[at] = *kept;
    open.Update(k, *kept);
  }
  for (int i = 0; i < loose.Count(); ++i) {
    Stone* stone = loose[i];
    const bool okey = stone->tag == kOk;
    bool taken = false;
    const std::uint32_t tried = okey ? filled : filled & open.For(stone->name.number(), stone->tag);
    for (std::uint32_t lists = tried; lists != 0 && !taken; lists &= lists - 1) {
      const int k = std::countr_zero(lists);
      const int number = row_.firstListNumber + k - 1;
      if (okey) {
        taken = order.AddOkey(melds[k], stone, number);
      } else {
        // A try changes a list's reading only when it reads the list or the
        // stone joins it.
        const auto at = static_cast<std::size_t>(k);
        PutInOrder::MeldReading& reading = readings[at];
        const bool unread = reading.kind == PutInOrder::MeldReading::Kind::Unread;
        taken = order.AddStone(melds[k], stone, number, reading);
        if (!unread && !taken) continue;
        open.Update(k, reading);
        // A run or a set was read of every stone of its list, none of them
        // null; a list that takes nothing is soon read again.
        using Kind = PutInOrder::MeldReading::Kind;
        if (reading.kind == Kind::Run || reading.kind == Kind::Set) {
          keptArranging_[at].Keep(melds[k], reading);
        } else {
          keptArranging_[at].Forget();
        }
      }
    }
    if (!taken) continue;
    if (okey) {
      readings.fill(PutInOrder::MeldReading{});
      open = PutInOrder::OpenLists{};
      for (auto& kept : keptArranging_) kept.Forget();
    }
    loose.RemoveAt(i);
    --i;
  }
  // A seat must keep stones to discard.
  if (loose.Empty()) FindStone1();
}

void ComputerPlayer::OpeningTest(int generation) {
  StartPlayer& seats = The(StartPlayer::startPlayer);
  if (seats.openHandP[row_.otherSeats[0]] && seats.openHandP[row_.otherSeats[1]]) return;
  PerControl& judge = The(PerControl::perControl);
  perCount1 = 0;
  const Numbered<StoneList, 1, kMeldLists>& melds = meldLists();
  // Most turns the lists could not open whatever the judge found in them:
  // they are then left unjudged, with the points at 0.
  if (!MayOpen(melds)) return;
  for (const StoneList& meld : melds) {
    if (!meld.Empty()) perCount1 += judge.PerCount(meld);
  }
  if (perCount1 <= kMostPointsNotOpening) return;
  if (platform::PlayerPrefs::GetInt("NoRaiseBet") != 1 && !BeatsEveryEarlierOpening()) return;
  The(NotificationManager::notificationManager).OpenHand(seat(), perCount1);
  tm = kOpeningTurnExtraWait;
  StartCoroutine(OpenHand(generation));
}

// The raise rule: more than the highest opening so far (0 while nobody has
// opened); an equal total does not open. The list is the human's buttons'
// scratch too and is left holding the counts, highest first.
bool ComputerPlayer::BeatsEveryEarlierOpening() const {
  StartPlayer& seats = The(StartPlayer::startPlayer);
  platform::List<int>& counts = The(ButtonClick3D::buttonClick3D).openHandCntList;
  counts.Clear();
  for (const int other : row_.raiseSeats) counts.Add(seats.openHandCntP[other]);
  counts.StableSort([](int a, int b) { return a > b; });
  return perCount1 > counts[0];
}

platform::Routine ComputerPlayer::OpenHand(int generation) {
  co_await platform::Wait{kOpeningWait};
  platform::Guard([&] {
    if (!Current(generation)) return;
    StartPlayer& seats = The(StartPlayer::startPlayer);
    if (!seats.openHandP[seat()]) {
      seats.openHandP[seat()] = true;
      seats.openHandCntP[seat()] = perCount1;
    }
    PerControl& judge = The(PerControl::perControl);
    AddOpenPerList& grid = The(AddOpenPerList::addOpenPerList);
    StoneList& loose = rack();
    for (StoneList& meld : meldLists()) {
      // A list that is no meld, or that finds the grid full, comes back to
      // the rack, so that none of its stones is lost from the hand's score.
      const bool laid = judge.ControlIt(meld) && grid.AddIt(meld, true);
      if (!laid) {
        for (Stone* stone : meld) {
          if (!GetCount(loose, stone)) loose.Add(stone);
        }
      }
      meld.Clear();
    }
  });
}

// A single stone is never offered, so the seat always keeps one. A plain
// stone that wins an okey back brings it into the rack, and this walk
// reaches it later and offers it as an okey. A plain stone that no open
// meld takes is not offered at all: the melds are read once, and again
// only after something was laid on them.
void ComputerPlayer::LayOff() {
  AddManually& layOff = The(AddManually::addManually);
  StoneList& loose = rack();
  const OpenMeldFits* table = nullptr;
  for (int i = 0; i < loose.Count(); ++i) {
    if (loose.Count() < 2) break;
    added = false;
    go = loose[i];
    if (go->tag == kOk) {
      layOff.AddOkStoneManually1(*go, seat());
    } else {
      if (table == nullptr) table = &ReadOpenMelds();
      if (IsUseFull(go, *table)) LayOn(*go, *table);
    }
    if (added) {
      loose.Remove(go);
      --i;
      ++The(StartPlayer::startPlayer).layOffCntP[seat()];
      table = nullptr;
    }
  }
}

// The lay-off walks the open melds in slot order and lays the stone onto the
// first that takes it, reading each afresh. The table's reading finds that
// meld by the faces the melds take, which are exactly what the rule takes,
// while the judge the rule asks is there and every meld before it tells its
// faces (a reading that failed tells none): the stone is then laid there at
// once. Otherwise the walk is left to the rule, which fails where it fails.
void ComputerPlayer::LayOn(Stone& stone, const OpenMeldFits& table) {
  AddManually& layOff = The(AddManually::addManually);
  const int face = lay_off::MeldFit::FaceBit(stone);
  if (face >= 0 && PerControl::perControl != nullptr) {
    for (int at = 0; at < table.count; ++at) {
      const std::optional<std::uint64_t>& faces = table.fits[static_cast<std::size_t>(at)]->faces;
      if (!faces) break;
      if ((*faces >> face & 1) != 0) return layOff.AddStoneManually1(stone, seat(), table.slots[static_cast<std::size_t>(at)]);
    }
  }
  layOff.AddStoneManually1(stone, seat());
}

}  // namespace okey
