#include "table/player1.h"

#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "platform/core/guard.h"
#include "platform/core/transform.h"
#include "table/per_control.h"
#include "table/put_in_order.h"
#include "table/set_pos.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

// A hand of 22 stones has at most 12 groups, so no cap cuts a layout short.
constexpr int kPasses = 23;
// How far beside the dealer's marker the dealt stones first appear.
constexpr float kDealerOffset = 5.0f;
constexpr float kLayoutDelay = 0.2f;

}  // namespace

void Player1::SetStartPoint(int dealer) {
  if (dealer < 1 || dealer > 4) return;
  const platform::Vector3 marker = The(playerPos[dealer]).transform().position();
  x = marker.x;
  y = marker.y;
  z = marker.z;
  switch (dealer) {
    case 1:
      y -= kDealerOffset;
      break;
    case 2:
      x += kDealerOffset;
      break;
    case 3:
      y += kDealerOffset;
      break;
    default:
      x -= kDealerOffset;
      break;
  }
}

void Player1::StartPlayer1() {
  platform::Guard([&] {
    // The next hand and the redeal ask for a layout twice; should the second
    // call come before the first one's routine has run, the hand list would
    // be split and arranged a second time. One layout of the hand is enough.
    if (layoutPending()) {
      reOrder = false;
      return;
    }
    istaka1.Clear();
    istaka2.Clear();
    newLst.Clear();
    goEmptyCnt = 0;
    cnt = 0;
    okcnt = 0;
    SetStartPoint(The(StartTheGame::startTheGame).distributor);
    StoneList& hand = The(StoneManager::stoneManager).player1istaka;
    if (!reOrder) {
      for (Stone* stone : hand) stone->transform().SetPosition({x, y, z});
    }
    dividIntoColors.DividIntoColorsIt(hand);
    The(PutInOrder::putInOrder).SetPutInOrder();
    layout_ = StartCoroutine(ReOrder(hand));
    reOrder = false;
  });
}

platform::Routine Player1::ReOrder(StoneList& lst) {
  co_await platform::Wait{kLayoutDelay};
  platform::Guard([&] {
    const SetPos::Layout layout(SetPos::setPos);
    okcnt = 0;
    for (const Stone* stone : lst) {
      if (IsOkey(*stone)) ++okcnt;
    }
    SortIntoQueues(lst);
    // Only the okeys are left in the hand list now.
    for (Stone* stone : lst) newLst.Add(stone);
    lst.Clear();
    if (!newLst.Empty()) {
      The(SetPos::setPos).SetIt(newLst);
      newLst.Clear();
    }
    PlaceQueue(istaka1);
    PlaceQueue(istaka2);
  });
}

void Player1::SortIntoQueues(StoneList& lst) {
  for (int pass = 0; pass < kPasses; ++pass) {
    if (lst.Empty() || lst.Count() == okcnt) return;
    // The group's stones and its spacer leave the list in one erase at the
    // end; the okeys among them move up in their order, as each stone taken
    // out from between them would have moved them.
    int okeys = 0;
    int i = 0;
    while (i < lst.Count()) {
      go = lst[i++];
      if (IsOkey(*go)) {
        lst[okeys++] = go;
      } else if (go->tag == kEmpty) {
        break;
      } else {
        newLst.Add(go);
      }
    }
    lst.RemoveRange(okeys, i - okeys);
    StoneList& queue = The(PerControl::perControl).ControlIt(newLst) ? istaka1 : istaka2;
    for (Stone* stone : newLst) queue.Add(stone);
    if (!queue.Empty()) {
      queue.Add(goEmpty[goEmptyCnt]);
      ++goEmptyCnt;
    }
    newLst.Clear();
  }
}

void Player1::PlaceQueue(StoneList& queue) {
  for (int pass = 0; pass < kPasses && !queue.Empty(); ++pass) {
    cnt = 0;
    while (queue[cnt]->tag != kEmpty) ++cnt;
    for (int i = 0; i < cnt; ++i) {
      go = queue[i];
      newLst.Add(go);
    }
    // The group and its spacer leave the queue's front in one erase.
    queue.RemoveRange(0, cnt + 1);
    The(SetPos::setPos).SetIt(newLst);
    newLst.Clear();
  }
}

}  // namespace okey
