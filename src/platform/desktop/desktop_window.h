#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/vector.h"

namespace platform::desktop {

struct WindowOptions {
  int width = 1600;
  int height = 900;
  std::string title = "101 Okey";
  // SDL's software renderer; otherwise an accelerated one, unless OpenGL on
  // the display has no GPU behind it.
  bool softwareRenderer = false;
  bool hidden = false;
  // The game's own window: an off-screen one (SDL's offscreen or dummy
  // video, all SDL finds without a display) is an error, and so is a size
  // larger than the display; with `fitDisplay` a larger size shrinks to fit
  // instead, keeping its shape.
  bool displayRequired = false;
  bool fitDisplay = false;
  // Opens the sound device; screenshots and benchmarks stay silent.
  bool sound = true;
  // Write the window to this PNG after `screenshotAfter` seconds of game
  // time, then quit.
  std::optional<std::string> screenshotFile;
  // Called after every frame the window runs, drawn and shown.
  std::function<void()> afterFrame;
  double screenshotAfter = 0;
  // Asked after every shown frame: once it holds, the window quits.
  std::function<bool()> quitWhen;
  // The pictures the window draws in its first second are listed here, and
  // those listed by the last start are drawn while the window opens, so
  // that its first view is ready sooner.
  std::optional<std::filesystem::path> artPlanFile;
};

// The playing backend: an SDL2 window that draws the active scene through
// its camera, the 2D panels on top, feeds the mouse to the 2D interface or,
// where the interface takes no touch, to the engine as touch 0, and plays
// the game's sounds.
class DesktopWindow {
 public:
  DesktopWindow(Engine& engine, WindowOptions options);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  bool ok() const;
  // The SDL renderer that draws ("software", "opengl", ...).
  std::string rendererName() const;
  const std::string& error() const { return error_; }
  // No window could be shown: there is no display to show it on.
  bool displayMissing() const { return displayMissing_; }
  // Runs until the window closes or the game quits; the process exit code.
  int Run();
  // One frame of `seconds` game time, drawn and shown.
  void Step(double seconds);
  // Draws the current state of the scene once, without showing it.
  void Draw();
  // Seconds spent in game frames and in drawing, over every Step so far.
  double gameSeconds() const { return gameSeconds_; }
  double drawSeconds() const { return drawSeconds_; }
  bool SaveScreenshot(const std::string& file);

 private:
  struct Sdl;
  bool HandleEvents();
  void HandleMouse(int x, int y, bool press, bool release);
  void HandleKey(int key);
  Vector2 ToScreen(int x, int y) const;
  bool CheckDisplay();
  // Lists the pictures drawn so far for the next start, once.
  void KeepArtPlan();

  Engine& engine_;
  WindowOptions options_;
  std::unique_ptr<Sdl> sdl_;
  std::string error_;
  bool displayMissing_ = false;
  double gameSeconds_ = 0;
  double drawSeconds_ = 0;
  std::chrono::steady_clock::time_point opened_;
};

}  // namespace platform::desktop
