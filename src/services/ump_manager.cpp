/*
 * Settles the advertising consent through a chain of callbacks that ends in the gate's StartIt or
 * OfferRetry. Online, Start requests fresh consent information; if a form is available it is
 * loaded, and it is shown only while the status is Required. Closing the form without an error
 * loads it again, so the status is read anew.
 */
#include "services/ump_manager.h"

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "services/firebase_device_control.h"

namespace okey {

void UmpManager::StartTheGate() { The(FirebaseDeviceControl::firebaseDeviceControl).StartIt(); }

void UmpManager::OfferRetry() { The(FirebaseDeviceControl::firebaseDeviceControl).OfferRetry(); }

void UmpManager::Start() {
  platform::Guard([this] {
    checkInternet = CheckInternet();
    // StartIt makes its own internet check, so going straight to it offline leads on to the
    // splash.
    if (!checkInternet.CheckIt()) {
      StartTheGate();
      return;
    }
    platform::InstalledConsent().RequestInfoUpdate(
        false, [this, alive = std::weak_ptr<int>(alive_)](const platform::Consent::Error& error) {
          // The weak copy must be tested before `this` is used, since OnDestroy may have run while
          // the request was pending.
          if (!alive.expired()) OnConsentInfoUpdated(error);
        });
  });
}

void UmpManager::OnConsentInfoUpdated(const platform::Consent::Error& error) {
  platform::Guard([&] {
    if (error) {
      OfferRetry();
      return;
    }
    if (platform::InstalledConsent().IsConsentFormAvailable()) {
      LoadConsentForm();
    } else {
      StartTheGate();
    }
  });
}

void UmpManager::LoadConsentForm() {
  platform::Guard([this] {
    platform::InstalledConsent().LoadConsentForm(
        [this, alive = std::weak_ptr<int>(alive_)](std::shared_ptr<platform::Consent::Form> form,
                                                   const platform::Consent::Error& error) {
          if (!alive.expired()) OnLoadConsentForm(std::move(form), error);
        });
  });
}

void UmpManager::OnLoadConsentForm(std::shared_ptr<platform::Consent::Form> form,
                                   const platform::Consent::Error& error) {
  platform::Guard([&] {
    // A missing form counts as a failure even when no error is given.
    if (error || !form) {
      OfferRetry();
      return;
    }
    // The member keeps the form alive after this callback returns, while it is on screen.
    _consentForm = std::move(form);
    if (platform::InstalledConsent().consentStatus() == platform::Consent::Status::Required) {
      _consentForm->Show([this, alive = std::weak_ptr<int>(alive_)](const platform::Consent::Error& shown) {
        if (!alive.expired()) OnShowForm(shown);
      });
    } else {
      StartTheGate();
    }
  });
}

void UmpManager::OnShowForm(const platform::Consent::Error& error) {
  platform::Guard([&] {
    if (error) {
      OfferRetry();
      return;
    }
    // This leads back to the status check in OnLoadConsentForm, which starts the gate once consent
    // is no longer Required and shows the new form otherwise.
    LoadConsentForm();
  });
}

}  // namespace okey
