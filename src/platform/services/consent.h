#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/overlay.h"

namespace platform {

// The advertising consent step: the player's answer on how adverts may be
// chosen, asked once and kept. Every result comes on the main thread.
class Consent {
 public:
  enum class Status { Unknown, NotRequired, Required, Obtained };
  // An error text, or none.
  using Error = std::optional<std::string>;
  using Done = std::function<void(const Error&)>;
  class Form {
   public:
    virtual ~Form() = default;
    virtual void Show(Done done) = 0;
  };
  using FormLoaded = std::function<void(std::shared_ptr<Form>, const Error&)>;

  virtual ~Consent() = default;
  virtual void RequestInfoUpdate(bool tagForUnderAgeOfConsent, Done done) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void LoadConsentForm(FormLoaded loaded) = 0;
  virtual Status consentStatus() const = 0;
};

// Asks the player in a dialog over the game; the answer is kept in a file
// of the data directory, so later starts ask nothing.
class LocalConsent : public Consent {
 public:
  explicit LocalConsent(std::filesystem::path file);
  static std::filesystem::path DefaultFile();

  void RequestInfoUpdate(bool tagForUnderAgeOfConsent, Done done) override;
  bool IsConsentFormAvailable() const override { return true; }
  void LoadConsentForm(FormLoaded loaded) override;
  Status consentStatus() const override { return status_; }

  // "personalised" or "limited" once answered.
  std::optional<std::string> answer() const { return answer_; }
  // The player's answer, as the dialog's buttons give it.
  void Answer(bool personalised);

 private:
  class DialogForm;
  std::filesystem::path file_;
  Status status_ = Status::Unknown;
  std::optional<std::string> answer_;
};

// The installed consent step; throws std::runtime_error while none is.
Consent& InstalledConsent();

}  // namespace platform
