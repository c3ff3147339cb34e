/*
 * Sends the "login" event to the installed analytics service, inside platform::Guard.
 */
#include "services/firebasa_analytics_manager.h"

#include "platform/core/guard.h"
#include "platform/services/analytics.h"

namespace okey {

void FirebasaAnalyticsManager::Analytics1() {
  platform::Guard([] { platform::InstalledAnalytics().LogEvent("login"); });
}

}  // namespace okey
