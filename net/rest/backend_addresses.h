// The base addresses of the three web services (the validator, the
// matchmaker, the identity platform) and the identity platform's token for
// the current backend target. The target and the local-test flags come from
// the backend session through its slot; until one fills it, from the client
// settings ("backendTarget", "localHostTestValidator", ...). Every host and
// token is a client setting: none is written in code, none is logged.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/client_settings.h"
#include "core/slots/backend_target.h"

namespace net {

enum class WebService { Validator, Matchmaker, Identity };

// Where the requests of the current moment go.
struct BackendRoute {
  BackendTarget target = BackendTarget::PROD;
  bool localValidator = false;
  bool localMatchMaker = false;
  bool localTolkId = false;
};

// The setting keys.
namespace setting_keys {
inline constexpr std::string_view kLocalValidatorHost = "localValidatorHost";
inline constexpr std::string_view kLocalMatchmakerHost = "localMatchmakerHost";
inline constexpr std::string_view kLocalIdentityHost = "localIdentityHost";
inline constexpr std::string_view kIdentityHostDev = "identityHostDev";
inline constexpr std::string_view kIdentityHostProd = "identityHostProd";
inline constexpr std::string_view kHumanityTokenNonProduction = "humanityTokenNonProduction";
inline constexpr std::string_view kHumanityTokenProduction = "humanityTokenProduction";
inline constexpr std::string_view kRequestTimeoutMs = "requestTimeoutMs";
inline constexpr std::string_view kMaxAnswerBytes = "maxAnswerBytes";
inline constexpr std::string_view kBackendTarget = "backendTarget";
inline constexpr std::string_view kLocalHostTestValidator = "localHostTestValidator";
inline constexpr std::string_view kLocalHostTestMatchMaker = "localHostTestMatchMaker";
inline constexpr std::string_view kLocalHostTestTolkId = "localHostTestTolkID";
}  // namespace setting_keys

// "validatorHostStage", "matchmakerHostProd", "identityHostDev" (one
// identity host serves DEV, STAGE and DEMO).
std::string RemoteHostKey(WebService service, BackendTarget target);

// The route of the current engine: the backend target slot, else settings,
// else PROD with no flag.
BackendRoute CurrentRoute();

// The service's base address, ending in "/api": plain HTTP to its local
// test host when its flag is set (tested before the target), else HTTPS to
// the target's host. Empty when the setting is missing.
std::string BaseAddress(const core::ClientSettings& settings, const BackendRoute& route, WebService service);

// The "X-Humanity-Token" value: the production token on PROD, the
// non-production one on the other targets; empty when not configured.
std::string HumanityToken(const core::ClientSettings& settings, BackendTarget target);

// The time-out of every request, from the settings; 15 s by default.
std::int64_t RequestTimeoutMs(const core::ClientSettings& settings);

// The largest answer a request keeps, from the settings; 16 MB by default,
// 1 GB at most.
std::size_t MaxAnswerBytes(const core::ClientSettings& settings);

// Why the request limits set ("requestTimeoutMs", "maxAnswerBytes") cannot
// be used, one message each, naming the key and never the value: a limit
// given is a whole number above 0, an answer's limit 1 GB at most. The two readers above take the default
// only for a limit that is not set; one that is set and fails here is
// refused before a client starts.
std::vector<std::string> RequestLimitProblems(const core::ClientSettings& settings);

}  // namespace net
