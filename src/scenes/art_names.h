#pragma once

#include <array>

// The names of the pictures that the scenes hand to the game's sprite
// lists; each is a picture of assets/ by the same name.
namespace okey::art_names {

// The avatars: picture i's name begins with i and "_", as the avatar
// buttons and the names page read the avatar number back from it.
inline constexpr std::array<const char*, 16> kAvatars = {
    "0_fox",   "1_owl",   "2_bear",  "3_cat",    "4_rabbit",  "5_penguin",  "6_frog",   "7_lion",
    "8_panda", "9_tiger", "10_dog",  "11_koala", "12_monkey", "13_chick",   "14_raccoon", "15_mouse",
};

}  // namespace okey::art_names
