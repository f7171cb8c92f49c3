#include "platform/support/fake_support_desk.h"

#include "engine/core/journal.h"
#include "platform/script/redact.h"

namespace platform {

namespace {

constexpr const char* kChannel = "support";

void AddConfiguration(std::vector<engine::JournalField>& fields, const SupportConfiguration& configuration) {
  for (const SupportSetting& s : configuration) {
    fields.push_back({s.key, std::holds_alternative<int>(s.value) ? std::to_string(std::get<int>(s.value))
                                                                  : std::get<std::string>(s.value)});
  }
}

}  // namespace

void FakeSupportDesk::Install(const std::string& platformId, const std::string& domain,
                              const SupportConfiguration& configuration) {
  std::vector<engine::JournalField> fields = {{"platformId", Redacted(platformId)}, {"domain", domain}};
  AddConfiguration(fields, configuration);
  if (platformId.empty() || domain.empty()) {
    journal_.Error(kChannel, "Install refused: the platform id and the domain are both needed", std::move(fields));
    return;
  }
  journal_.Info(kChannel, "Install", std::move(fields));
  installed_ = true;
  domain_ = domain;
  installConfiguration_ = configuration;
}

void FakeSupportDesk::ShowSupport(const SupportConfiguration& configuration) {
  std::vector<engine::JournalField> fields;
  AddConfiguration(fields, configuration);
  if (!installed_) {
    journal_.Error(kChannel, "ShowSupport refused: the support desk is not installed", std::move(fields));
    return;
  }
  journal_.Info(kChannel, "ShowSupport", std::move(fields));
  shown_.push_back(configuration);
}

}  // namespace platform
