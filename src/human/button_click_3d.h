#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "computer/open_meld_fits.h"
#include "hand/turn_field.h"
#include "human/rack_groups.h"
#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/input.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "table/numbered.h"
#include "table/stone.h"
#include "table/way_points.h"
#include "tablemelds/lay_off.h"

namespace okey {

class StoneManager;

// The human's five 3D buttons beside the rack, told apart by their tags:
// sorting the rack, opening it in runs and sets or in pairs, laying off.
// Also the opening state of the hand, the lay-off and take-back lists and
// the okey-claim flags.
class ButtonClick3D : public platform::Component {
 public:
  static inline ButtonClick3D* buttonClick3D = nullptr;

  void Awake() override { buttonClick3D = this; }
  void OnDestroy() override {
    if (buttonClick3D != this) return;
    buttonClick3D = nullptr;
    buttonsHearTurnState = nullptr;
  }

  // Per frame: the hand-start lock-out, then a new touch presses the
  // button under it and a lifted one lets it go.
  void Update() override;
  void PressIt();
  void CancelIt();
  void SerialButtonClick();
  void TwinButtonClick();
  // The lay-off button: every listed stone is laid off in list order, one
  // stone always kept on the rack.
  void AddStoneToPerBtnClick();
  // The full evaluation of the rack again.
  void PerCountAndTwinCount();

  // Clears the okey-claim flags of the 48 meld numbers.
  void StartButtonClick3D();
  // Records a laid-off stone for take-back, newest first, and shows the
  // take-back button.
  void AddBackLst(Stone* ago);
  // Finds again, 0.3 s later, which rack stones can be laid off now.
  void AddStoneToUseful();

  // The take-back button: the newest recorded stone that still lies in a
  // run or set goes back to the rack.
  void GetBackLst();
  bool FindBackLst(Stone* fgo);
  bool FindBackLst1(StoneList& lst, SlotList& wplst, Stone* fgo);
  // Frees the table slot of `fgo`, also while it is still flying there.
  void FindWp(SlotList& lst, Stone* fgo);
  void GetBackLst1();
  void ClearBackLst();

  // The highest opening count of the computer seats, rebuilt into
  // `openHandCntList` (highest first).
  int HighestOtherOpening();

  // Opening's working lists: the group laid, the stones left on the rack,
  // the stones not yet paired, those paired two by two, the pair laid.
  StoneList per1Lst;
  StoneList lst1;
  StoneList twinLst;
  StoneList twinLst1;
  StoneList twinLst3;
  // The button the current touch pressed, none once released.
  platform::GameObject* btnGo = nullptr;
  Stone* okGo3 = nullptr;
  Stone* okGo4 = nullptr;
  platform::Vector3 pos{};
  platform::Touch touch{};
  int perCnt = 0;
  int totalCnt = 0;

  // 0 not opened in this hand, 1 opened in pairs, 2 in runs and sets.
  int seriOrTwin = 0;
  bool firstOpen = false;
  // Rack stones that can be laid off now, with the meld number each fits.
  StoneList usefulLst;
  platform::List<int> listName;
  StoneList takeBackLst;
  platform::List<int> openHandCntList;
  // One okey-claim flag per meld number.
  Numbered<bool, 1, 48> l;
  // The meld number of the claim just made, 0 for none.
  int lname1 = 0;
  // One lay-off pass: the stone, the table slot it goes to, the okey it
  // wins back and the rack slot it leaves.
  Stone* go = nullptr;
  platform::GameObject* go1 = nullptr;
  Stone* okGo = nullptr;
  platform::GameObject* go3 = nullptr;
  // One take-back: the stone, its rack slot, the table slot it leaves.
  Stone* findGo = nullptr;
  platform::GameObject* findGo1 = nullptr;
  platform::GameObject* findGo2 = nullptr;

 private:
  // After every frame: rests Update while it has nothing to do but count
  // the lock-out, until a touch begins or ends, the lock-out restarts or
  // the turn state changes.
  void RestIfIdle();
  static void HearTurnState();
  // The evaluation, `t` seconds after the request, of the rack as it then
  // stands.
  platform::Routine ToAddOpenPer(float t);
  // A plain rack stone of the evaluation, with its number, and whether an
  // okey of the runs and sets, or of the pairs, on the table stands for it:
  // only then may it claim one.
  struct RackStone {
    Stone* stone;
    int number;
    // Its bit among a meld's taken faces; -1 for a colour or number of no
    // stone of the deck.
    int face;
    bool okeyInRuns = false;
    bool okeyInPairs = false;
  };
  // An okey lying in open meld number `meld` (25 to 48: the pairs): its
  // value child, which names the colour it stands for, and that number.
  struct TableOkey {
    int meld;
    const Stone* okey;
    const Stone* value;
    int number;
  };
  // What the last search read of the table: kept while the meld families
  // hand nothing out for changing and no stone of the melds, nor an okey's
  // value, changes its name or tag. Once read, the melds holding stones,
  // the okeys on them and each run's reading stand as they were.
  struct TableRead {
    bool kept = false;
    const StoneManager* table = nullptr;
    std::uint64_t unloadsSeen = 0;
    std::uint64_t runChanges = 0;
    std::uint64_t pairChanges = 0;
    // The sum of the change counts of those names and tags.
    std::uint64_t texts = 0;
  };
  bool TableReadsAsKept(const StoneManager& sm) const;
  static std::uint64_t TextsOf(const StoneList& meld);
  // Reads the table's okeys and which open melds hold stones.
  void FindTableOkeys(const StoneManager& sm);
  // Reads run `n` into `fit`: true when the shared reading keeps it.
  static bool ReadRun(const StoneList& meld, int n, OpenMeldFit& fit);
  // Marks the rack stones the table's okeys stand for.
  void MarkStonesOkeysStandFor();
  // Lists the rack stones open meld `p` (a pair when `b`), which holds
  // stones and reads as `kept`, takes.
  void ToAddOpenPer1(int p, bool b, const OpenMeldFit& kept);
  void IsItUseful(const RackStone& search, const lay_off::MeldFit& meld, int lname, bool tp);
  // Claims an okey of the runs and sets (IsItThereOk) or of the pairs
  // (IsItThereOk1) standing for number n of colour t, once per meld and
  // evaluation: the first of the table's okeys, meld by meld, whose meld
  // has not had its okey claimed yet.
  bool IsItThereOk(const RackStone& stone);
  bool IsItThereOk1(const RackStone& stone);
  bool ClaimTableOkey(int firstMeld, int lastMeld, int n, const std::string& t);
  bool IsListed(const Stone& stone) const;
  // Stones still flying to their rack slot land there at once, so that an
  // opening reads and lays the rack the player sees it will be.
  void SettleRack();
  // The groups of both rows, the upper first, that the meld judge accepts,
  // each with its row and the row's slots.
  using GroupHandler = std::function<void(StoneList& group, StoneList& row, const SlotList& slots)>;
  void ForEachValidGroup(const GroupHandler& handle);
  void LayGroup(StoneList& group, StoneList& row, const SlotList& slots);
  // Pairs the rack's stones into `twinLst1`.
  void PairStones();
  // The hand is open, `how` as in `seriOrTwin`: the row pointers show and
  // the rack is searched for stones to lay off.
  void MarkOpened(int how);
  void Refuse(int message, const std::string& text = "");
  void ShowUseful();

  // The steps of one lay-off pass.
  void Part1();
  void Part2();
  void Part3();
  void Part4();
  void Part5();
  void Part6();
  void Part7();
  // The lists may be older than the rack and the table (0.3 s after any
  // change, more after a drag lay-off): an entry is laid only while its
  // stone is on the rack and still fits its meld.
  bool StillFits(Stone& stone, int meldNumber) const;
  void AddStone(StoneList& lst, SlotList& wpLst, Stone* goa);
  void AddTwinStone(StoneList& lst, SlotList& wpLst, Stone* goa);
  void LeaveRack(StoneList& row, SlotList& slots, float okeySeconds);

  // The evaluation's working lists, kept to spare allocations.
  std::vector<RackStone> rackStones_;
  std::vector<TableOkey> tableOkeys_;
  // The numbers of the open runs and sets, and of the open pairs, that hold
  // stones, in order.
  std::vector<int> openRuns_;
  std::vector<int> openPairs_;
  // The reading of each of `openRuns_`, by its place there.
  std::vector<OpenMeldFit> runFits_;
  TableRead tableRead_;
  // The opening's reading of a rack row, kept for the same reason.
  RackGroupReading rackGroups_;
  // The faces of the rack's plain stones, whether one shows no face of the
  // deck, and whether an okey on the table stands for one of them.
  std::uint64_t rackFaces_ = 0;
  bool oddFaceOnRack_ = false;
  bool okeyInRunsOnRack_ = false;
  bool okeyInPairsOnRack_ = false;
  // The rack stones, as bits of their places in `rackStones_`, that show
  // each face, that show no face of the deck, and that may claim an okey
  // of the runs and sets or of the pairs: a meld is tried only with the
  // stones it may take. Not kept for a rack of more stones than bits.
  bool stonesAsBits_ = false;
  std::array<std::uint64_t, 64> stonesOfFace_{};
  std::uint64_t oddFaceStones_ = 0;
  std::uint64_t runClaimStones_ = 0;
  std::uint64_t pairClaimStones_ = 0;
};

}  // namespace okey
