/*
 * Reads avatar numbers, from a sprite's name or from a seat's stored choice, the latter checked
 * against the sprite list's length.
 */
#include "ui/avatars.h"

#include "hand/match_keys.h"
#include "hand/scene_instance.h"
#include "platform/core/parse.h"
#include "platform/store/player_prefs.h"
#include "ui/button_control.h"

namespace okey {

int AvatarNumberOf(const platform::Sprite& sprite) {
  // Without "_", find gives npos and substr keeps the whole name; "12_a" gives 12.
  return platform::ParseInt(sprite.name.substr(0, sprite.name.find('_')));
}

int StoredAvatarOfSeat(int seat) {
  const int stored = platform::PlayerPrefs::GetInt(KeysOfSeat(seat).avatar);
  const int count = The(ButtonControl::buttonControl).spLst.Count();
  return stored >= 0 && stored < count ? stored : 0;
}

}  // namespace okey
