// Where the log-in page opens: the engine's in-app browser tabs and system
// browser, as the platform services put them in; null when there are none.
#pragma once

#include "platform/web/browser.h"

namespace engine {
class Engine;
}

namespace account {

platform::CustomTabs* InAppTabs(engine::Engine& engine);
platform::Browser* SystemBrowser(engine::Engine& engine);

}  // namespace account
