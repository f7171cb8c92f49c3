#include "platform/fake_services.h"

#include "engine/core/engine.h"

namespace platform {

FakeServices::FakeServices(engine::Engine& engine, FakeCloud& sharedCloud, CloudAppOptions defaultAppOptions)
    : cloud(engine, sharedCloud, std::move(defaultAppOptions)),
      analytics(engine.GetJournal()),
      engineAnalytics(engine.GetJournal()),
      attribution(engine),
      push(engine),
      permission(engine),
      crashes(engine.GetJournal()),
      browser(engine.GetJournal()),
      customTabs(engine.GetJournal()),
      deepLinks(engine),
      clipboard(engine.GetJournal()),
      notifications(engine),
      supportDesk(engine.GetJournal()) {}

}  // namespace platform
