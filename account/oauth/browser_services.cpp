/*
 * Looks up where a log-in page can open: tabs come from the platform services alone, the browser
 * also from the engine's slot.
 */
#include "account/oauth/browser_services.h"

#include "core/slots/manager_slots.h"
#include "net/session/platform_services.h"

namespace account {

platform::CustomTabs* InAppTabs(engine::Engine& engine) { return net::ServicesOf(engine).customTabs; }

platform::Browser* SystemBrowser(engine::Engine& engine) {
  if (platform::Browser* browser = net::ServicesOf(engine).browser) return browser;
  return SlotsOf(engine).browser.Get();
}

}  // namespace account
