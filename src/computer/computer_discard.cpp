// Which stone a computer seat discards: the first suitable stone in rack
// order, dissolving meld lists into the rack, first list first, while the
// rack holds none. An okey is never discarded; before its own opening, once
// another seat has opened, the seat also keeps every stone that would fit
// an open meld.
#include <cstdint>
#include <optional>
#include <span>

#include "computer/computer_player.h"
#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "platform/core/guard.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

constexpr int kKeepFittingPasses = 7;
constexpr int kPlainStoneTries = 3;

bool AnotherSeatOpened(int seat) {
  const StartPlayer& seats = The(StartPlayer::startPlayer);
  for (int other = 1; other <= 4; ++other) {
    if (other != seat && seats.openHandP[other]) return true;
  }
  return false;
}

}  // namespace

void ComputerPlayer::FindStone() {
  platform::Guard([&] {
    goFind = nullptr;
    if (opened()) {
      goFind = FirstDiscardable();
      // Nothing but okeys left: the seat has finished.
      if (goFind == nullptr) return FinishPlayer();
    } else if (AnotherSeatOpened(seat())) {
      // The table does not change while the seat picks its discard, so its
      // melds are read once for all the passes over the rack.
      const OpenMeldFits& table = ReadOpenMelds();
      if (rack().Empty()) FindStone1();
      for (int pass = 1; pass <= kKeepFittingPasses && goFind == nullptr; ++pass) {
        if (pass >= 2) FindStone1();
        goFind = FirstDiscardable(&table);
      }
      // Every stone an okey or fitting the table, yet the turn has to pass:
      // the remaining lists join the rack one by one as in the passes, and
      // when everything fits the first plain stone goes all the same.
      while (goFind == nullptr && AnyMeldListFilled()) {
        FindStone1();
        goFind = FirstDiscardable(&table);
      }
      if (goFind == nullptr) goFind = FirstDiscardable();
    } else {
      for (int attempt = 1; attempt <= kPlainStoneTries && goFind == nullptr; ++attempt) {
        if (attempt >= 2) FindStone1();
        goFind = FirstDiscardable();
      }
    }
    if (goFind != nullptr) ThrowDiscarded1(goFind);
  });
}

Stone* ComputerPlayer::FirstDiscardable(const OpenMeldFits* keepFitting) {
  for (Stone* stone : rack()) {
    if (stone->tag == kOk) continue;
    if (keepFitting != nullptr && IsUseFull(stone, *keepFitting)) continue;
    return stone;
  }
  return nullptr;
}

void ComputerPlayer::FindStone1() {
  platform::Guard([&] {
    StoneList& loose = rack();
    for (StoneList& meld : meldLists()) {
      if (meld.Empty()) continue;
      for (Stone* stone : meld) {
        if (!GetCount(loose, stone)) loose.Add(stone);
      }
      meld.Clear();
      return;
    }
  });
}

bool ComputerPlayer::AnyMeldListFilled() const {
  for (const StoneList& meld : meldLists()) {
    if (!meld.Empty()) return true;
  }
  return false;
}

const ComputerPlayer::OpenMeldFits& ComputerPlayer::ReadOpenMelds() {
  const StoneManager& table = The(StoneManager::stoneManager);
  OpenMeldFits& readings = openMelds_;
  readings.count = 0;
  readings.faces = 0;
  auto kept = keptOpenMeldFits.begin();
  int slot = 0;
  // A meld that cannot be read takes nothing. Telling whether a kept
  // reading holds fails nowhere; only a reading made again may.
  for (const StoneList& meld : table.openPerLst) {
    KeptReading<OpenMeldFit>& keptFit = *kept++;
    ++slot;
    if (meld.Empty()) continue;
    const auto at = static_cast<std::size_t>(readings.count++);
    const OpenMeldFit* fit = keptFit.Kept(meld);
    if (fit == nullptr) {
      // One that fails takes nothing here, and tells no faces: the rule
      // itself fails on it.
      readings.made[at] = platform::Guarded(OpenMeldFit{lay_off::MeldFit(), std::nullopt},
                                            [&] { return keptFit.Of(meld, [&] { return OpenMeldFit::Read(meld); }); });
      fit = &readings.made[at];
    }
    readings.slots[at] = slot;
    readings.fits[at] = fit;
    if (readings.faces && fit->faces) {
      *readings.faces |= *fit->faces;
    } else {
      readings.faces.reset();
    }
  }
  return readings;
}

bool ComputerPlayer::IsUseFullByMelds(const Stone* stone, const OpenMeldFits& table) {
  return platform::Guarded(false, [&] {
    const int number = StoneNumber(*stone);
    const auto melds = std::span(table.fits).first(static_cast<std::size_t>(table.count));
    for (const OpenMeldFit* meld : melds) {
      if (platform::Guarded(false, [&] { return meld->fit.Takes(number, stone->tag); })) return true;
    }
    return false;
  });
}

}  // namespace okey
