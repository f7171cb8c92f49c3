/*
 * Works out where requests go and under what limits, reading the client settings anew on each
 * call. CurrentRoute settles the target and the local flags, and BaseAddress turns them with a
 * service into a host key and then an address. Setting gives empty text for a missing key, and
 * that emptiness travels on as an empty address or token. The limit readers replace an unusable
 * value with the default, while RequestLimitProblems runs the same parsers to report it.
 */
#include "net/rest/backend_addresses.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/slots/manager_slots.h"
#include "platform/http/http.h"

namespace net {

namespace {

constexpr std::int64_t kDefaultTimeoutMs = 15000;

std::string TargetSuffix(BackendTarget target) {
  switch (target) {
    case BackendTarget::DEV:
      return "Dev";
    case BackendTarget::STAGE:
      return "Stage";
    case BackendTarget::DEMO:
      return "Demo";
    case BackendTarget::PROD:
      return "Prod";
  }
  // Reached only by a value outside the enumerators, which is treated as PROD.
  return "Prod";
}

// Reveal gives the plain text, which may be a host or a token, so the result must stay out of
// logs.
std::string Setting(const core::ClientSettings& settings, std::string_view key) {
  const auto value = settings.Get(key);
  return value ? std::string(value->Reveal()) : std::string();
}

// Only these three spellings switch a flag on; "TRUE", "yes" and a missing setting all count as
// off.
bool SettingFlag(const core::ClientSettings& settings, std::string_view key) {
  const std::string value = Setting(settings, key);
  return value == "true" || value == "True" || value == "1";
}

}  // namespace

std::string RemoteHostKey(WebService service, BackendTarget target) {
  switch (service) {
    case WebService::Validator:
      return "validatorHost" + TargetSuffix(target);
    case WebService::Matchmaker:
      return "matchmakerHost" + TargetSuffix(target);
    case WebService::Identity:
      // Identity has two keys and skips TargetSuffix, so DEMO reads "identityHostDev" where the
      // validator would read "validatorHostDemo".
      return std::string(target == BackendTarget::PROD ? setting_keys::kIdentityHostProd
                                                       : setting_keys::kIdentityHostDev);
  }
  return {};
}

BackendRoute CurrentRoute() {
  BackendRoute route;
  // A filled slot decides the whole route; settings are not mixed in, even for a flag that is off.
  if (const BackendTargetSource* source = FindCurrent(&ManagerSlots::backendTarget)) {
    route.target = source->GetBackendTarget();
    route.localValidator = source->IsLocalHostTestValidator();
    route.localMatchMaker = source->IsLocalHostTestMatchMaker();
    route.localTolkId = source->IsLocalHostTestTolkID();
    return route;
  }
  if (const core::ClientSettings* settings = core::CurrentClientSettings()) {
    // A missing or unknown target name leaves the route at its PROD default.
    if (auto target = BackendTargetFromName(Setting(*settings, setting_keys::kBackendTarget))) route.target = *target;
    route.localValidator = SettingFlag(*settings, setting_keys::kLocalHostTestValidator);
    route.localMatchMaker = SettingFlag(*settings, setting_keys::kLocalHostTestMatchMaker);
    route.localTolkId = SettingFlag(*settings, setting_keys::kLocalHostTestTolkId);
  }
  return route;
}

std::string BaseAddress(const core::ClientSettings& settings, const BackendRoute& route, WebService service) {
  bool local = false;
  std::string_view localKey;
  switch (service) {
    case WebService::Validator:
      local = route.localValidator;
      localKey = setting_keys::kLocalValidatorHost;
      break;
    case WebService::Matchmaker:
      local = route.localMatchMaker;
      localKey = setting_keys::kLocalMatchmakerHost;
      break;
    case WebService::Identity:
      local = route.localTolkId;
      localKey = setting_keys::kLocalIdentityHost;
      break;
  }
  // A local flag without a local host gives an empty address and does not fall back to the remote
  // host.
  const std::string host =
      local ? Setting(settings, localKey) : Setting(settings, RemoteHostKey(service, route.target));
  if (host.empty()) return {};
  return (local ? "http://" : "https://") + host + "/api";
}

std::string HumanityToken(const core::ClientSettings& settings, BackendTarget target) {
  return Setting(settings, target == BackendTarget::PROD ? setting_keys::kHumanityTokenProduction
                                                         : setting_keys::kHumanityTokenNonProduction);
}

namespace {

// A positive whole number, or none.
template <class T>
std::optional<T> PositiveWhole(const std::string& text) {
  T value = 0;
  // from_chars stops at the first character that does not fit, so the end check is what refuses
  // "15000ms". A leading space or plus sign and a number too large for T fail as errors, and "0"
  // fails the last test.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

// A positive whole number setting; `fallback` when missing or not one.
template <class T>
T PositiveSetting(const core::ClientSettings& settings, std::string_view key, T fallback) {
  return PositiveWhole<T>(Setting(settings, key)).value_or(fallback);
}

// An answer's limit that is a whole number from 1 to the largest, or none.
std::optional<std::size_t> AnswerLimit(const core::ClientSettings& settings) {
  const std::optional<std::size_t> limit = PositiveWhole<std::size_t>(Setting(settings, setting_keys::kMaxAnswerBytes));
  // A limit above the largest is dropped, not cut down to it, so MaxAnswerBytes then returns the
  // default.
  if (!limit || *limit > platform::kLargestMaxAnswerBytes) return std::nullopt;
  return limit;
}

}  // namespace

std::int64_t RequestTimeoutMs(const core::ClientSettings& settings) {
  return PositiveSetting<std::int64_t>(settings, setting_keys::kRequestTimeoutMs, kDefaultTimeoutMs);
}

std::size_t MaxAnswerBytes(const core::ClientSettings& settings) {
  return AnswerLimit(settings).value_or(platform::kDefaultMaxAnswerBytes);
}

std::vector<std::string> RequestLimitProblems(const core::ClientSettings& settings) {
  std::vector<std::string> problems;
  const auto check = [&](std::string_view key, bool usable, const std::string& what) {
    // A missing setting is no problem, since the default covers it; one that is present but empty
    // is reported.
    if (settings.Get(key) && !usable) problems.push_back("the setting " + std::string(key) + " is not " + what);
  };
  check(setting_keys::kRequestTimeoutMs,
        PositiveWhole<std::int64_t>(Setting(settings, setting_keys::kRequestTimeoutMs)).has_value(),
        "a whole number of milliseconds above 0");
  check(setting_keys::kMaxAnswerBytes, AnswerLimit(settings).has_value(),
        "a whole number of bytes from 1 to " + std::to_string(platform::kLargestMaxAnswerBytes));
  return problems;
}

}  // namespace net
