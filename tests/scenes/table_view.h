#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/vector.h"
#include "scenes/table_layout.h"

namespace okey::testing {

// The table as the camera sees it: the perspective of the scene's camera
// (facing +z, no rotation) in double precision, the drop dispatch of the
// human's input, and the shifts of the open-meld grid.
struct Ndc {
  double x, y, depth;
};

struct View {
  double cx, cy, cz, tanHalf, aspect;

  View(const platform::Vector3& camera, double fieldOfView, double aspectRatio)
      : cx(camera.x),
        cy(camera.y),
        cz(camera.z),
        tanHalf(std::tan(fieldOfView * std::numbers::pi / 360.0)),
        aspect(aspectRatio) {}

  Ndc Project(const platform::Vector3& p) const {
    const double d = p.z - cz;
    return {(p.x - cx) / (d * tanHalf * aspect), (p.y - cy) / (d * tanHalf), d};
  }
  // The world point at depth `depth` in front of the camera under these NDC.
  platform::Vector3 AtDepth(double nx, double ny, double depth) const {
    return {static_cast<float>(cx + nx * depth * tanHalf * aspect), static_cast<float>(cy + ny * depth * tanHalf),
            static_cast<float>(cz + depth)};
  }
  // Where a stone held at world z `z` must be to cover `p` on screen.
  platform::Vector3 Reproject(const platform::Vector3& p, double z) const {
    const Ndc n = Project(p);
    return AtDepth(n.x, n.y, z - cz);
  }
  bool InView(const platform::Vector3& p) const {
    const Ndc n = Project(p);
    return n.depth > 0 && std::abs(n.x) <= 1.0 && std::abs(n.y) <= 1.0;
  }
};

// The camera pulls back in steps of 0.1, in single precision, until the
// left-edge marker is in view.
inline View PulledBackView(double aspect) {
  platform::Vector3 camera = layout::kCameraStart;
  for (;;) {
    View view(camera, layout::kCameraFieldOfView, aspect);
    if (view.InView(layout::kLeftEdgeMarker) || camera.z < -15.0f) return view;
    camera.z = camera.z - 0.1f;
  }
}

enum class Zone {
  MeldLeft,
  PairLeft,
  PairRight,
  MeldRight,
  RackTop,
  RackBottom,
  OwnDiscard,
  LeftDiscard,
  Indicator,
  None
};

inline double Round(double v) { return std::nearbyint(v); }  // halves to even

// The human's drop dispatch: the first zone whose tests pass, on Round(x).
inline Zone DropZone(double x, double y) {
  const double lx = Round(x);
  const bool tableY = 1 < y && y < 11;
  if (-8 < lx && lx < -2.5 && tableY) return Zone::MeldLeft;
  if (-2.4 < lx && lx < -1 && tableY) return Zone::PairLeft;
  if (1 < lx && lx < 2.9 && tableY) return Zone::PairRight;
  if (3 < lx && lx < 8 && tableY) return Zone::MeldRight;
  const double top = layout::kRackTopY;
  const double first = layout::kRackFirstX;
  const double last = layout::kRackLastX;
  if (first <= lx && lx <= last && top - 0.2 < y && y < top + 1) return Zone::RackTop;
  if (first <= lx && lx <= last && y < top - 0.2) return Zone::RackBottom;
  const auto near = [&](const platform::Vector3& s, double below, double above) {
    return s.x - 2 < lx && lx < s.x + 2 && s.y - below < y && y < s.y + above;
  };
  if (near(layout::kDiscardP1, 1, 1)) return Zone::OwnDiscard;
  if (near(layout::kDiscardP4, 1, 1)) return Zone::LeftDiscard;
  if (near(layout::kIndicator, 2, 1)) return Zone::Indicator;
  return Zone::None;
}

// The lay-off preview's zone on the raw x: it must agree with the drop, or
// the drop acts on a stale preview.
inline Zone PreviewZone(double x, double y) {
  if (!(1 < y && y < 11)) return Zone::None;
  if (-8 < x && x < -2.5) return Zone::MeldLeft;
  if (-2.4 < x && x < -1) return Zone::PairLeft;
  if (1 < x && x < 2.9) return Zone::PairRight;
  if (3 < x && x < 8) return Zone::MeldRight;
  return Zone::None;
}

inline bool SameForPreview(Zone drop, Zone preview) {
  const bool dropPair = drop == Zone::PairLeft || drop == Zone::PairRight;
  const bool previewPair = preview == Zone::PairLeft || preview == Zone::PairRight;
  return drop == preview || (dropPair && previewPair);
}

// Drop and preview both take the stone to `want`.
inline bool ReachesZone(Zone want, double x, double y) {
  return DropZone(x, y) == want && SameForPreview(want, PreviewZone(x, y));
}

// A hand fills extension slots lowest first, alternating left and right:
// after k of them the left side has shifted ceil(k/2) times, the right
// floor(k/2).
struct Shifts {
  int left, right;
};
inline constexpr Shifts kReachableShifts[] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3},
                                              {4, 3}, {4, 4}, {5, 4}, {5, 5}, {6, 5}, {6, 6}};

inline platform::Vector3 Shifted(const platform::Vector3& p, const platform::Vector3& step, int times) {
  const float n = static_cast<float>(times);
  return {p.x + step.x * n, p.y + step.y * n, p.z + step.z * n};
}

// A stone lifted off the rack is 0.4 nearer the camera.
inline constexpr double kLift = 0.4;
inline constexpr double kRowBand = 0.95;

// The finger's NDC y that lifts the row pointer to `pointerY`: the pointer
// takes the finger's world y at the right pointer's depth plus its rest y.
inline double FingerForPointer(const View& view, double pointerY, int rightShifts) {
  const double depth = Shifted(layout::kRightPointerRest, layout::kRightPointerShift, rightShifts).z - view.cz;
  return (pointerY - layout::kRightPointerRest.y - view.cy) / (depth * view.tanHalf);
}

// A w x h quad facing the camera, in NDC.
struct Rect {
  double x0, y0, x1, y1;
  Rect Union(const Rect& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  // > 0: apart by that much along the more separated axis; <= 0 overlap.
  double Gap(const Rect& o) const { return std::max(std::max(x0 - o.x1, o.x0 - x1), std::max(y0 - o.y1, o.y0 - y1)); }
  bool Inside() const { return x0 >= -1 && x1 <= 1 && y0 >= -1 && y1 <= 1; }
};

inline Rect ScreenRect(const View& view, const platform::Vector3& c, double w, double h) {
  const platform::Vector3 lo{static_cast<float>(c.x - w / 2), static_cast<float>(c.y - h / 2), c.z};
  const platform::Vector3 hi{static_cast<float>(c.x + w / 2), static_cast<float>(c.y + h / 2), c.z};
  const Ndc a = view.Project(lo);
  const Ndc b = view.Project(hi);
  return {a.x, a.y, b.x, b.y};
}

}  // namespace okey::testing
