#pragma once

#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/anonymous_auth.h"
#include "platform/services/consent.h"
#include "platform/services/local_cloud_database.h"
#include "platform/services/service_slot.h"

namespace platform {

// The outside services as they run on this machine, with their files in
// the game's data directory, installed for the bundle's lifetime. Declared
// before the engine, it outlives every scene, and its end saves the cloud
// writes still waiting, so a record made just before a quit is kept.
struct LocalServices {
  LocalCloudDatabase database{LocalCloudDatabase::DefaultFile()};
  LocalAnonymousAuth auth{LocalAnonymousAuth::DefaultFile()};
  LocalAnalytics analytics{LocalAnalytics::DefaultFile()};
  LocalConsent consent{LocalConsent::DefaultFile()};
  LocalAdverts adverts;

 private:
  ScopedService<CloudDatabase> databaseScope_{database};
  ScopedService<AnonymousAuth> authScope_{auth};
  ScopedService<Analytics> analyticsScope_{analytics};
  ScopedService<Consent> consentScope_{consent};
  ScopedService<Adverts> advertsScope_{adverts};
};

}  // namespace platform
