#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/services/consent.h"
#include "services/check_internet.h"

namespace okey {

// The advertising consent step before the gate: online only, it settles
// the player's consent and then starts the gate's checks. A step that
// fails offers the gate's retry button, the one way on.
class UmpManager : public platform::Component {
 public:
  void Start() override;
  void OnDestroy() override { alive_.reset(); }

  void OnConsentInfoUpdated(const platform::Consent::Error& error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<platform::Consent::Form> form, const platform::Consent::Error& error);
  void OnShowForm(const platform::Consent::Error& error);

  std::shared_ptr<platform::Consent::Form> _consentForm;
  CheckInternet checkInternet;

 private:
  static void StartTheGate();
  static void OfferRetry();
  // Callbacks that come after the scene has gone find this expired.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace okey
