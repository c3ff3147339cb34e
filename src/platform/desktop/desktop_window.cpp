#include "platform/desktop/desktop_window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <iostream>
#include <vector>

#include "platform/desktop/font_cache.h"
#include "platform/desktop/png_writer.h"
#include "platform/desktop/scene_painter.h"
#include "platform/services/application.h"

namespace platform::desktop {

struct DesktopWindow::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<FontCache> fonts;
  std::unique_ptr<ScenePainter> scene;
  bool ttf = false;
  bool mouseDown = false;

  ~Sdl() {
    scene.reset();
    fonts.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttf) TTF_Quit();
    SDL_Quit();
  }
};

DesktopWindow::DesktopWindow(Engine& engine, WindowOptions options)
    : engine_(engine), options_(std::move(options)), sdl_(std::make_unique<Sdl>()) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  sdl_->ttf = TTF_Init() == 0;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.hidden) flags |= SDL_WINDOW_HIDDEN;
  sdl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options_.width, options_.height, flags);
  if (!sdl_->window) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  SDL_SetWindowMinimumSize(sdl_->window, 640, 360);
  const Uint32 rendererFlags = options_.softwareRenderer ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, rendererFlags);
  if (!sdl_->renderer) sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_->renderer) {
    error_ = std::string("cannot draw in the window: ") + SDL_GetError();
    return;
  }
  SDL_SetRenderDrawBlendMode(sdl_->renderer, SDL_BLENDMODE_BLEND);
  const std::string font = sdl_->ttf ? FontCache::FindFont() : std::string();
  if (font.empty()) std::cerr << "okey: no DejaVu font found, texts are not drawn\n";
  sdl_->fonts = std::make_unique<FontCache>(sdl_->renderer, font);
  sdl_->scene = std::make_unique<ScenePainter>(sdl_->renderer, *sdl_->fonts);
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  engine_.SetScreenSize(w, h);
}

DesktopWindow::~DesktopWindow() = default;

bool DesktopWindow::ok() const { return error_.empty(); }

void DesktopWindow::FeedMouse(int x, int y, bool press, bool release) {
  // Window points to renderer pixels (high-DPI), and y from the bottom.
  int windowW = 1;
  int windowH = 1;
  SDL_GetWindowSize(sdl_->window, &windowW, &windowH);
  const float px = static_cast<float>(x) * static_cast<float>(engine_.screenWidth()) / static_cast<float>(windowW);
  const float py = static_cast<float>(engine_.screenHeight()) -
                   static_cast<float>(y) * static_cast<float>(engine_.screenHeight()) / static_cast<float>(windowH);
  TouchDriver& driver = engine_.input().driver();
  if (press) {
    driver.Press({px, py});
  } else if (release) {
    driver.MoveTo({px, py});
    driver.Release();
  } else {
    driver.MoveTo({px, py});
  }
}

bool DesktopWindow::HandleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        Application::Quit();
        return false;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11) {
          const bool full = SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
          SDL_SetWindowFullscreen(sdl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          int w = 0;
          int h = 0;
          SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
          engine_.SetScreenSize(w, h);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          sdl_->mouseDown = true;
          FeedMouse(event.button.x, event.button.y, true, false);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && sdl_->mouseDown) {
          sdl_->mouseDown = false;
          FeedMouse(event.button.x, event.button.y, false, true);
        }
        break;
      case SDL_MOUSEMOTION:
        if (sdl_->mouseDown) FeedMouse(event.motion.x, event.motion.y, false, false);
        break;
      default:
        break;
    }
  }
  return !Application::quitRequested();
}

void DesktopWindow::Draw() {
  SDL_SetRenderDrawColor(sdl_->renderer, 18, 70, 48, 255);
  SDL_RenderClear(sdl_->renderer);
  if (Scene* scene = engine_.activeScene()) sdl_->scene->Paint(*scene);
  sdl_->fonts->EndFrame();
}

bool DesktopWindow::SaveScreenshot(const std::string& file) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
    return false;
  }
  return WritePng(file, w, h, pixels);
}

int DesktopWindow::Run() {
  if (!ok()) return 1;
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (HandleEvents()) {
    const auto frameStart = Clock::now();
    const double dt = std::min(0.1, std::chrono::duration<double>(frameStart - last).count());
    last = frameStart;
    engine_.Frame(options_.screenshotFile ? 1.0 / 60.0 : dt);
    const auto drawStart = Clock::now();
    gameSeconds_ += std::chrono::duration<double>(drawStart - frameStart).count();
    Draw();
    if (options_.screenshotFile && engine_.clock().unscaledTime() >= options_.screenshotAfter) {
      const bool saved = SaveScreenshot(*options_.screenshotFile);
      if (!saved) std::cerr << "okey: cannot write " << *options_.screenshotFile << '\n';
      return saved ? 0 : 1;
    }
    SDL_RenderPresent(sdl_->renderer);
    drawSeconds_ += std::chrono::duration<double>(Clock::now() - drawStart).count();
    const double spent = std::chrono::duration<double>(Clock::now() - frameStart).count();
    if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
  }
  return 0;
}

}  // namespace platform::desktop
