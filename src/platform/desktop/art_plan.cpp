/*
 * Turns a list of picture requests into a JSON array on disk and back. Both directions pass each
 * request through the same range check but treat a refusal differently: reading gives up the whole
 * list at the first bad entry, while writing leaves that entry out and goes on.
 */
#include "platform/desktop/art_plan.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace platform::desktop {
namespace {

// More than a first view draws, and what a damaged file may ask for at most.
constexpr std::size_t kMostPictures = 256;
constexpr int kLargestSide = 8192;
constexpr std::size_t kLongestText = 64;

using nlohmann::json;

json ToJson(const ArtRequest& r) {
  // exactSize is not written; the reader sets it to true for each entry.
  return {{"art", r.art},
          {"text", r.text},
          {"textColour", {r.textColour.r, r.textColour.g, r.textColour.b, r.textColour.a}},
          {"mark", r.mark},
          {"width", r.width},
          {"height", r.height},
          {"corner", r.corner},
          {"opaque", r.opaque},
          {"shadow", r.shadow}};
}

template <class T>
T Field(const json& entry, const char* name) {
  // A missing name or a value of the wrong type throws a json::exception, which ReadArtPlan
  // catches and turns into an empty list.
  return entry.at(name).get<T>();
}

bool Sensible(const ArtRequest& r) {
  // A side of 0 is refused, while a corner of 0 passes, as it means the picture is no frame.
  const auto side = [](int pixels) { return pixels > 0 && pixels <= kLargestSide; };
  // The library itself takes only plain picture names.
  return side(r.width) && side(r.height) && r.corner >= 0 && r.corner <= kLargestSide &&
         r.text.size() <= kLongestText && !r.art.empty();
}

}  // namespace

std::vector<ArtRequest> ReadArtPlan(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {};
  // With exceptions off, text that does not parse gives a discarded value, which is no array and
  // so fails the next test.
  const json plan = json::parse(in, nullptr, false);
  if (!plan.is_array() || plan.size() > kMostPictures) return {};
  std::vector<ArtRequest> requests;
  try {
    for (const json& entry : plan) {
      ArtRequest r;
      r.art = Field<std::string>(entry, "art");
      r.text = Field<std::string>(entry, "text");
      const auto colour = Field<std::vector<std::uint8_t>>(entry, "textColour");
      if (colour.size() != 4) return {};
      r.textColour = {colour[0], colour[1], colour[2], colour[3]};
      r.mark = Field<std::string>(entry, "mark");
      r.width = Field<int>(entry, "width");
      r.height = Field<int>(entry, "height");
      r.corner = Field<int>(entry, "corner");
      r.opaque = Field<bool>(entry, "opaque");
      r.shadow = Field<bool>(entry, "shadow");
      // As kept: the size as drawn.
      r.exactSize = true;
      if (!Sensible(r)) return {};
      requests.push_back(std::move(r));
    }
  } catch (const json::exception&) {
    return {};
  }
  return requests;
}

bool WriteArtPlan(const std::filesystem::path& file, const std::vector<ArtRequest>& requests) {
  json plan = json::array();
  for (const ArtRequest& request : requests) {
    // Counts the pictures kept, not the requests seen, so refused ones take up no room.
    if (plan.size() == kMostPictures) break;
    if (Sensible(request)) plan.push_back(ToJson(request));
  }
  std::filesystem::path aside = file;
  aside += ".part";
  {
    // The block closes the stream before the rename. A failed write returns early and leaves the
    // previous file untouched.
    std::ofstream out(aside);
    out << plan.dump() << '\n';
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(aside, file, error);
  return !error;
}

}  // namespace platform::desktop
