/*
 * Shows adverts as a dialog with a countdown and hands out the reward when the time is up. Load
 * posts a LocalAd to its caller, and the advert's Show starts a Showing, which counts down in Tick
 * and reports its end from Close. The two are tied only by a weak pointer to the close handler, so
 * either may go first. When no service is installed, InstalledAdverts gives an object whose loads
 * report an error.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/main_thread.h"
#include "platform/services/adverts.h"
#include "platform/services/application.h"
#include "platform/services/overlay.h"
#include "platform/services/service_slot.h"

namespace platform {
namespace {

struct AdvertTexts {
  const char* title;
  // Around the seconds left.
  const char* rewardIn;
  const char* seconds;
  const char* earned;
  const char* close;
};

constexpr AdvertTexts kEnglish{"Advert", "Reward in ", " s", "Reward earned", "Close"};
constexpr AdvertTexts kTurkish{"Reklam", "Ödüle ", " sn", "Ödül kazanıldı", "Kapat"};

// The showing outlives the advert object: a player who watches to the end
// earns the reward even if the game dropped the advert meanwhile.
class Showing : public Overlay {
 public:
  Showing(std::function<void()> onReward, std::weak_ptr<std::function<void()>> onClosed)
      : onReward_(std::move(onReward)), onClosed_(std::move(onClosed)), texts_(Texts()) {
    GameObject& panel = dialog::Frame(scene_, {1100.0f, 620.0f});
    dialog::Label(scene_, panel, {0.0f, 200.0f}, {1000.0f, 120.0f}, 64, texts_.title);
    countdown_ = &dialog::Label(scene_, panel, {0.0f, 10.0f}, {1000.0f, 100.0f}, 40, "");
    dialog::PushButton(scene_, panel, {0.0f, -210.0f}, {360.0f, 96.0f}, texts_.close, [this] { Close(); });
    // Needs countdown_ to be set, so it comes after the label is made.
    ShowLeft();
  }
  ~Showing() override { Overlays::Hide(*this); }

  Scene& scene() override { return scene_; }

  void Tick(double seconds) override {
    // The reward is given once: onReward_ has been moved away by then, and the text must stay at
    // "earned".
    if (rewarded_) return;
    left_ -= seconds;
    if (left_ <= 0.0) {
      rewarded_ = true;
      countdown_->text = texts_.earned;
      MainThread::Post(std::move(onReward_));
      return;
    }
    ShowLeft();
  }

  static void Start(std::unique_ptr<Showing> showing) {
    // Shown while the unique_ptr still owns it, so an exception from Show would free it. After
    // that the showing owns itself through self_.
    Overlays::Show(*showing);
    Showing* raw = showing.release();
    raw->self_.reset(raw);
  }

 private:
  static const AdvertTexts& Texts() { return Application::systemLanguage() == "Turkish" ? kTurkish : kEnglish; }

  void ShowLeft() {
    // Rounded up, so 4.2 seconds left reads as 5, and 0 does not appear before the reward.
    countdown_->text = texts_.rewardIn + std::to_string(static_cast<int>(std::ceil(left_))) + texts_.seconds;
  }

  void Close() {
    Overlays::Hide(*this);
    // Captures the weak pointer and not `this`, so the task does not need the showing. If the
    // advert is gone when it runs, lock gives null and nothing is called.
    MainThread::Post([closed = onClosed_] {
      if (const auto handler = closed.lock(); handler && *handler) (*handler)();
    });
    // The button's handler is running inside this showing: it ends on the
    // next frame.
    MainThread::Post([self = std::shared_ptr<Showing>(std::move(self_))] {});
  }

  Scene scene_{-1};
  std::function<void()> onReward_;
  std::weak_ptr<std::function<void()>> onClosed_;
  const AdvertTexts& texts_;
  Text* countdown_ = nullptr;
  double left_ = LocalAdverts::kSecondsToReward;
  bool rewarded_ = false;
  // Set by Start and emptied by Close; in between it is what keeps the showing alive.
  std::unique_ptr<Showing> self_;
};

class LocalAd : public RewardedAd {
 public:
  bool CanShowAd() const override { return !shown_; }
  void Show(std::function<void()> onReward) override {
    // A second Show throws, so callers ask CanShowAd first.
    if (shown_) throw std::logic_error("an advert is shown only once");
    shown_ = true;
    // The close handler is read when the showing closes, so one set after
    // Show still counts; a dropped advert's handler is not called.
    *closed_ = [this] {
      // A copy: the handler may drop this advert.
      const std::function<void()> handler = OnAdFullScreenContentClosed;
      if (handler) handler();
    };
    Showing::Start(std::make_unique<Showing>(std::move(onReward), closed_));
  }

 private:
  bool shown_ = false;
  // Owned by the advert, with showings holding only weak pointers, so the `this` inside the
  // handler cannot be used after the advert is gone. During a call the locked pointer keeps the
  // handler itself alive, even if it drops the advert.
  std::shared_ptr<std::function<void()>> closed_ = std::make_shared<std::function<void()>>();
};

// Initialises like a working service, but each load hands back a null advert and an error text, so
// callers need no separate case for a missing service.
class NoAdverts : public Adverts {
 public:
  void Initialize(std::function<void()> done) override {
    if (done) MainThread::Post(std::move(done));
  }
  void Load(const std::string&, const std::string&, Loaded loaded) override {
    MainThread::Post([loaded = std::move(loaded)] {
      if (loaded) loaded(nullptr, "no advertising provider");
    });
  }
};

}  // namespace

Adverts& InstalledAdverts() {
  static NoAdverts none;
  Adverts* adverts = ServiceSlot<Adverts>::Installed();
  return adverts != nullptr ? *adverts : none;
}

void LocalAdverts::Initialize(std::function<void()> done) {
  if (done) MainThread::Post(std::move(done));
}

void LocalAdverts::Load(const std::string&, const std::string&, Loaded loaded) {
  // The advert is made inside the task: capturing a unique_ptr would make the lambda impossible to
  // copy. Without a callback, none is made.
  MainThread::Post([loaded = std::move(loaded)] {
    if (loaded) loaded(std::make_unique<LocalAd>(), std::nullopt);
  });
}

}  // namespace platform
