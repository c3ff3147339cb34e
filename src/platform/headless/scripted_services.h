#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/android_bridge.h"
#include "platform/services/anonymous_auth.h"
#include "platform/services/cloud_database.h"
#include "platform/services/consent.h"
#include "platform/services/service_slot.h"

namespace platform {

// Results a scripted service hands to the main thread: at once (the next
// frame), or kept back while `hold` is set until the test releases them.
class ScriptedResults {
 public:
  bool hold = false;
  void Send(std::function<void()> result);
  // Hands every kept result to the main thread, in the order they came.
  void Release();
  std::size_t kept() const { return kept_.size(); }

 private:
  std::vector<std::function<void()>> kept_;
};

// The cloud database with its answers scripted: a tree in memory, reads of
// chosen paths failing or cancelled, writes failing, results kept back.
class ScriptedCloudDatabase : public CloudDatabase {
 public:
  Tree tree = Tree::object();
  std::set<std::string> failingReads;
  std::set<std::string> cancelledReads;
  // A failing write changes nothing and reports false.
  bool writesFail = false;
  ScriptedResults results;
  // Every update asked for, in order: the path and its fields.
  std::vector<std::pair<std::string, Tree>> updates;
  int reads = 0;

  std::string PushKey(const std::string& path) override;
  void UpdateChildren(const std::string& path, const Tree& fields, WriteDone done) override;
  void GetValueOnce(const std::string& path, ReadDone done) override;
  void Flush() override {}

  // The children written under `path` (null when none).
  Tree ValueAt(const std::string& path) const;

 private:
  int keys_ = 0;
};

class ScriptedAuth : public AnonymousAuth {
 public:
  enum class Outcome { SignedIn, Failed, Cancelled };
  std::optional<std::string> user;
  Outcome outcome = Outcome::SignedIn;
  ScriptedResults results;
  int signIns = 0;

  std::optional<std::string> currentUser() const override { return user; }
  void SignInAnonymously(SignInDone done) override;
};

// Consent with scripted answers: the status found, whether a form exists,
// errors of each step; showing the form settles the status to `afterShow`.
class ScriptedConsent : public Consent {
 public:
  Status status = Status::Required;
  Status afterShow = Status::Obtained;
  bool formAvailable = true;
  Error updateError;
  Error loadError;
  Error showError;
  ScriptedResults results;
  int updates = 0;
  int loads = 0;
  int shows = 0;

  void RequestInfoUpdate(bool tagForUnderAgeOfConsent, Done done) override;
  bool IsConsentFormAvailable() const override { return formAvailable; }
  void LoadConsentForm(FormLoaded loaded) override;
  Status consentStatus() const override { return status; }
};

// Adverts whose loads finish when the test says: filled or failed, in any
// order. With `autoFinish` every load finishes on the next frame, filled
// unless `fill` is false. The test earns the reward of the advert last
// shown and closes it, in either order.
class ScriptedAdverts : public Adverts {
 public:
  bool autoFinish = true;
  bool fill = true;
  int initializations = 0;
  int loads = 0;
  int shows = 0;

  void Initialize(std::function<void()> done) override;
  void Load(const std::string& adUnitId, const std::string& keyword, Loaded loaded) override;

  // Loads waiting for an answer, oldest first.
  std::size_t waiting() const { return pending_.size(); }
  void Fill(std::size_t index);
  void Fail(std::size_t index, const std::string& error);
  void EarnReward();
  void CloseAd();
  std::string lastAdUnit;
  std::string lastKeyword;

 private:
  struct Showing {
    std::function<void()> onReward;
    std::weak_ptr<std::function<void()>> onClosed;
  };
  void Finish(std::size_t index, bool filled, const Error& error);
  friend class ScriptedAd;
  std::vector<Loaded> pending_;
  Showing showing_;
};

// The Java side scripted: every call is written to `calls` in a readable
// form ("new com.x.Y(activity#1)", "startTimer(activity#1)", "setItsOk()",
// "isMemoryLow"); each lookup of the current activity gives a new one.
class ScriptedAndroidBridge : public AndroidBridge {
 public:
  bool memoryLow = false;
  std::set<std::string> failingClasses;
  std::vector<std::string> calls;

  JavaRef HostActivityClass() override;
  JavaRef GetStatic(const JavaRef& javaClass, const std::string& field) override;
  JavaRef NewObject(const std::string& className, const std::vector<JavaRef>& arguments) override;
  void CallStatic(const JavaRef& object, const std::string& method, const std::vector<JavaRef>& arguments) override;
  bool CallBool(const JavaRef& object, const std::string& method) override;

  int Count(const std::string& call) const;

 private:
  static std::string Arguments(const std::vector<JavaRef>& arguments);
  int objects_ = 0;
};

class RecordingAnalytics : public Analytics {
 public:
  std::vector<std::string> events;
  bool fails = false;
  void LogEvent(const std::string& name) override;
};

}  // namespace platform

namespace platform {

// Every outside service scripted and installed for the bundle's lifetime.
// Declared before an engine, it outlives the engine's scenes.
struct ScriptedServices {
  ScriptedCloudDatabase database;
  ScriptedAuth auth;
  RecordingAnalytics analytics;
  ScriptedConsent consent;
  ScriptedAdverts adverts;
  ScriptedAndroidBridge android;

 private:
  ScopedService<CloudDatabase> databaseScope_{database};
  ScopedService<AnonymousAuth> authScope_{auth};
  ScopedService<Analytics> analyticsScope_{analytics};
  ScopedService<Consent> consentScope_{consent};
  ScopedService<Adverts> advertsScope_{adverts};
  ScopedService<AndroidBridge> androidScope_{android};
};

}  // namespace platform
