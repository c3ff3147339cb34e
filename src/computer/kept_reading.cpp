#include "computer/kept_reading.h"

#include <string_view>

namespace okey {
namespace {

// A stone's colour, or "Ok" for an okey.
bool IsColour(std::string_view tag) {
  return tag == std::string_view(kRed) || tag == std::string_view(kYellow) || tag == std::string_view(kBlue) ||
         tag == std::string_view(kBlack) || tag == std::string_view(kOk);
}

bool ShowsNumberAndColour(const Stone& stone) { return stone.name.number() && IsColour(stone.tag); }

}  // namespace

bool MeldFace::Reads(const Stone& stone) {
  if (!ShowsNumberAndColour(stone)) return false;
  if (!IsOkey(stone)) return true;
  return stone.transform().childCount() >= 1 && ShowsNumberAndColour(stone.transform().GetChild(0).gameObject());
}

bool MeldFace::Take(const StoneList& meld) {
  meld_ = nullptr;
  // A meld of okeys alone is read by no plain stone.
  if (!stones_.Take(meld, Reads) || stones_.okeys() == static_cast<std::size_t>(meld.Count())) return false;
  meld_ = &meld;
  return true;
}

}  // namespace okey
