// Test support: an engine whose REST client goes through a given HTTP
// client, with every host and token of the client settings set to test
// values and the backend target slot filled by a stand-in.
#pragma once

#include <string>
#include <vector>

#include "core/settings/client_settings.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "platform/http/http.h"

namespace net_testing {

// The test values of the secrets, long enough to be found if leaked.
inline constexpr const char* kNonProductionToken = "nonprodTOKEN#$%&*@0123456789abcdefghijklmnopqrstuv";
inline constexpr const char* kProductionToken = "prod-TOKEN_0123456789abcdefghijklmnopqrstuvwxyzABCD";
inline constexpr const char* kBackendSecret = "Zx#9secretVALUE&42@q";

// Points the hosts of every target at "<service>.<target>.test" and the
// local-test hosts at the given ones ("127.0.0.1:8080" style).
void ConfigureHosts(core::ClientSettings& settings, const std::string& localValidator = "127.0.0.1:8080",
                    const std::string& localMatchmaker = "127.0.0.1:8081",
                    const std::string& localIdentity = "127.0.0.1:8082");

// Routes the engine's REST requests, and its awaitable GETs, through `http`,
// which outlives them.
void RouteRestThrough(engine::Engine& engine, platform::Http& http);
// Routes them so and fills the backend target slot with `target`.
void UseHttp(engine::Engine& engine, platform::Http& http, core_testing::RecordingBackendTarget& target);

// The game log's error lines.
std::vector<std::string> ErrorLines(engine::Harness& harness);

// Whether any journal entry (text or field) holds `secret`; the message of
// a failure never repeats it.
bool JournalHolds(const engine::Journal& journal, const std::string& secret);

}  // namespace net_testing
