#include "hand/lock_out.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/engine.h"

namespace okey::testing {
namespace {

bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Counting on its own, the lock-out reads at every frame as one the buttons
// count frame by frame, from any value it may be set to: on the tenths,
// between them, past the end, far below zero, or no number.
TEST(LockOutCountTest, OnItsOwnReadsAsCountedFrameByFrame) {
  const float starts[] = {0.0f,   0.1f,       4.0f,       9.9f,       9.96f,
                          9.99f,  10.0f,      10.3f,      -3.3f,      -0.04f,
                          3.14159f, -104857.5f, -2.0e6f, std::numeric_limits<float>::quiet_NaN()};
  for (const float start : starts) {
    SCOPED_TRACE(start);
    platform::Engine engine;
    engine.Frame(1.0 / 60.0);
    LockOut byFrame = start;
    LockOut onItsOwn = start;
    onItsOwn.CountOnItsOwn();
    for (int frame = 1; frame <= 130; ++frame) {
      engine.Frame(1.0 / 60.0);
      byFrame.CountFrame();
      const float counted = byFrame;
      const float read = onItsOwn;
      ASSERT_TRUE(Same(read, counted)) << read << " against " << counted << " at frame " << frame;
    }
    // Taken back within a frame, it holds the frames before it; the
    // buttons count this one.
    engine.Frame(1.0 / 60.0);
    onItsOwn.TakeBack();
    EXPECT_FALSE(onItsOwn.countsOnItsOwn());
    const float held = onItsOwn;
    const float counted = byFrame;
    EXPECT_TRUE(Same(held, counted)) << held << " against " << counted;
  }
}

}  // namespace
}  // namespace okey::testing
