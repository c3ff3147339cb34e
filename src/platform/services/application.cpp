/*
 * Holds the application's facts and settings in one process-wide state that the static methods
 * read and change. Device names fall back to what the system reports, and the language comes from
 * the locale variables. Opening a link or quitting is first recorded and then passed to a handler,
 * if one is set. LaunchWithDesktopOpener does not touch that state; it starts a separate process
 * for the link.
 */
#include "platform/services/application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>
#include <thread>

namespace platform {

namespace {

struct ApplicationState {
  std::string platform = "Linux";
  std::optional<std::string> deviceName;
  std::optional<std::string> deviceModel;
  std::string version = "1.0.0";
  bool internetReachable = true;
  std::string installerName;
  std::vector<std::string> openedUrls;
  Application::UrlOpener urlOpener;
  bool quitRequested = false;
  Application::QuitHandler quitHandler;
};

// Built on first use, so code that runs during static initialization can call it too.
ApplicationState& State() {
  static ApplicationState state;
  return state;
}

std::string_view FirstSetLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset: with LC_ALL="" and LANG="tr_TR.UTF-8", and LC_MESSAGES
    // unset, the result is "tr_TR.UTF-8".
    if (value != nullptr && *value != '\0') {
      return value;
    }
  }
  return {};
}

bool HasOpenableScheme(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://", "market://"}) {
    if (url.starts_with(scheme)) {
      return true;
    }
  }
  return false;
}

// An exited child stays a zombie until it is waited for. The detached thread does that without
// blocking the caller, and waits again when a signal interrupts it.
void ReapInBackground(pid_t child) {
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

std::string Application::platform() { return State().platform; }

bool Application::isAndroid() { return State().platform == "Android"; }

void Application::SetPlatform(std::string platform) { State().platform = std::move(platform); }

void Application::SetDevice(std::string name, std::string model) {
  State().deviceName = std::move(name);
  State().deviceModel = std::move(model);
}

std::string Application::version() { return State().version; }

void Application::SetVersion(std::string version) { State().version = std::move(version); }

std::string Application::systemLanguage() {
  // With no locale set the view is empty, which gives "English".
  return FirstSetLocale().starts_with("tr") ? "Turkish" : "English";
}

bool Application::internetReachable() { return State().internetReachable; }

void Application::SetInternetReachable(bool reachable) { State().internetReachable = reachable; }

std::string Application::deviceName() {
  // Tests whether a name was set, not whether it has text: an empty name from SetDevice is
  // returned as it is.
  if (State().deviceName) return *State().deviceName;
  utsname system{};
  return uname(&system) == 0 ? system.nodename : "";
}

std::string Application::deviceModel() {
  if (State().deviceModel) return *State().deviceModel;
  utsname system{};
  return uname(&system) == 0 ? system.machine : "";
}

std::string Application::installerName() { return State().installerName; }

void Application::SetInstallerName(std::string name) { State().installerName = std::move(name); }

void Application::OpenURL(const std::string& url) {
  ApplicationState& state = State();
  // Recorded before the opener runs, so the URL is listed even if the opener throws.
  state.openedUrls.push_back(url);
  if (state.urlOpener) {
    state.urlOpener(url);
  }
}

std::vector<std::string> Application::openedUrls() { return State().openedUrls; }

void Application::SetUrlOpener(UrlOpener opener) { State().urlOpener = std::move(opener); }

// True means that the opener process started, not that the link was opened; its exit status is not
// looked at.
bool Application::LaunchWithDesktopOpener(const std::string& url) {
  if (!HasOpenableScheme(url)) {
    std::cerr << "application: not opening \"" << url
              << "\": only http, https and market links are opened\n";
    return false;
  }
  // argv takes pointers to writable characters, so both texts are copied into local strings that
  // outlive the spawn call.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failure != 0) {
    // posix_spawnp returns the error number itself, so the message is made from `failure` and not
    // from errno.
    std::cerr << "application: cannot start " << program << ": " << std::strerror(failure)
              << '\n';
    return false;
  }
  ReapInBackground(child);
  return true;
}

void Application::Quit() {
  ApplicationState& state = State();
  // Set before the handler is called, so a handler that asks quitRequested() sees true. Without a
  // handler the flag is the only effect.
  state.quitRequested = true;
  if (state.quitHandler) {
    state.quitHandler();
  }
}

bool Application::quitRequested() { return State().quitRequested; }

void Application::SetQuitHandler(QuitHandler handler) {
  State().quitHandler = std::move(handler);
}

// Assigning a fresh state also resets any field added to the struct later, with no list to keep up
// here.
void Application::ResetForTests() { State() = ApplicationState{}; }

}  // namespace platform
