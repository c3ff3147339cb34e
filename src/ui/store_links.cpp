/*
 * Builds the game's web and market links as strings, and takes the store id back out of a market
 * link by undoing the same prefix.
 */
#include "ui/store_links.h"

#include "ui/web_links.h"

namespace okey {
namespace {

constexpr std::string_view kMarketPrefix = "market://details?id=";
constexpr std::string_view kMarketSuffix = "&pli=1";

}  // namespace

std::string PrivacyPolicyUrl() { return "https://" + std::string(kSiteHost) + "/view/lurvanta-privacy/ana-sayfa"; }

std::string TermsUrl() { return "https://" + std::string(kSiteHost) + "/view/lurvanta-terms/ana-sayfa"; }

std::string GameStoreWebLink() {
  return "https://" + std::string(kStoreHost) + "/store/apps/details?id=com.tezvora.lurvanta";
}

std::string MarketLink(std::string_view storeId) {
  return std::string(kMarketPrefix) + std::string(storeId) + std::string(kMarketSuffix);
}

std::string StoreIdOfMarketLink(std::string_view url) {
  if (!url.starts_with(kMarketPrefix)) return {};
  std::string_view id = url.substr(kMarketPrefix.size());
  const std::size_t end = id.find('&');
  return std::string(id.substr(0, end));
}

}  // namespace okey
