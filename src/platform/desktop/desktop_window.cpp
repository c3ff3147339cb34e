#include "platform/desktop/desktop_window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/core/audio.h"
#include "platform/core/game_object.h"
#include "platform/desktop/art_library.h"
#include "platform/desktop/art_plan.h"
#include "platform/desktop/display_probe.h"
#include "platform/desktop/font_cache.h"
#include "platform/desktop/frame_painter.h"
#include "platform/desktop/png_writer.h"
#include "platform/desktop/sound_synth.h"
#include "platform/desktop/ui_painter.h"
#include "platform/services/application.h"
#include "platform/services/overlay.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_raycast.h"

namespace platform::desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;
// The pictures drawn in a window's first second are its first view's.
constexpr double kArtPlanSeconds = 1.0;
// Seen where the table surface does not reach.
constexpr Rgb kClearColour{12, 52, 36, 255};

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Software drawing goes to pixels of our own that SDL shows and keeps; an
// accelerated renderer's picture is undefined once shown.
bool KeepsPicture(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

InputField* FocusedField(const Scene& scene) {
  for (const auto& object : scene.objects()) {
    auto* field = object->GetComponent<InputField>();
    if (field && field->isFocused()) return field;
  }
  return nullptr;
}

// The shown field after `after` in drawing order, round to the first.
InputField* NextShownField(const Scene& scene, const InputField* after) {
  std::vector<InputField*> shown;
  for (const UiElement& element : UiDrawOrder(scene)) {
    auto* field = element.rect->gameObject().GetComponent<InputField>();
    if (field && field->IsInteractable()) shown.push_back(field);
  }
  if (shown.empty()) return nullptr;
  const auto at = std::find(shown.begin(), shown.end(), after);
  return at == shown.end() || at + 1 == shown.end() ? shown.front() : *(at + 1);
}

}  // namespace

struct DesktopWindow::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<FontCache> fonts;
  std::unique_ptr<ArtLibrary> art;
  std::unique_ptr<FramePainter> painter;
  std::unique_ptr<SoundPlayer> sound;
  bool ttf = false;
  bool mouseDown = false;
  // The press landed on the 2D interface: its release clicks there and the
  // table hears nothing of it.
  bool pressOnUi = false;

  ~Sdl() {
    if (sound && AudioBackend::installed() == sound.get()) AudioBackend::Install(nullptr);
    sound.reset();
    painter.reset();
    art.reset();
    fonts.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttf) TTF_Quit();
    SDL_Quit();
  }
};

DesktopWindow::DesktopWindow(Engine& engine, WindowOptions options)
    : engine_(engine), options_(std::move(options)), sdl_(std::make_unique<Sdl>()) {
  // The last start's first pictures are drawn on threads of their own while
  // SDL waits on the display.
  sdl_->art = std::make_unique<ArtLibrary>(nullptr, ArtLibrary::DefaultDirectory());
  if (options_.artPlanFile) {
    sdl_->art->Prepare(ReadArtPlan(*options_.artPlanFile));
    sdl_->art->RecordDrawn(true);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  if (options_.displayRequired && !CheckDisplay()) return;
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
  // Where OpenGL has no GPU behind it (Mesa's llvmpipe on a virtual or
  // remote display), it draws on the same CPU as the software renderer, but
  // only after starting LLVM (some 150 ms and 90 MB before the first frame)
  // and then each frame whole (some 15 ms a table frame, against well under
  // one for the software renderer's changed regions). The software renderer
  // draws there, unless SDL_RENDER_DRIVER asks for one.
  const bool software = options_.softwareRenderer ||
                        (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && OpenGlOnlyOnCpu(sdl_->window));
  // Software drawing goes straight to the window's own pixels; SDL would
  // otherwise show them through an OpenGL texture, at several times the cost
  // of drawing them.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 rendererFlags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, rendererFlags);
  if (!sdl_->renderer) sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_->renderer) {
    error_ = std::string("cannot draw in the window: ") + SDL_GetError();
    return;
  }
  SDL_SetRenderDrawBlendMode(sdl_->renderer, SDL_BLENDMODE_BLEND);
  // Shown at once in the table's colour rather than in what the display had
  // there; the first showing (some 15 ms on a virtual display) then passes
  // while the first pictures are still being drawn.
  SDL_SetRenderDrawColor(sdl_->renderer, kClearColour.r, kClearColour.g, kClearColour.b, kClearColour.a);
  SDL_RenderClear(sdl_->renderer);
  SDL_RenderPresent(sdl_->renderer);
  const std::string font = sdl_->ttf ? FontCache::FindFont() : std::string();
  if (font.empty()) std::cerr << "okey: no DejaVu font found, texts are not drawn\n";
  sdl_->fonts = std::make_unique<FontCache>(sdl_->renderer, font, sdl_->ttf ? FontCache::FindBoldFont() : "");
  sdl_->art->SetRenderer(sdl_->renderer);
  sdl_->painter = std::make_unique<FramePainter>(sdl_->renderer, *sdl_->fonts, *sdl_->art, KeepsPicture(sdl_->renderer));
  if (options_.sound) {
    sdl_->sound = std::make_unique<SoundPlayer>();
    AudioBackend::Install(sdl_->sound.get());
  }
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  engine_.SetScreenSize(w, h);
  opened_ = Clock::now();
}

DesktopWindow::~DesktopWindow() { KeepArtPlan(); }

void DesktopWindow::KeepArtPlan() {
  if (!options_.artPlanFile || !ok()) return;
  // A window that drew nothing leaves the last list as it is.
  if (const std::vector<ArtRequest> drawn = sdl_->art->recorded(); !drawn.empty()) {
    WriteArtPlan(*options_.artPlanFile, drawn);
  }
  sdl_->art->RecordDrawn(false);
  sdl_->art->EndPreparation();
  options_.artPlanFile.reset();
}

bool DesktopWindow::CheckDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  if (name.empty() || name == "offscreen" || name == "dummy") {
    displayMissing_ = true;
    error_ = "no display to open a window on";
    return false;
  }
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return true;
  if (options_.width <= bounds.w && options_.height <= bounds.h) return true;
  if (!options_.fitDisplay) {
    error_ = "the window size " + std::to_string(options_.width) + "x" + std::to_string(options_.height) +
             " is larger than the display's " + std::to_string(bounds.w) + "x" + std::to_string(bounds.h);
    return false;
  }
  const double scale = std::min(static_cast<double>(bounds.w) / options_.width,
                                static_cast<double>(bounds.h) / options_.height);
  options_.width = static_cast<int>(options_.width * scale);
  options_.height = static_cast<int>(options_.height * scale);
  return true;
}

bool DesktopWindow::ok() const { return error_.empty(); }

std::string DesktopWindow::rendererName() const {
  SDL_RendererInfo info{};
  if (!sdl_->renderer || SDL_GetRendererInfo(sdl_->renderer, &info) != 0 || !info.name) return {};
  return info.name;
}

Vector2 DesktopWindow::ToScreen(int x, int y) const {
  // Window points to renderer pixels (high-DPI), and y from the bottom.
  int windowW = 1;
  int windowH = 1;
  SDL_GetWindowSize(sdl_->window, &windowW, &windowH);
  const float screenW = static_cast<float>(engine_.screenWidth());
  const float screenH = static_cast<float>(engine_.screenHeight());
  return {static_cast<float>(x) * screenW / static_cast<float>(windowW),
          screenH - static_cast<float>(y) * screenH / static_cast<float>(windowH)};
}

void DesktopWindow::HandleMouse(int x, int y, bool press, bool release) {
  const Vector2 point = ToScreen(x, y);
  // A service's dialog is modal: the game hears nothing while it is up.
  if (Overlay* overlay = Overlays::Top()) {
    if (release) ClickAt(overlay->scene(), point);
    return;
  }
  Scene* scene = engine_.activeScene();
  if (press) {
    // A press anywhere ends typing in a field; pressing a field starts it again.
    if (scene) {
      if (InputField* field = FocusedField(*scene)) field->EndEdit();
    }
    sdl_->pressOnUi = scene && UiTakesTouch(*scene, point);
    if (!sdl_->pressOnUi) engine_.input().driver().Press(point);
    if (sdl_->pressOnUi) sdl_->painter->ui().SetPressPoint(point);
    return;
  }
  if (sdl_->pressOnUi) {
    sdl_->painter->ui().SetPressPoint(release ? std::nullopt : std::optional<Vector2>(point));
    if (release && scene) {
      ClickAt(*scene, point);
      if (FocusedField(*scene)) SDL_StartTextInput();
    }
    return;
  }
  TouchDriver& driver = engine_.input().driver();
  driver.MoveTo(point);
  if (release) driver.Release();
}

void DesktopWindow::HandleKey(int key) {
  if (key == SDLK_F11) {
    const bool full = SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(sdl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  Scene* scene = engine_.activeScene();
  InputField* field = scene ? FocusedField(*scene) : nullptr;
  if (!field) return;
  // Tab goes on to the next field on view, as the name fields are filled
  // one after the other.
  if (key == SDLK_TAB) {
    field->EndEdit();
    if (InputField* next = NextShownField(*scene, field)) next->Click();
    return;
  }
  if (key == SDLK_BACKSPACE) field->Backspace();
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
    field->EndEdit();
    SDL_StopTextInput();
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
        HandleKey(event.key.keysym.sym);
        break;
      case SDL_TEXTINPUT:
        if (Scene* scene = engine_.activeScene()) {
          if (InputField* field = FocusedField(*scene)) field->Type(event.text.text);
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        sdl_->painter->Forget();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) sdl_->painter->Forget();
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_.ApplicationPause(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine_.ApplicationPause(false);
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          int w = 0;
          int h = 0;
          SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
          engine_.SetScreenSize(w, h);
          // Pictures are drawn for one window size.
          sdl_->art->Clear();
          sdl_->painter->Forget();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          sdl_->mouseDown = true;
          HandleMouse(event.button.x, event.button.y, true, false);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && sdl_->mouseDown) {
          sdl_->mouseDown = false;
          HandleMouse(event.button.x, event.button.y, false, true);
        }
        break;
      case SDL_MOUSEMOTION:
        if (sdl_->mouseDown) HandleMouse(event.motion.x, event.motion.y, false, false);
        break;
      default:
        break;
    }
  }
  return !Application::quitRequested();
}

void DesktopWindow::Draw() { sdl_->painter->Paint(engine_, kClearColour); }

void DesktopWindow::Step(double seconds) {
  const auto frameStart = Clock::now();
  engine_.Frame(seconds);
  Overlays::Tick(seconds);
  gameSeconds_ += SecondsSince(frameStart);
  const auto drawStart = Clock::now();
  Draw();
  SDL_RenderPresent(sdl_->renderer);
  drawSeconds_ += SecondsSince(drawStart);
  if (options_.artPlanFile && SecondsSince(opened_) >= kArtPlanSeconds) KeepArtPlan();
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
  auto last = Clock::now();
  while (HandleEvents()) {
    if (options_.screenshotFile && engine_.clock().unscaledTime() >= options_.screenshotAfter) {
      // Drawn again without showing: the shown buffer may be gone already.
      Draw();
      const bool saved = SaveScreenshot(*options_.screenshotFile);
      if (!saved) std::cerr << "okey: cannot write " << *options_.screenshotFile << '\n';
      return saved ? 0 : 1;
    }
    const auto frameStart = Clock::now();
    // A screenshot is taken after exactly so much game time, however slow
    // the drawing; play follows the wall clock, a stall counting as 0.1 s.
    const double dt = std::min(0.1, std::chrono::duration<double>(frameStart - last).count());
    last = frameStart;
    Step(options_.screenshotFile ? kFrameSeconds : dt);
    if (options_.afterFrame) options_.afterFrame();
    if (options_.quitWhen && options_.quitWhen()) return 0;
    const double spent = SecondsSince(frameStart);
    if (!options_.screenshotFile && spent < kFrameSeconds) {
      SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }
  }
  engine_.ApplicationQuit();
  if (options_.screenshotFile) std::cerr << "okey: the game quit before the screenshot was taken\n";
  return options_.screenshotFile ? 1 : 0;
}

}  // namespace platform::desktop
