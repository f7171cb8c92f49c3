/*
 * Wires the OAuth client into an engine root object. It finds or creates the tab, deep-link and
 * in-app view components first, then the client, and links the client to the three. Both
 * components that open pages get the same pair of look-ups, which ask the engine's platform
 * services at the moment of use. A client that is already there is returned as it stands, without
 * being linked again.
 */
#include "account/oauth/register_oauth.h"

#include "account/oauth/browser_services.h"
#include "account/oauth/custom_tab_handler.h"
#include "account/oauth/deep_link_handler.h"
#include "account/oauth/sf_safari_view.h"
#include "core/settings/client_settings.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "net/rest/rest_transport.h"
#include "net/session/platform_services.h"

namespace account {

namespace {

// The platform services are put in after the root is made (tests put
// theirs in late): each browser is read when a page opens.
BrowserServices BrowsersOf(engine::Engine& engine) {
  BrowserServices services;
  services.m_Tabs = [&engine] { return net::ServicesOf(engine).customTabs; };
  services.m_Browser = [&engine]() -> platform::Browser* {
    // The browser of the platform services goes first; the slot is asked when that one is null.
    if (platform::Browser* browser = net::ServicesOf(engine).browser) return browser;
    return SlotsOf(engine).browser.Get();
  };
  return services;
}

}  // namespace

TolkOAuthManager& AddTolkOAuth(engine::Object& persistentRoot) {
  if (TolkOAuthManager* existing = persistentRoot.Get<TolkOAuthManager>()) return *existing;
  engine::Engine& engine = persistentRoot.GetEngine();
  const BrowserServices browsers = BrowsersOf(engine);
  // Looked up before it is added, so a handler already on the root is reused rather than doubled.
  CustomTabHandler* tabs = persistentRoot.Get<CustomTabHandler>();
  if (tabs == nullptr) tabs = &persistentRoot.Add<CustomTabHandler>(browsers);
  DeepLinkHandler* deepLinks = persistentRoot.Get<DeepLinkHandler>();
  if (deepLinks == nullptr) deepLinks = &persistentRoot.Add<DeepLinkHandler>();
  SFSafariView* safari = persistentRoot.Get<SFSafariView>();
  if (safari == nullptr) safari = &persistentRoot.Add<SFSafariView>(browsers);
  TolkOAuth::TolkOAuthServices services;
  // Passed through the constructor, so the settings are in place when OnCreate reads the
  // configuration from them.
  services.m_Settings = &engine.Facility<core::ClientSettings>();
  services.m_Transport = &engine.Facility<net::RestTransport>();
  TolkOAuthManager& manager = persistentRoot.Add<TolkOAuthManager>(services);
  manager.customTabHandler = *tabs;
  manager.deepLinkHandler = *deepLinks;
  manager.sFSafariView = *safari;
  return manager;
}

}  // namespace account
