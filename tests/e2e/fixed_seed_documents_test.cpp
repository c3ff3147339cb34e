// The headless documents of fixed seeds, byte for byte as they were
// recorded: a change meant to be faster (or tidier) must not change a deal,
// a turn or a score. A change that is meant to change them records the
// documents anew with OKEY_RECORD_DOCUMENTS=1 and shows the difference in
// its commit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/simulation/headless_play.h"
#include "hand/headless_deal.h"

namespace {

std::string DocumentPath(const std::string& name) { return std::string(OKEY_DOCUMENTS_DIR) + "/" + name + ".json"; }

void ExpectRecorded(const std::string& name, const std::string& document) {
  const std::string path = DocumentPath(name);
  if (std::getenv("OKEY_RECORD_DOCUMENTS") != nullptr) {
    std::ofstream(path, std::ios::binary) << document;
    return;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "no recorded document " << path;
  std::ostringstream recorded;
  recorded << file.rdbuf();
  EXPECT_EQ(recorded.str(), document) << name << " differs from " << path;
}

struct DealCase {
  std::uint64_t seed;
  int dealer;
  int mode;
};

TEST(FixedSeedDocuments, DealsAreAsRecorded) {
  for (const DealCase c : {DealCase{1, 4, 1}, DealCase{5, 4, 2}, DealCase{9, 2, 3}, DealCase{23, 3, 1}}) {
    ExpectRecorded("deal-" + std::to_string(c.seed) + "-" + std::to_string(c.dealer) + "-" + std::to_string(c.mode),
                   okey::HeadlessDeal(c.seed, c.dealer, c.mode));
  }
}

TEST(FixedSeedDocuments, WholeMatchesAreAsRecorded) {
  for (const okey::PlayOptions options : {okey::PlayOptions{1, 1, 50, 2, true}, okey::PlayOptions{2, 2, 500, 2, false},
                                          okey::PlayOptions{7, 1, 250, 3, true}}) {
    ExpectRecorded("play-" + std::to_string(options.seed) + "-" + std::to_string(options.gameMode) + "-" +
                       (options.fast ? "fast" : "slow"),
                   okey::HeadlessPlay(options).dump(2) + "\n");
  }
}

}  // namespace
