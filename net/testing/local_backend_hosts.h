// Test support: the client's hosts pointed at the local backend, the
// one host configuration of every fixture that talks to it over real HTTP.
#pragma once

#include <string>

#include "backend/loopback_backend.h"
#include "core/settings/client_settings.h"

namespace net_testing {

// "127.0.0.1:<port>" of one of the backend's listeners.
std::string HostOf(const local_backend::LoopbackBackend& backend, local_backend::BackendService service);

// Every host and token set to test values (see ConfigureHosts), the three
// local-test hosts at the backend's listeners.
void ConfigureHosts(core::ClientSettings& settings, const local_backend::LoopbackBackend& backend);

}  // namespace net_testing
