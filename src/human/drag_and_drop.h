#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "hand/turn_field.h"
#include "human/rack_face.h"
#include "human/rack_groups.h"
#include "platform/core/audio.h"
#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/input.h"
#include "platform/core/particles.h"
#include "platform/core/routine.h"
#include "platform/core/value_runs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/stone.h"
#include "table/way_points.h"

namespace okey {

class PerControl;
class StoneManager;

// The human's hand: one finger lifts a stone (from the rack, the pile or
// seat 4's discards), drags it and drops it on one of nine zones (the table
// rows and pair columns to lay off, the two rack rows, the own and the left
// discard spot, the indicator); the handlers behind the zones place, draw,
// discard, put back and finish. Beside it the evaluation of the rack (okey
// identities, points, pairs and their counters).
class DragAndDrop : public platform::Component {
 public:
  static inline DragAndDrop* dragAndDrop = nullptr;

  void Awake() override { dragAndDrop = this; }
  void OnDestroy() override {
    if (dragAndDrop != this) return;
    dragAndDrop = nullptr;
    dragHearsTurnState = nullptr;
  }

  void Start() override;
  void Update() override;

  // Per-hand reset; needs the turn code and the dealt indicator.
  void StartDragAndDrop();
  // The pick, the drag and its lay-off preview, the drop dispatch.
  void KeepIt();
  // What lies behind the stone this frame's touch at `at` lifted, along the
  // touch's ray, when the lift's cast told it (none otherwise): since then
  // that stone alone has moved.
  const platform::RaycastHit::Behind* BehindLift(const platform::Vector3& at) const;
  void DragIt();
  void ShoweHideWpRow();
  // Sets (never clears) the source marks of the lifted stone.
  void GetCount();
  void LeaveIt();

  // The drop handlers.
  void LeaveItTop();
  void LeaveItBottom();
  void LeaveItTop1();
  void LeaveItBottom1();
  void SetRot();
  void SwipeRight(const SlotList& wpLst, const StoneList& playerLst);
  void SwipeLeft(const SlotList& wpLst, const StoneList& playerLst);
  // The discard's checks alone: true when the discard may go ahead; a
  // refusal has raised its message and sent the stone back.
  bool DiscardAdmitted();
  void LeaveItDiscarded();
  void LeaveItDiscarded1();
  void LeaveItIndicator();
  void Finish();
  platform::Routine FirePsEnumerator();
  platform::Routine FinishEnum();
  // After `t` seconds, and once no rack stone is still moving: the points
  // and valid groups, then the pairs, of the rack as it then stands. The
  // caller starts it on its own component.
  platform::Routine PerCountEmum(float t);
  // The lifted stone flies back in 0.2 s to where it was picked up.
  void SendBack();
  // `tagsLst` holds `t` exactly once.
  bool IsThereTag(const std::string& t);

  // The full evaluation of the rack: okey identities, points, pairs; with
  // `s` first the sound and highlight reset of a take-back.
  void ChangeOkName2(bool s);
  // Gives every okey on the rack what it stands for in its group.
  void ChangeOkName();
  void ChangeOkName1(StoneList& lst);

  // ---- The review and other-games prompts: drag_and_drop_prompts.cpp ----
  // Asks the store for its review flow and launches it.
  platform::Routine enumerator();
  // True unless all six of the maker's other games are installed; false,
  // and nothing reported, where no package manager can be asked.
  bool IsPackageInstalled();
  // How many of the six the last count found.
  int otherCnt = 0;

  // Snaps the rack's stones to whole x, scores its valid groups.
  void PerCount();
  void TwinCount();
  // The points and pairs counters run to the results, coloured by whether
  // the human could open that way now.
  void PerCountCounter();
  void TwinCountCounter();
  // Runs the lay-off counter up or down to `p`.
  void AddStoneToPerCountCountCounter(int p);
  // The counters' animated values.
  float GetCnt() const { return cntFloat; }
  void SetCnt(float x);
  float GetCnt1() const { return cntFloat1; }
  void SetCnt1(float x);
  float GetCnt2() const { return cntFloat2; }
  void SetCnt2(float x);

  // Scene references.
  platform::GameObject* indicatorGo = nullptr;
  platform::GameObject* wpDiscardedP1 = nullptr;
  platform::GameObject* wpDiscardedP4 = nullptr;
  platform::GameObject* wpStons = nullptr;
  platform::GameObject* wpDiscardedP2 = nullptr;
  std::string discardedGreenMt = "discardedGreenMt";
  std::string discardedRedMt = "discardedRedMt";
  platform::AudioSource* liftAS = nullptr;
  platform::AudioSource* leavAS = nullptr;
  platform::AudioSource* buttonAS = nullptr;
  platform::AudioSource* applause1As = nullptr;
  platform::ParticleSystem* firePs1 = nullptr;
  platform::ParticleSystem* firePs2 = nullptr;
  platform::GameObject* stonesOn = nullptr;
  platform::GameObject* discardedP4On = nullptr;
  platform::GameObject* arrowRight = nullptr;
  platform::GameObject* arrowLeft = nullptr;
  platform::GameObject* putBrokenBg = nullptr;
  platform::GameObject* winTheGameBg = nullptr;
  platform::GameObject* putBrokenBg1 = nullptr;
  platform::GameObject* winTheGameBg1 = nullptr;
  // The points, pairs and lay-off counters, each shown twice (index 0 the
  // field without suffix, 1 the field with suffix 1), and their badges. The
  // fields' texts are the counters' own to write: they remember what they
  // showed last.
  std::array<platform::Text*, 2> perCountTxt{};
  std::array<platform::Text*, 2> twinCountTxt{};
  std::array<platform::Text*, 2> addStoneToPerCountTxt{};
  std::array<platform::Image*, 2> perCountBg{};
  std::array<platform::Image*, 2> twinCountBg{};
  std::array<platform::Image*, 2> addStoneToPerCountBg{};
  platform::Sprite greenSp{"greenSp"};
  platform::Sprite redSp{"redSp"};

  // Drag state.
  float volume = 0.8f;
  StoneList p1Stones;
  platform::Touch touch{};
  platform::Vector3 offset{};
  platform::Vector3 offsetWpRow{};
  platform::Transform* toDrag = nullptr;
  platform::Vector3 v3{};
  platform::Vector3 wpRowV3{};
  platform::Vector3 wpEmptyPos{};
  platform::Vector3 pos{};
  // The frame and touch of the last lift, and what its cast told of what
  // lies behind the lifted stone.
  std::int64_t liftFrame = -1;
  platform::Vector3 liftPos{};
  platform::RaycastHit::Behind liftBehind{};
  Stone* go = nullptr;
  Stone* touchGo = nullptr;
  platform::GameObject* goFind1 = nullptr;
  platform::GameObject* wpGo = nullptr;
  Stone* goDiscarded = nullptr;
  float dist = 0;
  float distWpRow = 0;
  bool dragging = false;
  float touchPosX1 = 0;
  float touchPosX = 0;
  float touchPosY = 0;
  float touchPosZ = 0;
  int cnt = 0;
  int totalCnt = 0;
  int a = 0;
  float leaveX = 0;
  bool chanceTag = false;
  float topPosLeftX = 0;
  float topPosRightX = 0;
  float topPosY = 0;
  float bottomPosLeftX = 0;
  float bottomPosRightX = 0;
  bool cntDiscarded = false;
  bool cntStone = false;
  bool cntTop = false;
  bool cntBottom = false;
  int name1 = 0;
  std::string txt;
  bool fakeOk = false;
  bool firstPlay = false;
  float wpRowLeftX = -19.0f;
  float wpRowLeftY = 2.5f;
  float wpRowLeftZ = 12.0f;
  float wpRowRightX = 19.0f;
  float wpRowRightY = 2.5f;
  float wpRowRightZ = 12.0f;
  float wpRowY = 0;
  float wpRowY1 = 0;
  float arrowLeftY = 0;
  float arrowRightY = 0;
  int lst1 = 0;
  bool firstOrlast = false;
  bool bmark = false;
  bool bmark1 = false;
  float forBgn = 0;
  float forEnd = 0;
  platform::List<std::string> tagsLst;

  // Rack evaluation.
  StoneList cntLst;
  StoneList cntLst1;
  StoneList lstTB;
  Stone* okGo1 = nullptr;
  Stone* okGo2 = nullptr;
  int okCnt = 0;
  int notOkCnt = 0;
  bool okSideBySide = false;
  int perCount = 0;
  int perCount1 = 0;
  int tiwinCnt = 0;
  int indicatorName = 0;
  int okName1 = 0;
  std::string indicatorTag;
  bool perCountEmumStart = false;
  float cntFloat = 0;
  float cntFloat1 = 0;
  float cntFloat2 = 0;
  StoneList per1;
  StoneList per2;
  StoneList twinLst;

 private:
  // Drag and drop helpers (drag_and_drop_touch.cpp, drag_and_drop_rack.cpp,
  // drag_and_drop_discard.cpp).
  // Update rests while it has nothing to do until a touch begins or ends,
  // the hand is reset or play starts.
  void RestIfIdle();
  static void HearTurnState();
  int RackCount() const;
  bool OnRack(Stone* stone) const;
  void OneShot(platform::AudioSource* source);
  void EndCutShortDrag();
  void FollowFinger(platform::GameObject& pointer, float& pointerY);
  void SearchRow(const std::array<int, 12>& rows, float pointerY);
  void MarkLayOff();
  void RestPointers();
  void LayOffDrop(bool pair);
  void IndicatorDrop();
  // A refused stone goes back to its origin slot, else to where it was
  // picked up.
  void ReturnStone();
  // The take or draw of a stone that never reached the rack is undone.
  void UndoUnplacedTake();
  void PlaceOnRow(StoneList& row, const SlotList& slots, StoneList& otherRow, bool top);
  bool RowTakesStoneAt(const SlotList& slots) const;
  void RefuseFinish(int message);
  void NameTakenStone();
  void DuePrompts();
  void ClearSourceMarks();

  enum class Opening { NotYet, InPairs, InRuns };
  Opening OpeningState() const;
  // Adds a group the meld judge accepts to the points and valid groups.
  void ScoreGroup(const StoneList& group, PerControl& judge);
  struct KeptRow;
  // False when a failure, reported, cut it short. A row with a kept
  // reading named in `kept` is given back as that reading found it.
  bool ChangeOkNameAndPerCount(const std::array<KeptRow*, 2>& kept);
  bool CountPairs();
  // As CountPairs, for a rack whose rows were both told by the readings of
  // the evaluation just made.
  bool CountPairsOfReadRows();
  // The pairs of `twinLst`, a rack's plain stones, into `tiwinCnt` when
  // each face reads as one place; false, and nothing counted, else.
  bool CountPlainPairs();
  void StandForNothing(Stone& okey);
  // Out of 1..13 the okey stands for nothing.
  void StandForInRun(Stone& okey, int number, const std::string& colour);
  // Each okey of the group, first then second, takes the first colour the
  // group lacks.
  void CompleteSet(int number);
  void GiveRunNumbers(const StoneList& lst, int d);
  // What a counter's fields were last made to show by ShowValue. The
  // counters' fields are written only by ShowValue, ShowZero and the hand's
  // reset, and the last two forget it: while the number and the fields are
  // those of the last showing, the fields still spell that number. Its
  // runs, whose steps rest while they would set what is shown again, are
  // told so too.
  struct CounterShown {
    // Below every int, for fields that spell no number known: the one
    // comparison of the number then tells both.
    static constexpr std::int64_t kForgotten = std::numeric_limits<std::int64_t>::min();
    std::array<platform::Text*, 2> fields{};
    std::int64_t number = kForgotten;
  };
  void ShowValue(std::array<platform::Text*, 2>& texts, CounterShown& shown, float value);
  void ShowNumber(std::array<platform::Text*, 2>& texts, int number);
  void ShowZero(std::array<platform::Text*, 2>& texts, std::array<platform::Image*, 2>& badges);
  void ForgetShown(const std::array<platform::Text*, 2>& texts);
  void SetBadges(std::array<platform::Image*, 2>& badges, const platform::Sprite& sprite);

  // A rack stone as the pairs count reads it: the stone it stands for (an
  // okey's value child, else itself) and that stone's place among the texts
  // of stones.
  struct TwinFace {
    Stone* stone;
    const Stone* face;
    bool okey;
    int facePlace;
    // The stone listed before it at its own place, -1 for none.
    int nextAtPlace;
  };
  // The pairs count's working list, kept to spare allocations.
  std::vector<TwinFace> twinFaces_;
  // The evaluation's reading of a rack row, kept to spare allocations.
  RackGroupReading rackGroups_;
  // What the okeys' reading of a group leaves in the fields above, and the
  // colours of the last set an okey completed when one did.
  struct OkeysLeft {
    Stone* okGo1 = nullptr;
    Stone* okGo2 = nullptr;
    bool okSideBySide = false;
    int okCnt = 0;
    int notOkCnt = 0;
    StoneList cntLst1;
    bool tagsFilled = false;
    platform::List<std::string> tagsLst;
  };
  void KeepOkeysLeft(OkeysLeft& left, bool tagsFilled) const;
  void GiveBack(const OkeysLeft& left);
  // A row's stones by face, for the pairs count: how many plain stones show
  // each face, the first to show it, the faces shown, the pairs within the
  // row and the faces its okeys stand for. Not `byFaces` where the row holds
  // a stone of other texts, a face shown thrice, a stone listed twice or an
  // okey whose own texts or whose face an okey could show: the pairs are
  // then read from the whole rack.
  struct RowFaces {
    // Read the first time the pairs of a rack of this row's reading are
    // counted.
    bool read = false;
    bool byFaces = false;
    bool holdsOkeys = false;
    int pairs = 0;
    std::vector<unsigned char> shown;
    // Read only at faces shown.
    std::vector<const Stone*> first;
    std::vector<int> places;
    // Of the okeys standing for a stone of the deck, in the row's order.
    std::vector<int> okeyFaces;
    void Read(const StoneList& row);
  };
  // The okeys' reading and the scoring of one rack row, kept while the row,
  // its slots and the okey's face read the same: a rack mostly changes in
  // one row between two evaluations (a stone drawn onto it or discarded
  // from it), and the groups of a row are read from that row alone.
  struct KeptRow {
    RackFace face;
    int okName1 = 0;
    std::string indicatorTag;
    int points = 0;
    int validGroups = 0;
    // The row held a group, whose okeys' reading is then the last one left.
    bool grouped = false;
    OkeysLeft okeys;
    RowFaces faces;
    // Tells this reading of the row from every other; 0 while none is kept.
    std::uint64_t reading = 0;
  };
  // A row's last two readings: a stone drawn onto the row and discarded
  // again leaves the row as the reading before the draw found it.
  struct KeptReadings {
    std::array<KeptRow, 2> rows;
    // The one read or given back last.
    std::size_t latest = 0;
  };
  // The kept reading of `row` that found it as it reads now, if any.
  KeptRow* KeptReadingOf(KeptReadings& readings, const StoneList& row, const SlotList& slots);
  // Reads and scores the groups of `row`, or gives back `asItReads`, the
  // kept reading that found the row as it stands; the scoring ends at its
  // first failure. Returns the reading that now tells the row, 0 for none.
  template <typename IdentifyAndScore>
  std::uint64_t EvaluateRow(KeptReadings& readings, KeptRow* asItReads, const StoneList& row, const SlotList& slots,
                            const std::exception_ptr& scoringFailed, IdentifyAndScore& identifyAndScore);
  std::array<KeptReadings, 2> keptRows_;
  // The readings of the rows taken so far.
  std::uint64_t rowReadings_ = 0;
  // The readings that told the rows in the last evaluation.
  std::array<std::uint64_t, 2> rowsRead_{};
  // The pairs count of the rack whose rows were read as the readings named:
  // pairs are read from the rows' texts alone.
  struct KeptPairs {
    std::array<std::uint64_t, 2> rows{};
    int tiwinCnt = 0;
    StoneList twinLst;
  };
  // A kept pairs count given back, true, while both rows are read as they
  // were when it was kept; false, and nothing changed, else.
  bool GiveBackKeptPairs();
  // As CountPairs over the upper row's stones, then the lower row's.
  bool CountPairsOfRowFaces(const RowFaces& top, const RowFaces& bottom);
  void KeepPairs();
  // The last two counts, for the racks of the last two readings.
  std::array<KeptPairs, 2> keptPairs_;
  std::size_t latestPairs_ = 0;
  // Counts the okeys' readings that filled `tagsLst` for a set.
  int tagsFills_ = 0;
  // The points, pairs and lay-off counters' last showings.
  std::array<CounterShown, 3> countersShown_{};
  // A counter's value as its runs read and set it.
  template <float (DragAndDrop::*GetValue)() const, void (DragAndDrop::*SetValue)(float)>
  struct CounterValue {
    DragAndDrop* hand;
    float Get() const { return (hand->*GetValue)(); }
    void Set(float value) const { (hand->*SetValue)(value); }
  };
  // The points counter's runs, each over a second, and the pairs and
  // lay-off counters', each over half a second.
  platform::ValueRuns<CounterValue<&DragAndDrop::GetCnt, &DragAndDrop::SetCnt>> pointsRuns_{{this}, 1.0f};
  platform::ValueRuns<CounterValue<&DragAndDrop::GetCnt1, &DragAndDrop::SetCnt1>> pairsRuns_{{this}, 0.5f};
  platform::ValueRuns<CounterValue<&DragAndDrop::GetCnt2, &DragAndDrop::SetCnt2>> layOffRuns_{{this}, 0.5f};
};

}  // namespace okey
