#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "platform/headless/headless_runner.h"
#include "scenes/table_scene.h"
#include "table/per_control.h"
#include "table/set_discarded1.h"
#include "table/stone_manager.h"
#include "table/stone_manager_reset.h"
#include "table/way_points.h"

namespace okey::testing {

// The real table scene, built headless and started, with failures recorded
// instead of reported. Tests reach the table as the game does, through the
// static instances, or through the accessors below.
class TableTest : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 7;

  TableTest() {
    RegisterTableScene(engine);
    engine.LoadScene(kTableSceneIndex);
    engine.activeScene()->StartPending();
  }

  platform::Scene& scene() { return *engine.activeScene(); }
  StoneManager& table() { return *StoneManager::stoneManager; }
  WayPoints& slots() { return *WayPoints::wayPoints; }
  PerControl& judge() { return *PerControl::perControl; }

  // What the hand flow does before every deal.
  void ResetTable() {
    slots().ResetWayPoints();
    slots().ResetWayRowPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
  }

  // Frames of 1/60 s, as the game would run.
  void Step(int frames = 1) { runner.Step(frames); }

  bool NothingFailed() const { return errors.reports.empty(); }

  platform::RecordingErrorSink errors;

 private:
  platform::ScopedErrorSink sinkScope{errors};

 protected:
  platform::Engine engine{kSeed};
  platform::HeadlessRunner runner{engine};
};

}  // namespace okey::testing
