// Runs the built game the way a new player does and checks that every way
// it cannot start ends at once with one message and a failing exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/png_picture.h"
#include "platform/desktop/art_plan.h"
#include "platform/store/sqlite_preferences.h"
#include "platform/store/temp_directory.h"

namespace okey {
namespace {

namespace fs = std::filesystem;

// Far more than a run takes even under the sanitizers.
constexpr int kRunLimitSeconds = 120;
// The nobody account: permissions bind it, unlike root.
constexpr const char* kUnprivileged = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

struct Outcome {
  int status = -1;  // the exit status, or -1 when the program did not exit by itself
  std::string output;
};

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// `prefix` goes before the game (a virtual display, another user);
// `arguments` after it.
Outcome RunGame(const fs::path& dataHome, const std::string& arguments, const std::string& prefix = "",
            const std::string& display = ":0") {
  // Leak checks belong to the game's own tests; the system libraries that
  // SDL starts keep allocations to the end.
  std::string command = "env -u WAYLAND_DISPLAY -u DISPLAY ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME=" +
                        Quoted(dataHome.string()) + " ";
  if (!display.empty()) command += "DISPLAY=" + display + " ";
  command += prefix + "timeout -k 5 " + std::to_string(kRunLimitSeconds) + " " + Quoted(OKEY_BINARY) + " " +
             arguments + " 2>&1";
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    run.output.append(buffer.data(), read);
  }
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

std::string VirtualDisplay() {
  // Test programs run side by side: each looks for a free display from its
  // own starting number.
  return "xvfb-run -a -n " + std::to_string(100 + ::getpid() % 800) + " -s '-screen 0 1920x1080x24' ";
}

class StartUpChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Open for the unprivileged runs below.
    fs::permissions(dir_.path(), fs::perms::all, fs::perm_options::add);
  }

  fs::path data() const { return dir_.path() / "data"; }
  fs::path store() const { return data() / "okey" / "preferences.sqlite3"; }
  fs::path shot() const { return dir_.path() / "table.png"; }

  platform::testing::TempDirectory dir_;
};

TEST_F(StartUpChecksTest, WithoutADisplayTheGameSaysHowToTakeAScreenshotAndFails) {
  for (const std::string arguments : {"", "--screenshot table.png --after 1"}) {
    const Outcome run = RunGame(data(), arguments, "", "");
    EXPECT_EQ(run.status, 1) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("desktop session"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("xvfb-run -a"), std::string::npos) << run.output;
  }
  EXPECT_FALSE(fs::exists(data())) << "the store was opened without a display";
}

TEST_F(StartUpChecksTest, BadArgumentsAreRefusedWithTheirReason) {
  fs::create_directories(dir_.path() / "folder");
  struct Case {
    std::string arguments;
    std::string said;
  };
  const std::string folder = Quoted((dir_.path() / "folder").string());
  const std::vector<Case> cases = {
      {"--after inf", "from 0 to 86400"},
      {"--after 1e9", "from 0 to 86400"},
      {"--after nan", "from 0 to 86400"},
      {"--after -1", "from 0 to 86400"},
      {"--after 86401", "from 0 to 86400"},
      {"--after 2s", "from 0 to 86400"},
      {"--size 319x200", "at least 320x200"},
      {"--size 1600", "WIDTHxHEIGHT"},
      {"--size 99999999999x900", "WIDTHxHEIGHT"},
      {"--screenshot ''", "--screenshot needs a file name"},
      {"--screenshot " + folder, "is a folder, not a file"},
      {"--screenshot " + Quoted((dir_.path() / "missing" / "t.png").string()), "does not exist"},
      {"--screenshot t.png --state ''", "--state needs a file name"},
      {"--seed many", "--seed needs a whole number"},
      {"--seed -3", "--seed needs a whole number"},
      {"--after", "missing value"},
      {"--quit-at-bet-panel --new-match", "goes with neither"},
      {"--quit-at-bet-panel --screenshot t.png", "goes with neither"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunGame(data(), c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << c.arguments << "\n" << run.output;
  }
}

// Each case fails before the window opens, so the display need not exist;
// the message names the file and the exit status is a plain failure, never
// an abort.
TEST_F(StartUpChecksTest, UnusableStoreEndsWithOneMessageNamingTheFile) {
  const bool root = geteuid() == 0;
  const std::string asUser = root ? kUnprivileged : "";
  if (root && !OnPath("setpriv")) GTEST_SKIP() << "setpriv is needed to run as a user whom permissions bind";
  const fs::path folder = store().parent_path();
  const auto ownedByUser = [&] {
    if (root) std::system(("chown -R 65534:65534 " + Quoted(data().string())).c_str());
  };
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"a folder in the file's place", [&] { fs::create_directories(store()); }, "a folder is in its place"},
      {"a file in the folder's place",
       [&] {
         fs::create_directories(data());
         std::ofstream(folder) << "not a folder";
         ownedByUser();
       },
       "its folder cannot be made"},
      {"a folder that cannot be written",
       [&] {
         fs::create_directories(folder);
         ownedByUser();
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
       },
       "cannot be opened or made"},
      {"a read-only file",
       [&] {
         { platform::SqlitePreferences made(store()); }
         ownedByUser();
         fs::permissions(store(), fs::perms::owner_read);
       },
       "it cannot be written"},
  };
  for (const Case& c : cases) {
    fs::remove_all(data());
    c.arrange();
    const Outcome run = RunGame(data(), "--screenshot " + Quoted(shot().string()), asUser);
    EXPECT_EQ(run.status, 1) << c.name << "\n" << run.output;
    EXPECT_NE(run.output.find("cannot use the preferences file " + store().string()), std::string::npos)
        << c.name << "\n" << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << c.name << "\n" << run.output;
    EXPECT_FALSE(fs::exists(shot())) << c.name;
  }
}

TEST_F(StartUpChecksTest, FullDiskEndsWithOneMessageNamingTheFile) {
  // A small disk of its own, seen only by this run.
  fs::create_directories(data());
  const std::string unshare = geteuid() == 0 ? "unshare -m " : "unshare -rm ";
  const auto inScript = [](const fs::path& path) { return "\"" + path.string() + "\""; };
  const std::string fill = "mount -t tmpfs -o size=64k tmpfs " + inScript(data()) + " && mkdir -p " +
                           inScript(store().parent_path()) + " && (dd if=/dev/zero of=" +
                           inScript(data() / "filler") + " bs=4k >/dev/null 2>&1; true) && ";
  const Outcome run = RunGame(data(), "--screenshot " + Quoted(shot().string()),
                          unshare + "sh -c " + Quoted(fill + "exec \"$0\" \"$@\"") + " ");
  if (run.output.find("mount") != std::string::npos || run.output.find("unshare") != std::string::npos) {
    GTEST_SKIP() << "cannot mount a small disk here: " << run.output;
  }
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("cannot use the preferences file " + store().string() + ": the disk is full"),
            std::string::npos)
      << run.output;
}

TEST_F(StartUpChecksTest, UnderAVirtualDisplayTheSizeMustFitAndTheDefaultFits) {
  if (!OnPath("xvfb-run") || !OnPath("Xvfb")) GTEST_SKIP() << "no xvfb-run";
  const Outcome tooLarge = RunGame(data(), "--size 1921x1080 --screenshot " + Quoted(shot().string()), VirtualDisplay());
  EXPECT_EQ(tooLarge.status, 1) << tooLarge.output;
  EXPECT_NE(tooLarge.output.find("larger than the display's 1920x1080"), std::string::npos) << tooLarge.output;

  // A damaged store is no reason to stop: it is kept aside and the game runs.
  fs::create_directories(store().parent_path());
  std::ofstream(store()) << "not a store";
  const Outcome run = RunGame(data(), "--software --size 1600x900 --after 0.5 --screenshot " + Quoted(shot().string()),
                          VirtualDisplay());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("is damaged"), std::string::npos) << run.output;
  const auto picture = test_support::ReadPng(shot().string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1600);
  EXPECT_EQ(picture->height, 900);
  // Compressed: the raw pixels would be 5.76 MB.
  EXPECT_LT(fs::file_size(shot()), 1'000'000u);
}

// The start-up measurement opens the table as a returning player sees it
// and ends, successfully, once the bet panel shows.
TEST_F(StartUpChecksTest, QuitAtTheBetPanelReportsTheStartUp) {
  if (!OnPath("xvfb-run") || !OnPath("Xvfb")) GTEST_SKIP() << "no xvfb-run";
  fs::create_directories(store().parent_path());
  std::ofstream(store().parent_path() / "consent") << "limited\n";
  const Outcome run = RunGame(data(), "--software --size 1024x768 --quit-at-bet-panel", VirtualDisplay());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("bet panel on view after "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(" MB, software renderer"), std::string::npos) << run.output;
  // The pictures it drew first are kept for the next start, which draws
  // them while its window opens: the whole-window felt among them.
  const std::vector<platform::desktop::ArtRequest> plan =
      platform::desktop::ReadArtPlan(store().parent_path() / "first-pictures.json");
  EXPECT_TRUE(std::any_of(plan.begin(), plan.end(), [](const platform::desktop::ArtRequest& picture) {
    return picture.opaque && picture.width == 1024 && picture.height == 768;
  })) << plan.size() << " pictures kept";
  const Outcome again = RunGame(data(), "--software --size 1024x768 --quit-at-bet-panel", VirtualDisplay());
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_NE(again.output.find("bet panel on view after "), std::string::npos) << again.output;
}

// A virtual display has no GPU behind its OpenGL: the software renderer
// draws there, unless OpenGL is asked for by name.
TEST_F(StartUpChecksTest, OnAVirtualDisplayTheSoftwareRendererDrawsUnlessOpenGlIsAskedFor) {
  if (!OnPath("xvfb-run") || !OnPath("Xvfb")) GTEST_SKIP() << "no xvfb-run";
  fs::create_directories(store().parent_path());
  std::ofstream(store().parent_path() / "consent") << "limited\n";
  const Outcome chosen = RunGame(data(), "--size 1024x768 --quit-at-bet-panel", VirtualDisplay());
  ASSERT_EQ(chosen.status, 0) << chosen.output;
  EXPECT_NE(chosen.output.find(" MB, software renderer"), std::string::npos) << chosen.output;
  const Outcome asked =
      RunGame(data(), "--size 1024x768 --quit-at-bet-panel", "SDL_RENDER_DRIVER=opengl " + VirtualDisplay());
  ASSERT_EQ(asked.status, 0) << asked.output;
  EXPECT_NE(asked.output.find(" MB, opengl renderer"), std::string::npos) << asked.output;
}

}  // namespace
}  // namespace okey
