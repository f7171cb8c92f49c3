// Opening outside addresses: a server-configured one by its key, through
// the server configuration and the system's URL opener, and a link id that
// a rich text carries, which is opened only as a web address.
#pragma once

#include <string>
#include <string_view>

#include "model/server/server_config_data.h"

namespace engine {
class Engine;
}

namespace ui {

using UrlKey = Model::ServerConfigData::UrlKey;

// The configured address of the key (else DEFAULT's), "" when none is
// configured or no configuration is loaded.
std::string ConfiguredUrl(engine::Engine& engine, UrlKey key);
// Opens the key's address; false when there is none (nothing is opened).
bool OpenConfiguredUrl(engine::Engine& engine, UrlKey key);
// An "http://" or "https://" address (the scheme in any case).
bool IsWebAddress(std::string_view text);
// Opens `link` when it is a web address; anything else (a script, a file
// path, a custom scheme) opens nothing and leaves one warning line.
bool OpenLink(engine::Engine& engine, const std::string& link);

}  // namespace ui
