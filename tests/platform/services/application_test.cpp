/*
 * Checks the process-wide application facts: the language taken from locale variables, the
 * settable values, opened links, the quit request and the launch of a desktop opener. This state
 * is static, so the fixture resets it before and after each test. Environment variables are
 * changed through an object that puts them back. The opener test places its own script first on
 * PATH and reads the link it was given from a log file.
 */
#include "platform/services/application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/services/scoped_environment.h"
#include "platform/store/temp_directory.h"

namespace platform {
namespace {

using testing::ScopedEnvironment;

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::ResetForTests(); }
  void TearDown() override { Application::ResetForTests(); }
};

TEST_F(ApplicationTest, SystemLanguageFollowsTheFirstSetLocaleVariable) {
  struct Case {
    std::optional<std::string> all;
    std::optional<std::string> messages;
    std::optional<std::string> lang;
    std::string expected;
  };
  // The order is LC_ALL, LC_MESSAGES, LANG. An empty variable counts as unset, so two empty ones
  // before tr_TR.UTF-8 still give Turkish. "C" is a real value and ends the search, giving English
  // although LANG says Turkish. A German locale and no locale at all also come out as English.
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt, "tr_TR.UTF-8", "Turkish"},
      {std::nullopt, std::nullopt, "en_US.UTF-8", "English"},
      {std::nullopt, std::nullopt, "de_DE.UTF-8", "English"},
      {std::nullopt, "tr_TR.UTF-8", "en_US.UTF-8", "Turkish"},
      {"en_GB.UTF-8", "tr_TR.UTF-8", "tr_TR.UTF-8", "English"},
      {"tr_TR", std::nullopt, "en_US.UTF-8", "Turkish"},
      {"", "", "tr_TR.UTF-8", "Turkish"},
      {"", "en_US.UTF-8", "tr_TR.UTF-8", "English"},
      {"C", std::nullopt, "tr_TR.UTF-8", "English"},
      {std::nullopt, std::nullopt, std::nullopt, "English"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so the variables of one case are put back before the next case sets
    // its own.
    ScopedEnvironment environment;
    environment.Set("LC_ALL", c.all);
    environment.Set("LC_MESSAGES", c.messages);
    environment.Set("LANG", c.lang);
    EXPECT_EQ(Application::systemLanguage(), c.expected)
        << "LC_ALL=" << c.all.value_or("(unset)") << " LC_MESSAGES="
        << c.messages.value_or("(unset)") << " LANG=" << c.lang.value_or("(unset)");
  }
}

TEST_F(ApplicationTest, SettableFactsStartAtTheirDefaults) {
  EXPECT_EQ(Application::platform(), "Linux");
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_TRUE(Application::internetReachable());
  EXPECT_EQ(Application::installerName(), "");
  Application::SetVersion("1.2.3");
  Application::SetInternetReachable(false);
  Application::SetInstallerName("com.example.store");
  EXPECT_EQ(Application::version(), "1.2.3");
  EXPECT_FALSE(Application::internetReachable());
  EXPECT_EQ(Application::installerName(), "com.example.store");
}

TEST_F(ApplicationTest, OpenUrlIsRecordedAndReachesOnlyAnEnabledOpener) {
  // No opener is set yet, so this link is only recorded. It is not handed over later either, which
  // is why the opener sees the second link alone.
  Application::OpenURL("https://example.com/first");
  std::vector<std::string> handed;
  Application::SetUrlOpener([&](const std::string& url) { handed.push_back(url); });
  Application::OpenURL("market://details?id=example");
  EXPECT_EQ(Application::openedUrls(),
            (std::vector<std::string>{"https://example.com/first", "market://details?id=example"}));
  EXPECT_EQ(handed, std::vector<std::string>{"market://details?id=example"});
}

TEST_F(ApplicationTest, QuitRaisesTheFlagAndCallsTheHandler) {
  EXPECT_FALSE(Application::quitRequested());
  int calls = 0;
  // The count is read straight after Quit, so the handler has to run within that call.
  Application::SetQuitHandler([&] { ++calls; });
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(calls, 1);
}

// A stand-in xdg-open on PATH that logs the argument it was given.
class DesktopOpenerTest : public ApplicationTest {
 protected:
  void SetUp() override {
    // This override hides the base version, so the reset of Application must be called by hand.
    ApplicationTest::SetUp();
    const std::filesystem::path script = directory_.path() / "xdg-open";
    // The temporary stream closes at the end of the statement, so the script is complete before it
    // is made executable. Its quoted "$1" keeps the argument in one piece, and the newline it adds
    // is what WaitForLog takes as the end of the line.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log().string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    // The script's folder goes first so that it is found before an installed xdg-open. The new
    // value is built in full before Set changes the variable that the getenv pointer refers to.
    environment_.Set("PATH", directory_.path().string() + ":" + (path ? path : "/usr/bin:/bin"));
  }

  std::filesystem::path log() const { return directory_.path() / "opened.log"; }

  // The opener runs on its own; wait for its line.
  std::string WaitForLog() const {
    // Thirty seconds is only the upper limit; the loop ends once the log ends in a newline. On a
    // timeout the partial content is returned, and the test's comparison then fails and shows it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string content;
    while (std::chrono::steady_clock::now() < deadline) {
      std::ifstream in(log());
      content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      if (!content.empty() && content.back() == '\n') {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return content;
  }

 private:
  // Declared before environment_ and so destroyed after it: PATH is put back while this object
  // still exists.
  testing::TempDirectory directory_;
  ScopedEnvironment environment_;
};

TEST_F(DesktopOpenerTest, RefusesAnythingButWebAndStoreLinks) {
  // The accepted scheme has to start at the first character. A leading space, a dash or a program
  // name before https is enough for a refusal, and so is an empty string.
  for (const std::string url : {"file:///etc/passwd", "; rm -rf /", "$(rm -rf ~)", "",
                                "javascript:alert(1)", " https://example.com",
                                "xdg-open https://example.com", "-https://example.com"}) {
    EXPECT_FALSE(Application::LaunchWithDesktopOpener(url)) << url;
  }
  // Holds a command substitution, a semicolon, backquotes, a pipe and both kinds of quotes, so the
  // link would arrive changed if a shell interpreted it on the way.
  const std::string accepted = "https://example.com/?a=1&b=$(touch pwned);`id` | 'q' \"r\"";
  EXPECT_TRUE(Application::LaunchWithDesktopOpener(accepted));
  // Only the accepted link was handed over, byte for byte as one argument.
  EXPECT_EQ(WaitForLog(), accepted + "\n");
}

}  // namespace
}  // namespace platform
