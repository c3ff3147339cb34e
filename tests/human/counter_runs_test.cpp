#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hand/start_player.h"
#include "human/evaluation_fixture.h"
#include "platform/core/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace okey::testing {
namespace {

// The points, pairs and lay-off counters beside the rack, each shown twice.
class CounterRunsTest : public CounterFieldsTest {
 protected:
  void Points(int points) {
    hand().perCount = points;
    hand().PerCountCounter();
  }
  void Pairs(int pairs) {
    hand().tiwinCnt = pairs;
    hand().TwinCountCounter();
  }
  void LayOff(int stones) { hand().AddStoneToPerCountCountCounter(stones); }
  // The pairs counter zeroed, as once the human opened in runs.
  void ZeroPairs() {
    StartPlayer::startPlayer->openHandP[1] = true;
    buttons().seriOrTwin = 2;
    hand().TwinCountCounter();
    StartPlayer::startPlayer->openHandP[1] = false;
    buttons().seriOrTwin = 0;
  }
  // The points counter zeroed, as once the human opened in pairs.
  void ZeroPoints() {
    StartPlayer::startPlayer->openHandP[1] = true;
    buttons().seriOrTwin = 1;
    hand().PerCountCounter();
    StartPlayer::startPlayer->openHandP[1] = false;
    buttons().seriOrTwin = 0;
  }
  // Each counter's two fields.
  std::string Fields() {
    std::string line;
    for (const auto* texts : {&hand().perCountTxt, &hand().twinCountTxt, &hand().addStoneToPerCountTxt}) {
      line += (*texts)[0]->text + "/" + (*texts)[1]->text + " ";
    }
    return line;
  }
  // Calls `then` from a tween's completion, within the frame's pass over
  // the tweens, `seconds` from now.
  void InAPass(float seconds, std::function<void()> then) {
    platform::ValueTo([] { return 0.0f; }, [](float) {}, 1.0f, seconds)->OnComplete(std::move(then));
  }

  // The clock, every field with the value behind it, the next tween event,
  // and whether no tween runs.
  std::string Shown() {
    const auto fields = [](const std::array<platform::Text*, 2>& texts, float value) {
      char line[64];
      std::snprintf(line, sizeof line, "%s/%s %.9g", texts[0]->text.c_str(), texts[1]->text.c_str(), value);
      return std::string(line);
    };
    const std::optional<double> next = engine.tweens().NextEndTime();
    char times[80];
    std::snprintf(times, sizeof times, "%.17g next %.17g%s", engine.clock().time(), next ? *next : -1.0,
                  engine.tweens().ActiveCount() == 0 ? " idle" : "");
    return std::string(times) + " | " + fields(hand().perCountTxt, hand().cntFloat) + " | " +
           fields(hand().twinCountTxt, hand().cntFloat1) + " | " +
           fields(hand().addStoneToPerCountTxt, hand().cntFloat2);
  }

  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      shown.push_back(Shown());
    }
  }
  void Frame(double seconds) {
    engine.Frame(seconds);
    shown.push_back(Shown());
  }
  // Fast-forward, each of its frames noted.
  void FastForward(double seconds) {
    const double end = engine.clock().time() + seconds;
    bool first = true;
    runner.RunUntil(
        [&] {
          if (!std::exchange(first, false)) shown.push_back(Shown());
          return engine.clock().time() + 1e-9 >= end;
        },
        seconds + 1.0);
  }

  std::vector<std::string> shown;
};

// Restarted while earlier runs still run, a counter shows on every frame
// what its latest run sets, each run starting from the value shown at its
// first step; every earlier run's end still times a frame. Restarts come
// between frames, several in one frame, from within the frame's pass over
// the tweens (before and after other tweens end), beside a zeroing, over
// frames longer than a run, and after every run was killed.
TEST_F(CounterRunsTest, RestartedCountersShowAndTimeEveryFrameAsTheyDid) {
  Points(120);
  Pairs(3);
  LayOff(2);
  Frames(5);
  Points(40);
  Frames(3);
  Points(90);
  Points(15);
  Pairs(6);
  Frames(2);
  FastForward(0.3);
  InAPass(0.05f, [&] {
    Points(77);
    LayOff(5);
  });
  InAPass(0.1f, [&] { ZeroPairs(); });
  Pairs(1);
  InAPass(0.15f, [&] { ZeroPairs(); });
  FastForward(0.3);
  Pairs(9);
  Frame(0.7);
  InAPass(0.02f, [&] { LayOff(1); });
  Frames(2);
  Frame(0.6);
  InAPass(0.1f, [&] { Points(5); });
  Points(60);
  Frames(10);
  platform::KillAllTweens();
  Frames(2);
  Points(30);
  for (int i = 0; i < 6; ++i) {
    Pairs(i * 3);
    LayOff(6 - i);
    Frames(1);
  }
  FastForward(1.5);
  // Seconds, the next tween event (-1 for none), then each counter's two
  // fields and the value behind them.
  const std::vector<std::string> recorded = {
      "0.016666666666666666 next 0.5 | 3/3 3.96666718 | 0/0 0.196666673 | 0/0 0.131111115",
      "0.033333333333333333 next 0.5 | 7/7 7.86666679 | 0/0 0.386666656 | 0/0 0.25777778",
      "0.050000000000000003 next 0.5 | 11/11 11.7000008 | 0/0 0.569999993 | 0/0 0.379999995",
      "0.066666666666666666 next 0.5 | 15/15 15.4666672 | 0/0 0.746666729 | 0/0 0.49777782",
      "0.083333333333333329 next 0.5 | 19/19 19.166666 | 0/0 0.916666746 | 0/0 0.611111164",
      "0.099999999999999992 next 0.5 | 23/23 23.3685551 | 1/1 1.07999992 | 0/0 0.719999969",
      "0.11666666666666665 next 0.5 | 23/23 23.9275551 | 1/1 1.23666668 | 0/0 0.824444413",
      "0.13333333333333333 next 0.5 | 24/24 24.4769993 | 1/1 1.38666677 | 0/0 0.924444497",
      "0.14999999999999999 next 0.5 | 26/26 26.7628212 | 1/1 1.82303357 | 1/1 1.0200001",
      "0.16666666666666666 next 0.5 | 26/26 26.3674603 | 2/2 2.10613346 | 1/1 1.11111116",
      "0.41666666666666663 next 0.5 | 21/21 21.2480488 | 5/5 5.16063356 | 1/1 1.94444454",
      "0.49999999999999994 next 0.6333333333333333 | 19/19 19.8794937 | 5/5 5.68213367 | 2/2 2",
      "0.51666666666666661 next 0.55000000074505806 | 19/19 19.6260567 | 5/5 5.44480944 | 2/2 2",
      "0.54999999999999993 next 0.60000000149011612 | 19/19 19.1394577 | 4/4 4.85287285 | 2/2 2",
      "0.56666666666666665 next 0.60000000149011612 | 20/20 20.8266182 | 4/4 4.57276011 | 2/2 2.19666672",
      "0.59999999999999998 next 0.6333333333333333 | 24/24 24.5704346 | 4/4 4.04424524 | 2/2 2.56999993",
      "0.6166666666666667 next 0.6333333333333333 | 26/26 26.3939304 | 3/3 3.79584336 | 2/2 2.74666667",
      "0.63333333333333341 next 0.65000000596046448 | 28/28 28.185154 | 3/3 3.55801153 | 2/2 2.91666675",
      "0.65000000000000013 next 1 | 29/29 29.9441013 | 0/0 3.33074999 | 3/3 3.07999992",
      "0.90000000000000013 next 1 | 52/52 52.4554138 | 1/1 1.19026518 | 4/4 4.73000002",
      "1.6000000000000001 next -1 idle | 77/77 77 | 9/9 9 | 5/5 5",
      "1.6166666666666667 next 1.6199999995529653 | 77/77 77 | 9/9 9 | 5/5 5",
      "1.6333333333333333 next 2.1333333333333333 | 77/77 77 | 9/9 9 | 5/5 5",
      "2.2333333333333334 next -1 idle | 77/77 77 | 9/9 9 | 1/1 1",
      "2.25 next 2.3333333348234495 | 76/76 76.4380569 | 9/9 9 | 1/1 1",
      "2.2666666666666666 next 2.3333333348234495 | 75/75 75.8855591 | 9/9 9 | 1/1 1",
      "2.2833333333333332 next 2.3333333348234495 | 75/75 75.3424988 | 9/9 9 | 1/1 1",
      "2.2999999999999998 next 2.3333333348234495 | 74/74 74.8088913 | 9/9 9 | 1/1 1",
      "2.3166666666666664 next 2.3333333348234495 | 74/74 74.2847214 | 9/9 9 | 1/1 1",
      "2.333333333333333 next 3.2333333333333334 | 73/73 73.7699966 | 9/9 9 | 1/1 1",
      "2.3499999999999996 next 3.2333333333333334 | 71/71 71.008194 | 9/9 9 | 1/1 1",
      "2.3666666666666663 next 3.2333333333333334 | 68/68 68.7895966 | 9/9 9 | 1/1 1",
      "2.3833333333333329 next 3.2333333333333334 | 66/66 66.6089172 | 9/9 9 | 1/1 1",
      "2.3999999999999995 next 3.2333333333333334 | 64/64 64.466156 | 9/9 9 | 1/1 1",
      "2.4166666666666661 next -1 idle | 64/64 64.466156 | 9/9 9 | 1/1 1",
      "2.4333333333333327 next -1 idle | 64/64 64.466156 | 9/9 9 | 1/1 1",
      "2.4499999999999993 next 2.9333333333333327 | 63/63 63.3268585 | 8/8 8.40999985 | 1/1 1.32777786",
      "2.4666666666666659 next 2.9333333333333327 | 62/62 62.206707 | 7/7 7.52271128 | 1/1 1.86441982",
      "2.4833333333333325 next 2.9333333333333327 | 61/61 61.1057053 | 7/7 7.13645077 | 2/2 2.20300579",
      "2.4999999999999991 next 2.9333333333333327 | 60/60 60.0238495 | 7/7 7.18664169 | 2/2 2.3690629",
      "2.5166666666666657 next 2.9333333333333327 | 58/58 58.9611435 | 7/7 7.61703014 | 2/2 2.38482809",
      "2.5333333333333323 next 2.9333333333333327 | 57/57 57.9175873 | 8/8 8.37861252 | 2/2 2.26967239",
      "2.7833333333333323 next 2.9333333333333327 | 44/44 44.5619507 | 13/13 13.4568472 | 1/1 1.29590464",
      "2.9333333333333322 next 2.9499999999999993 | 38/38 38.616539 | 14/14 14.8031693 | 1/1 1.03774285",
      "2.9499999999999988 next 2.9666666666666659 | 38/38 38.0516777 | 14/14 14.8740282 | 1/1 1.0241555",
      "2.9666666666666655 next 2.9833333333333325 | 37/37 37.5059586 | 14/14 14.929141 | 1/1 1.01358747",
      "2.9833333333333321 next 2.9999999999999991 | 36/36 36.9793968 | 14/14 14.9685068 | 1/1 1.0060389",
      "2.9999999999999987 next 3.0166666666666657 | 36/36 36.4719772 | 14/14 14.9921265 | 1/1 1.00150979",
      "3.0166666666666653 next 3.4333333333333327 | 35/35 35.9837074 | 15/15 15 | 1/1 1",
      "3.2666666666666653 next 3.4333333333333327 | 30/30 30.9573898 | 15/15 15 | 1/1 1",
      "3.4333333333333318 next -1 idle | 30/30 30 | 15/15 15 | 1/1 1",
      "3.4499999999999984 next -1 idle | 30/30 30 | 15/15 15 | 1/1 1",
      "3.6999999999999984 next -1 idle | 30/30 30 | 15/15 15 | 1/1 1",
      "3.9499999999999984 next -1 idle | 30/30 30 | 15/15 15 | 1/1 1",
      "4.1999999999999984 next -1 idle | 30/30 30 | 15/15 15 | 1/1 1"
  };
  ASSERT_EQ(shown.size(), recorded.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], recorded[i]) << "frame " << i;
  EXPECT_TRUE(NothingFailed());
}

// Run again to the numbers they show, the counters set nothing new until
// their runs end; a counter zeroed or the hand reset meanwhile still shows
// its number again in the next frame, and once the runs have ended it
// stays zero.
TEST_F(CounterRunsTest, CountersRunToTheirNumberShowItOverAZeroingUntilTheirRunsEnd) {
  struct Case {
    const char* writer;
    std::function<void()> write;
    std::string zeroed;
  };
  const std::vector<Case> cases = {
      {"points zeroed", [this] { ZeroPoints(); }, "0/0 3/3 2/2 "},
      {"pairs zeroed", [this] { ZeroPairs(); }, "24/24 0/0 2/2 "},
      {"hand reset", [this] { hand().StartDragAndDrop(); }, "0/0 0/0 0/0 "},
  };
  table().indicatorStone = Stones({"R13"})[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writer);
    const auto runAll = [&] {
      Points(24);
      Pairs(3);
      LayOff(2);
    };
    runAll();
    FastForward(1.1);
    runAll();
    Frames(3);
    c.write();
    EXPECT_EQ(Fields(), c.zeroed);
    Frames(1);
    EXPECT_EQ(Fields(), "24/24 3/3 2/2 ");
    FastForward(1.1);
    c.write();
    Frames(1);
    EXPECT_EQ(Fields(), c.zeroed);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0);
  }
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
