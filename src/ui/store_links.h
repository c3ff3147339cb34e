#pragma once

#include <array>
#include <string>
#include <string_view>

namespace okey {

// The privacy-policy and terms pages on the game's site.
std::string PrivacyPolicyUrl();
std::string TermsUrl();
// The store's web page of this game: what a share hands on.
std::string GameStoreWebLink();
// A store page as the platform's URL opener takes it.
std::string MarketLink(std::string_view storeId);

// The maker's other games, in the order of the other-games panel's rows;
// row 3 is the maker's own page, known by the bare prefix.
struct OtherGame {
  std::string_view object;
  std::string_view title;
  std::string_view storeId;
};
inline constexpr std::array<OtherGame, 6> kOtherGames = {{
    {"rivolka", "Rivolka", "com.tezvora.rivolka"},
    {"sendrup", "Sendrup", "com.tezvora.sendrup"},
    {"okey", "Okey", "com.tezvora"},
    {"palmisk", "Palmisk", "com.tezvora.palmisk"},
    {"gornavel", "Gornavel", "com.tezvora.gornavel"},
    {"tremvik", "Tremvik", "com.tezvora.tremvik"},
}};
inline constexpr int kOtherGameRows = static_cast<int>(kOtherGames.size());

// The store id of a "market://details?id=...&pli=1" link, or empty for any
// other link.
std::string StoreIdOfMarketLink(std::string_view url);

}  // namespace okey
