/*
 * Asks the player one question about adverts and keeps the answer as a line of text in a file.
 * RequestInfoUpdate reads that file and sets the status, LoadConsentForm makes the dialog, and a
 * press of either button stores the answer before the caller's callback is posted. Callbacks go
 * through MainThread, not straight from the call. The dialog refers back to its LocalConsent,
 * which must outlive it.
 */
#include "platform/services/consent.h"

#include <fstream>
#include <stdexcept>

#include "platform/core/main_thread.h"
#include "platform/services/application.h"
#include "platform/services/data_files.h"
#include "platform/services/service_slot.h"

namespace platform {
namespace {

struct DialogTexts {
  const char* question;
  const char* personalised;
  const char* limited;
};

constexpr DialogTexts kEnglish{"This game shows adverts.\nMay they be chosen by what interests you?",
                               "Yes, by my interests", "No, any adverts"};
constexpr DialogTexts kTurkish{"Bu oyun reklam gösterir.\nReklamlar ilgi alanlarınıza göre seçilsin mi?",
                               "Evet, ilgi alanlarıma göre", "Hayır, herhangi bir reklam"};

// Only the two known words count as an answer. A missing, empty or differently worded file gives
// std::nullopt, which leads to the question being asked again.
std::optional<std::string> ReadAnswer(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string answer;
  if (in && std::getline(in, answer) && (answer == "personalised" || answer == "limited")) return answer;
  return std::nullopt;
}

}  // namespace

// The question over the game, until one of its two buttons is pressed.
class LocalConsent::DialogForm : public Consent::Form, public Overlay {
 public:
  explicit DialogForm(LocalConsent& owner) : owner_(owner) {}
  // Covers a form dropped while its question is still open; after Choose this is a second Hide.
  ~DialogForm() override { Overlays::Hide(*this); }

  Scene& scene() override { return scene_; }

  void Show(Done done) override {
    done_ = std::move(done);
    const DialogTexts& texts = Application::systemLanguage() == "Turkish" ? kTurkish : kEnglish;
    GameObject& panel = dialog::Frame(scene_, {1000.0f, 460.0f});
    dialog::Label(scene_, panel, {0.0f, 90.0f}, {920.0f, 200.0f}, 34, texts.question);
    dialog::PushButton(scene_, panel, {-235.0f, -130.0f}, {440.0f, 90.0f}, texts.personalised,
                       [this] { Choose(true); });
    dialog::PushButton(scene_, panel, {235.0f, -130.0f}, {440.0f, 90.0f}, texts.limited, [this] { Choose(false); });
    Overlays::Show(*this);
  }

 private:
  void Choose(bool personalised) {
    Overlays::Hide(*this);
    // Stored before the callback is posted, so the callback already finds the status Obtained.
    owner_.Answer(personalised);
    // The form outlives its buttons' handler: the answer goes out later.
    if (done_) MainThread::Post([done = std::move(done_)] { done(std::nullopt); });
  }

  LocalConsent& owner_;
  Scene scene_{-1};
  Done done_;
};

LocalConsent::LocalConsent(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path LocalConsent::DefaultFile() { return GameDataDirectory() / "consent"; }

void LocalConsent::RequestInfoUpdate(bool, Done done) {
  answer_ = ReadAnswer(file_);
  status_ = answer_ ? Status::Obtained : Status::Required;
  MainThread::Post([done = std::move(done)] {
    if (done) done(std::nullopt);
  });
}

void LocalConsent::LoadConsentForm(FormLoaded loaded) {
  // The posted task shares ownership, so the form lives at least until `loaded` has run. After
  // that the caller must keep its pointer while the dialog is up, since dropping the last one
  // hides it.
  auto form = std::make_shared<DialogForm>(*this);
  MainThread::Post([loaded = std::move(loaded), form] {
    if (loaded) loaded(form, std::nullopt);
  });
}

void LocalConsent::Answer(bool personalised) {
  // These words must match the ones ReadAnswer accepts, or the stored answer would not be
  // recognised at the next start.
  answer_ = personalised ? "personalised" : "limited";
  status_ = Status::Obtained;
  try {
    WriteFileAtomically(file_, *answer_ + "\n");
  } catch (const std::exception&) {
    // Kept for this run; the next start asks again.
  }
}

Consent& InstalledConsent() {
  Consent* consent = ServiceSlot<Consent>::Installed();
  if (consent == nullptr) throw std::runtime_error("no consent service is installed");
  return *consent;
}

}  // namespace platform
