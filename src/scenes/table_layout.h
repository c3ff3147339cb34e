#pragma once

#include "platform/core/vector.h"

// Where everything of the table scene stands. World units; the camera has no
// rotation and faces +z, so a smaller z is nearer. The table plane is z 0:
// the game writes z 0 / 0.2 / 0.3 / -0.2 for the pile, discards and hidden
// stones, so everything flat on the table lives there.
namespace okey::layout {

using platform::Vector3;

// Symmetric about x 0; the rack 9.6 in front of the lens, so a 0.4 lift
// moves the outer slots by under half a slot. 73 degrees is the narrowest
// view at which the 4:3 pull-back keeps the pairs inside their drop zones.
inline constexpr Vector3 kCameraStart{0.0f, 3.8f, -9.9f};
inline constexpr float kCameraFieldOfView = 73.0f;
inline constexpr float kCameraNear = 0.3f;
inline constexpr float kCameraFar = 100.0f;
// The outer edge of the pressed left sort button: the leftmost thing that
// must stay in view, so the camera pulls back until it is.
inline constexpr Vector3 kLeftEdgeMarker{-11.96f, 0.5f, -0.4f};

// Rack slots at whole x, exact in float: the layout finds them by equality
// with a cursor stepping by 1.0. 19 slots, the most a row may hold.
inline constexpr int kRackFirstX = -9;
inline constexpr int kRackLastX = 9;
inline constexpr int kRackSlots = kRackLastX - kRackFirstX + 1;
inline constexpr float kRackZ = -0.3f;
// Upper row y + 1 = 0.5 keeps its drop zone clear of the table zones (y > 1).
inline constexpr float kRackTopY = -0.5f;
// A stone height plus a gap below; its zone is everything under y -0.7.
inline constexpr float kRackBottomY = -1.9f;

// Stones: 0.9 x 1.2 leaves 0.1 between slots 1.0 apart.
inline constexpr float kStoneWidth = 0.9f;
inline constexpr float kStoneHeight = 1.2f;
inline constexpr float kStoneThickness = 0.2f;

// Table rows: 13 slots 1.0 apart, at the row pointers' depth so the pointer
// stays level with the row it selects.
inline constexpr int kRowSlots = 13;
inline constexpr float kRowZ = 12.0f;
// Slot 0 clears the left pointer at x -19; slot 12 projects clear of the
// left pair zone.
inline constexpr float kLeftRowX = -18.25f;
// Slot 12 (x 18.25) clears the right pointer at x 19.
inline constexpr float kRightRowX = 6.25f;
// Rows of a side in search order step down by 2.0 > 2 x 0.95 (the row
// band), so bands never meet; each extension row comes into the drop
// zones' 1 < y < 11 by the time its side has shifted far enough to use it.
inline constexpr float kFirstRowY = 16.0f;
inline constexpr float kRowStepY = 2.0f;
// A row plate sits at the row's middle slot and covers all 13.
inline constexpr float kRowPlateWidth = 13.5f;
inline constexpr float kRowPlateHeight = 1.5f;

// Pair columns: both slots stay in their pair zone on every screen shape
// and after six shifts.
inline constexpr float kLeftPairX = -4.77f;
inline constexpr float kRightPairX = 3.77f;
inline constexpr float kFirstPairY = 16.0f;
inline constexpr float kPairStepY = 1.6f;
inline constexpr float kPairZ = 12.0f;
// A 10-unit plane, 2.4 x 1.5 at its start scale (0.24, 1, 0.15): one pair,
// 0.1 between plates.
inline constexpr float kColumnPlateMesh = 10.0f;
inline constexpr float kColumnPlateHeight = 1.5f;
inline constexpr Vector3 kColumnPlateScale{0.24f, 1.0f, 0.15f};

// Discard spots on the table plane. The own spot's zone (whole x 10..12) is
// outside the rack and below every row band; seat 4's mirrors it; seats 2
// and 3 sit in the top corners and take no drops.
inline constexpr Vector3 kDiscardP1{11.0f, -1.0f, 0.0f};
inline constexpr Vector3 kDiscardP2{10.5f, 9.0f, 0.0f};
inline constexpr Vector3 kDiscardP3{-10.5f, 9.0f, 0.0f};
inline constexpr Vector3 kDiscardP4{-11.0f, -1.0f, 0.0f};
// The indicator's zone (whole x -1..1) uses exactly the x no table zone uses.
inline constexpr Vector3 kIndicator{0.0f, 6.0f, 0.0f};
// Below the indicator zone: a pile stone let go on the pile meets no zone.
inline constexpr Vector3 kPile{0.0f, 3.0f, 0.0f};

// Take covers in front of the stones they guard, over no rack stone or
// button; 1.5 x 1.4 stones.
inline constexpr Vector3 kPileCover{0.0f, 3.0f, -0.4f};
inline constexpr Vector3 kLeftDiscardCover{-11.0f, -1.0f, -0.2f};
inline constexpr float kCoverWidth = 1.35f;
inline constexpr float kCoverHeight = 1.68f;
inline constexpr float kCoverThickness = 0.1f;

// Seat markers; the deal's start points 5 units out land just off screen.
// The table's surface, behind the deepest row.
inline constexpr Vector3 kBackground{0.0f, 3.8f, 40.0f};
inline constexpr float kBackgroundWidth = 200.0f;
inline constexpr float kBackgroundHeight = 90.0f;

inline constexpr Vector3 kPlayer1Pos{0.0f, -4.5f, 0.0f};
inline constexpr Vector3 kPlayer2Pos{14.0f, 5.0f, 0.0f};
inline constexpr Vector3 kPlayer3Pos{0.0f, 11.5f, 0.0f};
inline constexpr Vector3 kPlayer4Pos{-14.0f, 5.0f, 0.0f};

// The human's row pointers rest just outside the rows' outer slots; the
// side shifts these steps per extension meld.
inline constexpr Vector3 kLeftPointerRest{-19.0f, 2.5f, 12.0f};
inline constexpr Vector3 kRightPointerRest{19.0f, 2.5f, 12.0f};
inline constexpr Vector3 kLeftPointerShift{-3.2f, 0.0f, 4.0f};
inline constexpr Vector3 kRightPointerShift{3.2f, 0.0f, 4.0f};

// The side shifts of the open-meld grid, per first use of a slot 13..24.
inline constexpr Vector3 kLeftRowShift{-3.0f, 1.5f, 4.0f};
inline constexpr Vector3 kRightRowShift{3.0f, 1.5f, 4.0f};
inline constexpr Vector3 kLeftPairShift{-0.8f, 1.5f, 4.0f};
inline constexpr Vector3 kRightPairShift{0.8f, 1.5f, 4.0f};
inline constexpr int kMaxShifts = 6;

// Spacers close groups while the rack is arranged; a layout takes at most
// 12, and the reorder buttons lay out again within a hand.
inline constexpr int kSpacerPool = 60;

}  // namespace okey::layout
