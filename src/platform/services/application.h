#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Facts about the running application and the device, and the few actions
// the game asks of the operating system.
class Application {
 public:
  using UrlOpener = std::function<void(const std::string& url)>;
  using QuitHandler = std::function<void()>;

  Application() = delete;

  // "Linux" unless set otherwise (tests play on "Android").
  static std::string platform();
  static void SetPlatform(std::string platform);
  // Asked every few frames: compares in place, without a copy of the name.
  static bool isAndroid();
  static std::string version();
  static void SetVersion(std::string version);
  // "Turkish" when the first set of LC_ALL, LC_MESSAGES and LANG starts with
  // "tr", else "English".
  static std::string systemLanguage();
  static bool internetReachable();
  static void SetInternetReachable(bool reachable);
  // The machine's host name and hardware name unless set otherwise.
  static std::string deviceName();
  static std::string deviceModel();
  static void SetDevice(std::string name, std::string model);
  static std::string installerName();
  static void SetInstallerName(std::string name);

  // Every URL is recorded; it reaches the desktop only through an opener
  // that the platform enabled.
  static void OpenURL(const std::string& url);
  static std::vector<std::string> openedUrls();
  static void SetUrlOpener(UrlOpener opener);
  // Starts xdg-open on an http, https or market link, without a shell.
  // Returns false (and says why on stderr) when the link is refused or the
  // opener cannot be started.
  static bool LaunchWithDesktopOpener(const std::string& url);

  static void Quit();
  static bool quitRequested();
  static void SetQuitHandler(QuitHandler handler);

  // Back to the start-up state: version, settings, records, opener, handler.
  static void ResetForTests();
};

}  // namespace platform
