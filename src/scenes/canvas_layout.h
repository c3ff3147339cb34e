#pragma once

#include <array>

#include "scenes/scene_parts.h"

// Where scene 2's 2D elements sit on the 1920 x 1080 reference canvas.
// At 16:9 the table leaves four places free (see table_layout.h): a strip
// of about 60 px below the rack, the column between the two row sides
// above the indicator, and the two sides outside the rows (x beyond
// +-634) between the top discard spots (y 332..437) and the lower ones
// (y -297..-424). Seat elements hang from their own screen edge, so wider
// or narrower screens keep them off the table.
namespace okey::canvas_layout {

inline constexpr platform::Vector2 kBottom{0.5f, 0.0f};
inline constexpr platform::Vector2 kTop{0.5f, 1.0f};
inline constexpr platform::Vector2 kLeft{0.0f, 0.5f};
inline constexpr platform::Vector2 kRight{1.0f, 0.5f};
inline constexpr platform::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr platform::Vector2 kTopRight{1.0f, 1.0f};

// Seat N's name plate, index N - 1: the human below the rack, seat 2 on
// the right, seat 3 at the top, seat 4 on the left. The seat's score sits
// beside its plate on a coloured plate of the table's own (a 2D plate
// would hide it): right of the top and bottom plates, which it centres
// with, and below the side plates, which stay narrow enough for the strip
// that a 4:3 screen leaves outside the rows.
inline constexpr std::array<UiBox, 4> kSeatPlate = {{
    {{-43.0f, 27.0f}, {300.0f, 46.0f}, kBottom},
    {{-92.0f, 200.0f}, {160.0f, 56.0f}, kRight},
    {{-43.0f, -40.0f}, {300.0f, 56.0f}, kTop},
    {{92.0f, 200.0f}, {160.0f, 56.0f}, kLeft},
}};
inline constexpr std::array<bool, 4> kScoreBelowPlate = {false, true, false, true};
inline constexpr float kScoreBelowHeight = 40.0f;
// The avatar at the plate's left end, the name beside it.
inline constexpr float kPlatePadding = 6.0f;
inline constexpr float kScoreWidth = 80.0f;
inline constexpr int kNameFontSize = 24;
inline constexpr int kScoreFontSize = 28;

// Between the row sides: the pot above the indicator, the pile's count
// between the pile and the indicator (the table stays bare between the
// pile and the rack).
inline constexpr UiBox kPot{{0.0f, 340.0f}, {220.0f, 56.0f}};
inline constexpr UiBox kPileCount{{0.0f, 60.0f}, {96.0f, 40.0f}};
// The top corners, above the top discard spots.
inline constexpr UiBox kHandCount{{150.0f, -50.0f}, {240.0f, 56.0f}, kTopLeft};
inline constexpr UiBox kGold{{-150.0f, -50.0f}, {240.0f, 56.0f}, kTopRight};
inline constexpr int kCounterFontSize = 30;

// The toast slides down to an anchored (0, 200): hung from 70 % of the
// height, it then lies just below seat 3's plate on 4:3 to 16:9 windows,
// over the top rows, which are empty when the refund message shows.
inline constexpr UiBox kToastResting{{0.0f, 700.0f}, {1200.0f, 88.0f}, {0.5f, 0.70f}};
inline constexpr int kToastFontSize = 32;

// Right of the rows, between seat 2's plate and the 3D buttons beside the
// rack's right end: the take-back button's face bobs 100 to 70 px below
// this point.
inline constexpr UiBox kTakeBack{{-92.0f, 130.0f}, {160.0f, 64.0f}, kRight};
inline constexpr platform::Vector2 kTakeBackFace{120.0f, 56.0f};

// The bet panel: a column per game mode (its toggle on top, its three bets
// below, rows 100 px apart as the bet highlight expects), the purse and the
// two titles above and the play button below.
inline constexpr UiBox kBetPanel{{0.0f, 0.0f}, {960.0f, 760.0f}};
inline constexpr UiBox kBetPurse{{0.0f, 325.0f}, {400.0f, 50.0f}};
inline constexpr UiBox kBetDailyGoldButton{{250.0f, 325.0f}, {64.0f, 56.0f}};
inline constexpr UiBox kModeTitle{{0.0f, 265.0f}, {900.0f, 46.0f}};
inline constexpr float kBetColumnStep = 300.0f;
inline constexpr UiBox kModeToggle{{0.0f, 200.0f}, {260.0f, 64.0f}};
inline constexpr UiBox kBetTitle{{0.0f, 130.0f}, {900.0f, 46.0f}};
inline constexpr UiBox kBetGroup{{0.0f, -60.0f}, {260.0f, 300.0f}};
inline constexpr platform::Vector2 kBetToggleSize{240.0f, 80.0f};
inline constexpr platform::Vector2 kBetHighlightSize{264.0f, 96.0f};
inline constexpr UiBox kPlayButton{{0.0f, -295.0f}, {260.0f, 84.0f}};

// The table's own controls, in the top corners beside the counters: back
// to the bet panel on the left, the daily gold on the right.
inline constexpr UiBox kNewGameButton{{310.0f, -50.0f}, {64.0f, 56.0f}, kTopLeft};
inline constexpr UiBox kDailyGoldButton{{-310.0f, -50.0f}, {64.0f, 56.0f}, kTopRight};

// The daily gold: the purse on top, a card per day (title, amount, claim
// button), the bonus badge beside the purse.
inline constexpr UiBox kDailyGoldPanel{{0.0f, 0.0f}, {1640.0f, 660.0f}};
inline constexpr UiBox kDailyGoldPurse{{0.0f, 245.0f}, {400.0f, 70.0f}};
inline constexpr UiBox kDailyGoldBonus{{400.0f, 245.0f}, {260.0f, 70.0f}};
inline constexpr float kDayCardStep = 226.0f;
inline constexpr UiBox kDayCard{{0.0f, -50.0f}, {206.0f, 420.0f}};
inline constexpr UiBox kDayTitle{{0.0f, 150.0f}, {190.0f, 60.0f}};
inline constexpr UiBox kDayAmount{{0.0f, 40.0f}, {190.0f, 80.0f}};
inline constexpr UiBox kDayClaim{{0.0f, -130.0f}, {180.0f, 76.0f}};

// A panel's close control in its plate's top right corner, from the
// plate's size.
inline constexpr platform::Vector2 kCloseSize{64.0f, 64.0f};
inline constexpr UiBox CloseBox(platform::Vector2 plate) {
  return {{plate.x / 2 - 48.0f, plate.y / 2 - 48.0f}, kCloseSize};
}

// Centred panels.
inline constexpr UiBox kFinishPanel{{0.0f, 0.0f}, {1400.0f, 800.0f}};
inline constexpr UiBox kWinPanel{{0.0f, 0.0f}, {800.0f, 560.0f}};
inline constexpr UiBox kOfferPanel{{0.0f, 0.0f}, {960.0f, 480.0f}};
inline constexpr UiBox kSmallPanel{{0.0f, 0.0f}, {700.0f, 360.0f}};
inline constexpr UiBox kQuestionPanel{{0.0f, 0.0f}, {1040.0f, 440.0f}};
inline constexpr UiBox kSettingsPanel{{0.0f, 0.0f}, {1600.0f, 900.0f}};

}  // namespace okey::canvas_layout
