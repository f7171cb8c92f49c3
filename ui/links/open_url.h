// Opening outside addresses: a server-configured one by its key, through
// the server configuration and the system's URL opener, and a link id that
// a rich text carries, which is opened only as a web address. The two
// seats they go through are handed in (`LinkServices`), as a screen is
// handed its services.
#pragma once

#include <string>
#include <string_view>

#include "core/slots/slot.h"
#include "model/server/server_config_data.h"
#include "ui/kit/services.h"

class ManagerSlots;
class ServerDataView;

namespace engine {
class Journal;
}

namespace platform {
class Browser;
}

namespace ui {

using UrlKey = Model::ServerConfigData::UrlKey;

// What opening an address goes through, handed in by the registration of
// the screen that opens one.
struct LinkServices : ui::kit::Services<LinkServices> {
  // The server configuration, which holds the keys' addresses.
  Slot<ServerDataView>* m_ServerData = nullptr;
  // The system's URL opener.
  Slot<platform::Browser>* m_Browser = nullptr;
};

// The two seats among an engine's manager slots.
LinkServices LinkSeats(ManagerSlots& slots);

// The configured address of the key (else DEFAULT's), "" when none is
// configured or no configuration is loaded.
std::string ConfiguredUrl(const LinkServices& links, UrlKey key);
// Opens the key's address; false when there is none (nothing is opened).
bool OpenConfiguredUrl(const LinkServices& links, UrlKey key);
// An "http://" or "https://" address (the scheme in any case).
bool IsWebAddress(std::string_view text);
// Opens `link` when it is a web address; anything else (a script, a file
// path, a custom scheme) opens nothing and leaves one warning line in
// `journal`.
bool OpenLink(const LinkServices& links, engine::Journal& journal, const std::string& link);

}  // namespace ui
