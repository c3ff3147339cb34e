#pragma once

#include "platform/ui/image.h"

namespace okey {

// The avatar number a sprite stands for: its name up to the first "_" (the
// whole name without one), read as a decimal integer; throws otherwise.
int AvatarNumberOf(const platform::Sprite& sprite);

// The avatar that seat 1 to 4 shows by its stored number. A number outside
// the avatar lists (a store written by a build with more avatars, or
// edited) shows avatar 0, as a missing key does, instead of failing every
// time the table, the names page or the statistics page is drawn.
int StoredAvatarOfSeat(int seat);

}  // namespace okey
