/*
 * Plays the outside services from memory: calls leave counts or records for a test to check, and
 * answers come from public fields the test sets. Callbacks are handed to MainThread instead of
 * being run inside the call. The database, sign-in and consent go through ScriptedResults, which
 * can keep answers back, while adverts keep their own list of waiting loads. An answer sent
 * through ScriptedResults is settled when the call is made, so changing a field while it is held
 * does not alter it.
 */
#include "platform/headless/scripted_services.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/main_thread.h"

namespace platform {

// `hold` is read as each result arrives: clearing it does not post the results already kept, and a
// later result can then overtake them.
void ScriptedResults::Send(std::function<void()> result) {
  if (hold) {
    kept_.push_back(std::move(result));
  } else {
    MainThread::Post(std::move(result));
  }
}

// Leaves `hold` as it is, so results that come afterwards are kept again while it is set.
void ScriptedResults::Release() {
  for (std::function<void()>& result : kept_) MainThread::Post(std::move(result));
  kept_.clear();
}

// One counter serves all paths, so the first key is "key00000001" whichever path asks.
std::string ScriptedCloudDatabase::PushKey(const std::string&) {
  // Zero-padded so that later keys sort after earlier ones.
  std::string number = std::to_string(++keys_);
  // A nine-digit number gets 8 - 8 = 0 zeros; without the min the unsigned subtraction would wrap
  // to a huge length.
  return "key" + std::string(8 - std::min<std::size_t>(8, number.size()), '0') + number;
}

// The update is recorded even when the write fails. A write that succeeds merges field by field,
// so children of the node that `fields` does not name stay.
void ScriptedCloudDatabase::UpdateChildren(const std::string& path, const Tree& fields, WriteDone done) {
  updates.emplace_back(path, fields);
  const bool written = !writesFail;
  if (written) {
    // The non-const operator[] creates missing levels of the path.
    Tree& node = tree[Tree::json_pointer("/" + path)];
    for (const auto& field : fields.items()) node[field.key()] = field.value();
  }
  results.Send([done = std::move(done), written] {
    if (done) done(written);
  });
}

// The value is copied now, so a write made while the result is held does not show in it. A path in
// both sets reports cancelled.
void ScriptedCloudDatabase::GetValueOnce(const std::string& path, ReadDone done) {
  ++reads;
  ReadResult result;
  result.cancelled = cancelledReads.count(path) > 0;
  result.ok = !result.cancelled && failingReads.count(path) == 0;
  if (result.ok) result.value = ValueAt(path);
  results.Send([done = std::move(done), result = std::move(result)] {
    if (done) done(result);
  });
}

CloudDatabase::Tree ScriptedCloudDatabase::ValueAt(const std::string& path) const {
  const Tree::json_pointer pointer("/" + path);
  // at() throws on a missing path, hence the check first.
  return tree.contains(pointer) ? tree.at(pointer) : Tree();
}

// A successful sign-in sets `user` before the result is sent, so currentUser() has the id while
// `done` is still held. An id the test has set beforehand is kept.
void ScriptedAuth::SignInAnonymously(SignInDone done) {
  ++signIns;
  SignInResult result;
  result.ok = outcome == Outcome::SignedIn;
  result.cancelled = outcome == Outcome::Cancelled;
  if (result.ok) {
    if (!user) user = "scripted-user";
    result.userId = *user;
  }
  results.Send([done = std::move(done), result] {
    if (done) done(result);
  });
}

void ScriptedConsent::RequestInfoUpdate(bool tagForUnderAgeOfConsent, Done done) {
  ++updates;
  // Thrown inside the call, after it was counted; `done` is never called.
  if (tagForUnderAgeOfConsent) throw std::invalid_argument("the game asks as for players of the age of consent");
  results.Send([done = std::move(done), error = updateError] {
    if (done) done(error);
  });
}

namespace {

// Refers to the consent that made it, so that must outlive the form. An error leaves the status
// alone; otherwise the status changes within Show, before `done` runs.
class ScriptedForm : public Consent::Form {
 public:
  explicit ScriptedForm(ScriptedConsent& owner) : owner_(owner) {}
  void Show(Consent::Done done) override {
    ++owner_.shows;
    const Consent::Error error = owner_.showError;
    if (!error) owner_.status = owner_.afterShow;
    owner_.results.Send([done = std::move(done), error] {
      if (done) done(error);
    });
  }

 private:
  ScriptedConsent& owner_;
};

}  // namespace

// The callback gets either a form or an error, never both; `formAvailable` plays no part here.
void ScriptedConsent::LoadConsentForm(FormLoaded loaded) {
  ++loads;
  std::shared_ptr<Form> form;
  if (!loadError) form = std::make_shared<ScriptedForm>(*this);
  results.Send([loaded = std::move(loaded), form, error = loadError] {
    if (loaded) loaded(form, error);
  });
}

// The advert owns its closing function and ScriptedAdverts holds only a weak pointer to it.
// Destroying the advert therefore expires that pointer, and the captured `this` is not used
// afterwards.
class ScriptedAd : public RewardedAd {
 public:
  explicit ScriptedAd(ScriptedAdverts& owner) : owner_(owner) {}
  bool CanShowAd() const override { return !shown_; }
  void Show(std::function<void()> onReward) override {
    if (shown_) throw std::logic_error("an advert is shown only once");
    shown_ = true;
    ++owner_.shows;
    *closed_ = [this] {
      // Read at closing time, so a handler assigned after Show still counts. The copy lets the
      // handler replace itself or destroy the advert while it runs.
      const std::function<void()> handler = OnAdFullScreenContentClosed;
      if (handler) handler();
    };
    // Replaces the former showing, so EarnReward and CloseAd act on the latest advert only.
    owner_.showing_ = {std::move(onReward), closed_};
  }

 private:
  ScriptedAdverts& owner_;
  bool shown_ = false;
  std::shared_ptr<std::function<void()>> closed_ = std::make_shared<std::function<void()>>();
};

void ScriptedAdverts::Initialize(std::function<void()> done) {
  ++initializations;
  if (done) MainThread::Post(std::move(done));
}

void ScriptedAdverts::Load(const std::string& adUnitId, const std::string& keyword, Loaded loaded) {
  ++loads;
  lastAdUnit = adUnitId;
  lastKeyword = keyword;
  pending_.push_back(std::move(loaded));
  // The load just added is the last one; older loads left waiting stay in the list.
  if (autoFinish) Finish(pending_.size() - 1, fill, fill ? Error() : Error("no fill"));
}

void ScriptedAdverts::Fill(std::size_t index) { Finish(index, true, std::nullopt); }

void ScriptedAdverts::Fail(std::size_t index, const std::string& error) { Finish(index, false, error); }

// An index out of range throws from at(). Erasing shifts later loads down: with three waiting,
// after Fill(0) the former index 1 is 0.
void ScriptedAdverts::Finish(std::size_t index, bool filled, const Error& error) {
  Loaded loaded = std::move(pending_.at(index));
  pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
  MainThread::Post([this, loaded = std::move(loaded), filled, error] {
    if (loaded) loaded(filled ? std::make_unique<ScriptedAd>(*this) : nullptr, error);
  });
}

void ScriptedAdverts::EarnReward() {
  // The exchange empties the callback, so a second call posts nothing.
  if (showing_.onReward) MainThread::Post(std::exchange(showing_.onReward, {}));
}

void ScriptedAdverts::CloseAd() {
  MainThread::Post([closed = std::exchange(showing_.onClosed, {})] {
    // Locked only when the posted call runs, so an advert destroyed since CloseAd is skipped. The
    // lock also keeps the function alive if its handler destroys the advert.
    if (const auto handler = closed.lock(); handler && *handler) (*handler)();
  });
}

JavaRef ScriptedAndroidBridge::HostActivityClass() {
  calls.push_back("HostActivityClass");
  return std::make_shared<JavaObject>(JavaObject{"host activity class", ++objects_});
}

JavaRef ScriptedAndroidBridge::GetStatic(const JavaRef&, const std::string& field) {
  calls.push_back("GetStatic " + field);
  return std::make_shared<JavaObject>(JavaObject{"activity", ++objects_});
}

// An activity with id 2 followed by a null reference gives "(activity#2, null)"; no arguments give
// "()".
std::string ScriptedAndroidBridge::Arguments(const std::vector<JavaRef>& arguments) {
  std::string text;
  for (const JavaRef& argument : arguments) {
    if (!text.empty()) text += ", ";
    text += argument ? argument->className + "#" + std::to_string(argument->id) : "null";
  }
  return "(" + text + ")";
}

JavaRef ScriptedAndroidBridge::NewObject(const std::string& className, const std::vector<JavaRef>& arguments) {
  // Recorded before the failure check, so a failed construction shows in `calls` but uses up no
  // id.
  calls.push_back("new " + className + Arguments(arguments));
  if (failingClasses.count(className)) throw std::runtime_error("no Java class " + className);
  return std::make_shared<JavaObject>(JavaObject{className, ++objects_});
}

void ScriptedAndroidBridge::CallStatic(const JavaRef&, const std::string& method,
                                       const std::vector<JavaRef>& arguments) {
  calls.push_back(method + Arguments(arguments));
}

bool ScriptedAndroidBridge::CallBool(const JavaRef& object, const std::string& method) {
  if (!object) throw std::invalid_argument("a call on no Java object");
  calls.push_back(method);
  return memoryLow;
}

// Compares the whole recorded text, arguments included: "setItsOk" does not count "setItsOk()".
int ScriptedAndroidBridge::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void RecordingAnalytics::LogEvent(const std::string& name) {
  if (fails) throw std::runtime_error("analytics refused the event");
  events.push_back(name);
}

}  // namespace platform
