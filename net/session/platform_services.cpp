#include "net/session/platform_services.h"

#include "engine/core/engine.h"
#include "platform/fake_services.h"

namespace net {

// A service added to the struct needs its line here too, or it stays null and callers skip it.
void PlatformServices::Use(platform::FakeServices& fakes) {
  cloud = &fakes.cloud;
  analytics = &fakes.analytics;
  engineAnalytics = &fakes.engineAnalytics;
  attribution = &fakes.attribution;
  push = &fakes.push;
  permission = &fakes.permission;
  crashes = &fakes.crashes;
  browser = &fakes.browser;
  customTabs = &fakes.customTabs;
  clipboard = &fakes.clipboard;
  notifications = &fakes.notifications;
}

PlatformServices& ServicesOf(engine::Engine& engine) { return engine.Facility<PlatformServices>(); }

PlatformServices* CurrentServices() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &ServicesOf(*engine) : nullptr;
}

}  // namespace net
