#include "computer/kept_reading.h"

#include <string_view>

namespace okey {
namespace {

constexpr int kOkeyPlace = 4;

// The colours a stone's tag may hold, by their place in this list; -1 for
// any other tag.
int ColourPlace(std::string_view tag) {
  if (tag == std::string_view(kRed)) return 0;
  if (tag == std::string_view(kYellow)) return 1;
  if (tag == std::string_view(kBlue)) return 2;
  if (tag == std::string_view(kBlack)) return 3;
  if (tag == std::string_view(kOk)) return kOkeyPlace;
  return -1;
}

// Each comparison is with a text of known length, which takes no call.
inline bool HasColour(std::string_view tag, int place) {
  switch (place) {
    case 0:
      return tag == std::string_view(kRed);
    case 1:
      return tag == std::string_view(kYellow);
    case 2:
      return tag == std::string_view(kBlue);
    case 3:
      return tag == std::string_view(kBlack);
    case kOkeyPlace:
      return tag == std::string_view(kOk);
    default:
      return false;
  }
}

// The value child of an okey, or none; unlike ValueChild it never fails.
const Stone* ValueOf(Stone& okey) {
  if (okey.transform().childCount() < 1) return nullptr;
  return &ValueChild(okey);
}

}  // namespace

bool MeldFace::Read(Stone& stone, StoneFace& face) {
  const std::optional<int> number = stone.name.number();
  face.colour = ColourPlace(stone.tag);
  if (!number || face.colour < 0) return false;
  face.stone = &stone;
  face.number = *number;
  if (!IsOkey(stone)) return true;
  const Stone* value = ValueOf(stone);
  if (value == nullptr) return false;
  const std::optional<int> valueNumber = value->name.number();
  face.valueColour = ColourPlace(value->tag);
  if (!valueNumber || face.valueColour < 0) return false;
  face.valueNumber = *valueNumber;
  return true;
}

bool MeldFace::SameFace(Stone& stone, const StoneFace& face) {
  if (&stone != face.stone || stone.name.number() != face.number || !HasColour(stone.tag, face.colour)) return false;
  if (face.colour != kOkeyPlace) return true;
  const Stone* value = ValueOf(stone);
  return value != nullptr && value->name.number() == face.valueNumber && HasColour(value->tag, face.valueColour);
}

bool MeldFace::Same(const StoneList& meld) const {
  if (&meld != meld_ || static_cast<std::size_t>(meld.Count()) != faces_.size()) return false;
  auto face = faces_.begin();
  for (Stone* stone : meld) {
    if (!SameFace(*stone, *face)) return false;
    ++face;
  }
  return true;
}

bool MeldFace::Take(const StoneList& meld) {
  meld_ = nullptr;
  faces_.resize(static_cast<std::size_t>(meld.Count()));
  bool plain = false;
  auto face = faces_.begin();
  for (Stone* stone : meld) {
    if (!Read(*stone, *face)) return false;
    plain = plain || !IsOkey(*stone);
    ++face;
  }
  if (!plain) return false;
  meld_ = &meld;
  return true;
}

}  // namespace okey
