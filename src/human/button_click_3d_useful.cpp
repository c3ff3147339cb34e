// Which of the human's rack stones can be laid off now, and onto which open
// meld or pair: the lists behind the lay-off button, its counter and the
// stones' highlights.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "hand/scene_instance.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "human/rack_stones.h"
#include "platform/core/counted_objects.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "table/stone_manager.h"
#include "tablemelds/lay_off.h"

namespace okey {
namespace {

constexpr float kUsefulDelay = 0.3f;
constexpr int kMeldsPerKind = 24;
// A rack's plain stones are told as bits of one word while they fit in it.
constexpr int kStoneBits = 64;
// Pairs take stones only by their okeys and never ask a reading.
const OpenMeldFit kPairFit{};

void ShowPlain(Stone& stone) {
  ValueChild(stone).SetActive(true);
  HighlightChild(stone).SetActive(false);
}

void ShowHighlighted(Stone& stone) {
  ValueChild(stone).SetActive(false);
  HighlightChild(stone).SetActive(true);
}

}  // namespace

void ButtonClick3D::AddStoneToUseful() {
  platform::Guard([&] { StartCoroutine(ToAddOpenPer(kUsefulDelay)); });
}

platform::Routine ButtonClick3D::ToAddOpenPer(float t) {
  co_await platform::Wait{t};
  platform::Guard([&] {
    // The rack is read now, not when the evaluation was asked for: a stone
    // laid off or taken back in the meantime is where it is now.
    const StoneManager& sm = The(StoneManager::stoneManager);
    lst1.Clear();
    const int plainStones = AddPlainStonesThenOkeys(sm, lst1);
    listName.Clear();
    for (Stone* stone : lst1) ShowPlain(*stone);
    usefulLst.Clear();
    if (!lst1.Empty()) {
      // Only the plain stones (listed first) are tried, each against every
      // meld; their numbers, faces and the table's okeys are read once for
      // all.
      rackStones_.clear();
      rackFaces_ = 0;
      oddFaceOnRack_ = false;
      stonesAsBits_ = plainStones < kStoneBits;
      if (stonesAsBits_) stonesOfFace_.fill(0);
      oddFaceStones_ = 0;
      for (int i = 0; i < plainStones; ++i) {
        Stone* stone = lst1[i];
        const int number = StoneNumber(*stone);
        const int face = lay_off::MeldFit::FaceBit(number, stone->tag);
        rackStones_.push_back({stone, number, face});
        const std::uint64_t bit = stonesAsBits_ ? std::uint64_t{1} << i : 0;
        if (face >= 0) {
          rackFaces_ |= std::uint64_t{1} << face;
          stonesOfFace_[static_cast<std::size_t>(face)] |= bit;
        } else {
          oddFaceOnRack_ = true;
          oddFaceStones_ |= bit;
        }
      }
      const bool tableAsRead = TableReadsAsKept(sm);
      if (!tableAsRead) FindTableOkeys(sm);
      MarkStonesOkeysStandFor();
      // An empty meld takes nothing and leaves everything as it was.
      for (const int k : openPairs_) ToAddOpenPer1(kMeldsPerKind + k, true, kPairFit);
      bool everyRunKept = true;
      for (std::size_t i = 0; i < openRuns_.size(); ++i) {
        const int n = openRuns_[i];
        if (!tableAsRead) everyRunKept = ReadRun(sm.openPerLst[n], n, runFits_[i]) && everyRunKept;
        ToAddOpenPer1(n, false, runFits_[i]);
      }
      // A run read afresh but not kept is read again next time, as it may
      // fail then.
      if (!tableAsRead) tableRead_.kept = everyRunKept;
      StartButtonClick3D();
    }
    ShowUseful();
    The(DragAndDrop::dragAndDrop).ChangeOkName2(false);
  });
}

bool ButtonClick3D::TableReadsAsKept(const StoneManager& sm) const {
  const TableRead& read = tableRead_;
  if (!read.kept || read.table != &sm || read.unloadsSeen != platform::Scene::UnloadedCount() ||
      read.runChanges != sm.openPerLst.changeCount() || read.pairChanges != sm.openTwinPerLst.changeCount()) {
    return false;
  }
  // The same stones lie in the melds: their names and tags, and those of
  // the okeys' values, have changed since when their counts add up to more.
  std::uint64_t texts = 0;
  for (const int n : openRuns_) texts += TextsOf(sm.openPerLst[n]);
  for (const int k : openPairs_) texts += TextsOf(sm.openTwinPerLst[k]);
  for (const TableOkey& okey : tableOkeys_) {
    const platform::Transform& okeyAt = okey.okey->transform();
    if (okeyAt.childCount() < 1 || &okeyAt.GetChild(0).gameObject() != okey.value) return false;
    texts += platform::TextChanges(*okey.value);
  }
  return texts == read.texts;
}

std::uint64_t ButtonClick3D::TextsOf(const StoneList& meld) {
  std::uint64_t texts = 0;
  for (const Stone* stone : meld) texts += platform::TextChanges(*stone);
  return texts;
}

void ButtonClick3D::FindTableOkeys(const StoneManager& sm) {
  tableRead_.kept = false;
  tableOkeys_.clear();
  openRuns_.clear();
  openPairs_.clear();
  std::uint64_t texts = 0;
  for (int ln1 = 1; ln1 <= 2 * kMeldsPerKind; ++ln1) {
    const bool run = ln1 <= kMeldsPerKind;
    const int number = run ? ln1 : ln1 - kMeldsPerKind;
    const StoneList& meld = run ? sm.openPerLst[number] : sm.openTwinPerLst[number];
    if (meld.Empty()) continue;
    (run ? openRuns_ : openPairs_).push_back(number);
    for (Stone* stone : meld) {
      texts += platform::TextChanges(*stone);
      if (!IsOkey(*stone)) continue;
      const Stone& value = ValueChild(*stone);
      tableOkeys_.push_back({ln1, stone, &value, StoneNumber(value)});
      texts += platform::TextChanges(value);
    }
  }
  runFits_.resize(openRuns_.size());
  tableRead_ = {false, &sm, platform::Scene::UnloadedCount(), sm.openPerLst.changeCount(),
                sm.openTwinPerLst.changeCount(), texts};
}

// The meld is read once for the whole rack, with the faces it takes while
// it reads the same.
bool ButtonClick3D::ReadRun(const StoneList& meld, int n, OpenMeldFit& fit) {
  KeptReading<OpenMeldFit>& kept = keptOpenMeldFits[n];
  if (const OpenMeldFit* reading = kept.Kept(meld)) {
    fit = *reading;
    return true;
  }
  fit = kept.Of(meld, [&] { return OpenMeldFit::Read(meld); });
  return kept.Kept(meld) != nullptr;
}

void ButtonClick3D::MarkStonesOkeysStandFor() {
  okeyInRunsOnRack_ = false;
  okeyInPairsOnRack_ = false;
  runClaimStones_ = 0;
  pairClaimStones_ = 0;
  for (std::size_t i = 0; i < rackStones_.size(); ++i) {
    RackStone& stone = rackStones_[i];
    for (const TableOkey& okey : tableOkeys_) {
      if (okey.number != stone.number || okey.value->tag != stone.stone->tag) continue;
      const bool inRuns = okey.meld <= kMeldsPerKind;
      (inRuns ? stone.okeyInRuns : stone.okeyInPairs) = true;
      (inRuns ? okeyInRunsOnRack_ : okeyInPairsOnRack_) = true;
      if (stonesAsBits_) (inRuns ? runClaimStones_ : pairClaimStones_) |= std::uint64_t{1} << i;
    }
  }
}

void ButtonClick3D::ToAddOpenPer1(int p, bool b, const OpenMeldFit& kept) {
  // Each try sets lname1, to 0 unless it claims an okey; a meld no stone
  // can claim from and whose faces no stone shows lists nothing.
  const bool mayClaim = b ? okeyInPairsOnRack_ : okeyInRunsOnRack_;
  if (b && !mayClaim) {
    if (!rackStones_.empty()) lname1 = 0;
    return;
  }
  const lay_off::MeldFit& meld = kept.fit;
  const bool byFaces = kept.faces.has_value();
  const std::uint64_t faces = byFaces ? *kept.faces : 0;
  if (!mayClaim && byFaces && !oddFaceOnRack_ && (faces & rackFaces_) == 0) {
    if (!rackStones_.empty()) lname1 = 0;
    return;
  }
  auto tryStone = [&](const RackStone& stone) {
    if (b ? stone.okeyInPairs : stone.okeyInRuns) {
      IsItUseful(stone, meld, p, b);
      return;
    }
    // No okey of these melds on the table stands for the stone, so it
    // claims none: a pair does not take it, a meld as the shared rule lets
    // it in.
    lname1 = 0;
    if (b) return;
    const bool takes = byFaces && stone.face >= 0 ? ((faces >> stone.face) & 1) != 0
                                                  : meld.Takes(stone.number, stone.stone->tag);
    if (takes && !IsListed(*stone.stone)) {
      usefulLst.Add(stone.stone);
      listName.Add(p);
    }
  };
  if (!stonesAsBits_) {
    for (const RackStone& stone : rackStones_) tryStone(stone);
    return;
  }
  // The stones passed over would each only have set lname1 to 0: those
  // that may claim an okey here, those the meld may take by their face and
  // those whose face it cannot be asked by are tried, in the rack's order.
  const std::uint64_t everyStone = (std::uint64_t{1} << rackStones_.size()) - 1;
  std::uint64_t tried = b ? pairClaimStones_ : runClaimStones_;
  if (!b && !byFaces) tried = everyStone;
  if (!b && byFaces) {
    tried |= oddFaceStones_;
    for (std::uint64_t shown = faces & rackFaces_; shown != 0; shown &= shown - 1) {
      tried |= stonesOfFace_[static_cast<std::size_t>(std::countr_zero(shown))];
    }
  }
  for (std::uint64_t left = tried; left != 0; left &= left - 1) {
    tryStone(rackStones_[static_cast<std::size_t>(std::countr_zero(left))]);
  }
  const std::uint64_t lastStone = (everyStone + 1) >> 1;
  if ((tried & lastStone) == 0 && !rackStones_.empty()) lname1 = 0;
}

void ButtonClick3D::IsItUseful(const RackStone& search, const lay_off::MeldFit& meld, int lname, bool tp) {
  Stone* searchGo = search.stone;
  const int n = search.number;
  const std::string& c = searchGo->tag;
  // A stone goes into a pair only in place of an okey standing for it.
  if (tp) {
    if (IsItThereOk1(search)) {
      usefulLst.Add(searchGo);
      listName.Add(lname1);
    }
    return;
  }
  if (IsItThereOk(search)) {
    usefulLst.Add(searchGo);
    listName.Add(lname1);
    return;
  }
  // A stone that fits several melds is listed under the first, and of two
  // equal stones only the first. The shared rule also answers for an okey
  // of this meld standing for the stone; such an okey was claimed already,
  // by this very number and colour, so the listed check turns it down.
  if (meld.Takes(n, c) && !IsListed(*searchGo)) {
    usefulLst.Add(searchGo);
    listName.Add(lname);
  }
}

// Most stones have no okey on the table standing for them: then nothing is
// searched.
bool ButtonClick3D::IsItThereOk(const RackStone& stone) {
  lname1 = 0;
  return stone.okeyInRuns && ClaimTableOkey(1, kMeldsPerKind, stone.number, stone.stone->tag);
}

bool ButtonClick3D::IsItThereOk1(const RackStone& stone) {
  lname1 = 0;
  return stone.okeyInPairs && ClaimTableOkey(kMeldsPerKind + 1, 2 * kMeldsPerKind, stone.number, stone.stone->tag);
}

bool ButtonClick3D::ClaimTableOkey(int firstMeld, int lastMeld, int n, const std::string& t) {
  for (const TableOkey& okey : tableOkeys_) {
    if (okey.meld < firstMeld || okey.meld > lastMeld) continue;
    if (okey.number != n || okey.value->tag != t) continue;
    // Each okey on the table is claimed once per evaluation, so the second
    // copy of a stone does not win the same okey again.
    if (l[okey.meld]) continue;
    l[okey.meld] = true;
    lname1 = okey.meld;
    return true;
  }
  return false;
}

bool ButtonClick3D::IsListed(const Stone& stone) const {
  for (const Stone* listed : usefulLst) {
    if (listed->name == stone.name && listed->tag == stone.tag) return true;
  }
  return false;
}

void ButtonClick3D::ShowUseful() {
  for (Stone* stone : usefulLst) {
    if (!IsOkey(*stone)) ShowHighlighted(*stone);
  }
  DragAndDrop& hand = The(DragAndDrop::dragAndDrop);
  for (platform::Image* badge : hand.addStoneToPerCountBg) {
    if (badge) badge->sprite = usefulLst.Empty() ? hand.redSp : hand.greenSp;
  }
  hand.AddStoneToPerCountCountCounter(usefulLst.Count());
}

}  // namespace okey
