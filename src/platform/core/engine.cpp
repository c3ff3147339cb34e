#include "platform/core/engine.h"

#include "platform/core/main_thread.h"

#include <stdexcept>
#include <utility>

namespace platform {

Engine::Engine(std::uint64_t seed) : previous_(current_), seed_(seed), random_(seed) { current_ = this; }

Engine::~Engine() {
  if (scene_) {
    tweens_.KillAll();
    routines_.StopAll();
    scene_->Unload();
    scene_.reset();
  }
  if (lasting_) lasting_->Unload();
  routines_.StopAll();
  current_ = previous_;
}

void Engine::NoEngine() { throw std::logic_error("no engine is running"); }

std::uint64_t Engine::NextFreshSeed() { return seed_ * 0x100000001B3ULL + (++freshCount_) * 0x9E3779B97F4A7C15ULL; }

void Engine::SetScreenSize(int width, int height) {
  width = width > 0 ? width : 1;
  height = height > 0 ? height : 1;
  if (width == screenWidth_ && height == screenHeight_) return;
  screenWidth_ = width;
  screenHeight_ = height;
  ++screenChanges_;
  Scene::NoteScreenChange();
  WakeScreenFollowers();
}

void Engine::ScreenTurned() {
  ++screenChanges_;
  Scene::NoteScreenChange();
  if (current_ != nullptr) current_->WakeScreenFollowers();
}

void Engine::WakeScreenFollowers() {
  screenChangesSeen_ = screenChanges_;
  if (lasting_) lasting_->ScreenChanged();
  if (scene_) scene_->ScreenChanged();
}

void Engine::WakeTouchWaiters() {
  if (lasting_) lasting_->WakeTouchWaiters();
  if (scene_) scene_->WakeTouchWaiters();
}

Scene& Engine::lastingScene() {
  if (!lasting_) lasting_ = std::make_unique<Scene>(-1);
  return *lasting_;
}

void Engine::RegisterScene(int index, SceneBuilder builder) { builders_[index] = std::move(builder); }

void Engine::LoadScene(int index) {
  if (!builders_.count(index)) throw std::out_of_range("no scene with index " + std::to_string(index));
  if (inFrame_ || (scene_ && scene_->starting())) {
    pendingScene_ = index;
  } else {
    SwitchScene(index);
  }
}

void Engine::SwitchScene(int index) {
  if (scene_) {
    tweens_.KillAll();
    routines_.StopAll();
    scene_->Unload();
    scene_.reset();
  }
  scene_ = std::make_unique<Scene>(index);
  builders_.at(index)(*scene_);
}

void Engine::LookAtChanges() {
  if (screenChangesSeen_ != screenChanges_) WakeScreenFollowers();
  bool touchWaitersWake = input_.touchBeginsOrEnds();
  sceneChangesSeen_ = Scene::ChangeCount();
  // Those an Awake or a Start adds now are counted after this and wait
  // for the next frame, as they would in the scene's own start loop.
  if (Scene::AddedCount() != startedUpTo_) {
    startedUpTo_ = Scene::AddedCount();
    if (lasting_) lasting_->StartPending();
    if (scene_) scene_->StartPending();
    touchWaitersWake = true;
  }
  if (Scene::UnloadedCount() != unloadsSeen_) {
    unloadsSeen_ = Scene::UnloadedCount();
    touchWaitersWake = true;
  }
  if (touchWaitersWake) WakeTouchWaiters();
}

void Engine::Frame(double unscaledSeconds) {
  inFrame_ = true;
  clock_.Advance(unscaledSeconds);
  // Told by the snapshot's taking, which most frames pass over.
  const bool touchBeginsOrEnds = input_.BeginFrame();
  // The hooks waiting for a touch to begin or end read the snapshot and
  // instances that components register: such a touch, or components coming
  // or going, may end their wait. Most frames nothing changed anywhere
  // since the last look, the screen included.
  if (Scene::ChangeCount() != sceneChangesSeen_) [[unlikely]] {
    LookAtChanges();
  } else if (touchBeginsOrEnds) {
    WakeTouchWaiters();
  }
  MainThread::RunPending();
  if (scene_) {
    scene_->RunFixedUpdates(clock_.TakeFixedSteps());
    scene_->RunUpdate();
  }
  routines_.Tick(clock_.time(), clock_.frameCount());
  tweens_.Update(clock_.time());
  if (scene_) scene_->RunLateUpdate();
  inFrame_ = false;
  if (pendingScene_) SwitchScene(*std::exchange(pendingScene_, std::nullopt));
}

void Engine::ApplicationPause(bool paused) {
  if (lasting_) lasting_->SendApplicationPause(paused);
  if (scene_) scene_->SendApplicationPause(paused);
}

void Engine::ApplicationQuit() {
  if (lasting_) lasting_->SendApplicationQuit();
  if (scene_) scene_->SendApplicationQuit();
}

void SceneManager::LoadScene(int index) { Engine::Current().LoadScene(index); }

int SceneManager::activeSceneIndex() {
  Scene* scene = Engine::Current().activeScene();
  return scene ? scene->index() : -1;
}

}  // namespace platform
