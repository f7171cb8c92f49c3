/*
 * Sets up the REST side of a test and reads the journal back afterwards. ConfigureHosts writes
 * test hosts and secrets into the settings, while UseHttp fills the backend target slot and then
 * routes REST through the caller's HTTP client. Once requests have run, ErrorLines and
 * JournalHolds search what was logged.
 */
#include "net/testing/rest_fixture.h"

#include <array>
#include <memory>

#include "core/slots/manager_slots.h"
#include "engine/core/journal.h"
#include "net/rest/rest_transport.h"

namespace net_testing {

void ConfigureHosts(core::ClientSettings& settings, const std::string& localValidator,
                    const std::string& localMatchmaker, const std::string& localIdentity) {
  constexpr std::array<const char*, 4> kTargets = {"Dev", "Stage", "Demo", "Prod"};
  for (const char* target : kTargets) {
    std::string lower = target;
    // Lowers an ASCII capital by its offset, so every target name must start with one: "Dev"
    // becomes "dev", and validatorHostDev gets "validator.dev.test".
    lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    settings.Override(std::string("validatorHost") + target, "validator." + lower + ".test");
    settings.Override(std::string("matchmakerHost") + target, "matchmaker." + lower + ".test");
  }
  settings.Override("identityHostDev", "identity.dev.test");
  settings.Override("identityHostProd", "identity.prod.test");
  settings.Override("localValidatorHost", localValidator);
  settings.Override("localMatchmakerHost", localMatchmaker);
  settings.Override("localIdentityHost", localIdentity);
  settings.Override("humanityTokenNonProduction", kNonProductionToken);
  settings.Override("humanityTokenProduction", kProductionToken);
  settings.Override("backendSecret", kBackendSecret);
}

void RouteRestThrough(engine::Engine& engine, platform::Http& http) {
  net::RestTransport& transport = engine.Facility<net::RestTransport>();
  transport.UseClient(http);
  // The empty deleter keeps ownership with the caller; a default one would delete `http` when the
  // last shared pointer goes.
  transport.UseClientMaker([&http] { return std::shared_ptr<platform::Http>(&http, [](platform::Http*) {}); });
}

void UseHttp(engine::Engine& engine, platform::Http& http, core_testing::RecordingBackendTarget& target) {
  SlotsOf(engine).backendTarget.Fill(target);
  RouteRestThrough(engine, http);
}

std::vector<std::string> ErrorLines(engine::Harness& harness) {
  std::vector<std::string> lines;
  for (const auto& entry : harness.GetJournal().Find("game")) {
    if (entry.level == engine::Level::Error) lines.push_back(entry.text);
  }
  return lines;
}

bool JournalHolds(const engine::Journal& journal, const std::string& secret) {
  for (const engine::JournalEntry& entry : journal.Entries()) {
    // The raw text and fields are searched as well, so a hit doesn't depend on how Format renders
    // an entry.
    if (engine::Journal::Format(entry).find(secret) != std::string::npos) return true;
    if (entry.text.find(secret) != std::string::npos) return true;
    for (const auto& field : entry.fields) {
      if (field.key.find(secret) != std::string::npos || field.value.find(secret) != std::string::npos) return true;
    }
  }
  return false;
}

}  // namespace net_testing
