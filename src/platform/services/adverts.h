#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// One loaded rewarded advert. It can be shown once; the provider then
// calls the reward callback when the player has earned the reward and
// OnAdFullScreenContentClosed when the advert is closed, each on the main
// thread and each at most once, in either order. Destroying it drops it
// (an advert that is showing still finishes its showing).
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual bool CanShowAd() const = 0;
  virtual void Show(std::function<void()> onReward) = 0;

  std::function<void()> OnAdFullScreenContentClosed;
};

// The advertising provider.
class Adverts {
 public:
  using Error = std::optional<std::string>;
  // An advert, or none with an error.
  using Loaded = std::function<void(std::unique_ptr<RewardedAd>, const Error&)>;

  virtual ~Adverts() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  // The result comes on the main thread, never inside the call.
  virtual void Load(const std::string& adUnitId, const std::string& keyword, Loaded loaded) = 0;
};

// The installed provider. Without one (headless runs) no load is ever
// filled, as on a device that has no advertising provider.
Adverts& InstalledAdverts();

// Adverts of our own, shown in the window: a panel with a countdown of
// 5 s whose end earns the reward; its close button ends the showing at any
// time, early ones earning nothing. Every load is filled.
class LocalAdverts : public Adverts {
 public:
  static constexpr double kSecondsToReward = 5.0;

  void Initialize(std::function<void()> done) override;
  void Load(const std::string& adUnitId, const std::string& keyword, Loaded loaded) override;
};

}  // namespace platform
