/*
 * Sorts a drop point into a zone by a chain of rectangles, some fixed and some measured from the
 * rack and spots; the first match wins, so the order of the tests settles overlaps.
 */
#include "human/drop_zones.h"

#include <cmath>

namespace okey {
namespace {

bool TableBand(float y) { return 1.0f < y && y < 11.0f; }

// Edges are excluded: around a spot at x 9, whole x from 8 to 10 fit.
bool AroundSpot(float x, float y, const platform::Vector3& spot, float below) {
  return spot.x - 2.0f < x && x < spot.x + 2.0f && spot.y - below < y && y < spot.y + 1.0f;
}

}  // namespace

float RoundHalfEven(float v) {
  // The default rounding mode of the floating-point unit is to nearest, ties
  // to even; nearbyint honours it.
  return std::nearbyint(v);
}

DropZone FindDropZone(float x, float y, const DropSpots& s) {
  if (-8.0f < x && x < -2.5f && TableBand(y)) return DropZone::LeftMeld;
  // The only whole x in here is -2, so a stone at -2.5, rounded to -2, joins the pairs, not the
  // melds.
  if (-2.4f < x && x < -1.0f && TableBand(y)) return DropZone::LeftPair;
  if (1.0f < x && x < 2.9f && TableBand(y)) return DropZone::RightPair;
  if (3.0f < x && x < 8.0f && TableBand(y)) return DropZone::RightMeld;
  if (s.topPosLeftX <= x && x <= s.topPosRightX && s.topPosY - 0.2f < y && y < s.topPosY + 1.0f) {
    return DropZone::TopRow;
  }
  // No lower edge: between the end slots, any y under the top row's band counts.
  if (s.bottomPosLeftX <= x && x <= s.bottomPosRightX && y < s.topPosY - 0.2f) return DropZone::BottomRow;
  if (AroundSpot(x, y, s.ownDiscard, 1.0f)) return DropZone::OwnDiscard;
  if (AroundSpot(x, y, s.leftDiscard, 1.0f)) return DropZone::LeftDiscard;
  if (AroundSpot(x, y, s.indicator, 2.0f)) return DropZone::Indicator;
  return DropZone::None;
}

}  // namespace okey
