#include "platform/tracking/fake_attribution.h"

#include "engine/core/engine.h"
#include "platform/script/later.h"
#include "platform/script/redact.h"

namespace platform {

namespace {
constexpr const char* kChannel = "attribution";
}

FakeAttribution::FakeAttribution(engine::Engine& engine) : engine_(engine) {}
FakeAttribution::~FakeAttribution() = default;

void FakeAttribution::Start() {
  engine_.GetJournal().Info(kChannel, "Start");
  started_ = true;
}

void FakeAttribution::SetCustomerUserId(const std::string& userId) {
  engine_.GetJournal().Info(kChannel, "SetCustomerUserId", {{"userId", userId}});
  customerUserId_ = userId;
}

void FakeAttribution::SendEvent(const std::string& name, const TextParameters& values) {
  std::vector<engine::JournalField> fields;
  fields.reserve(values.size() + 1);
  fields.push_back({"event", name});
  for (const TextParameter& v : values) fields.push_back({v.name, v.value});
  engine_.GetJournal().Info(kChannel, "SendEvent", std::move(fields));
  events_.push_back({name, values});
}

void FakeAttribution::UpdateServerUninstallToken(const std::string& token) {
  engine_.GetJournal().Info(kChannel, "UpdateServerUninstallToken", {{"token", Redacted(token)}});
  std::lock_guard lock(tokenMutex_);
  uninstallToken_ = token;
}

std::string FakeAttribution::UninstallToken() const {
  std::lock_guard lock(tokenMutex_);
  return uninstallToken_;
}

void FakeAttribution::RaiseReferral(std::string code) {
  RunLater(engine_, 1, CompletesOn::MainThread, alive_, [this, code = std::move(code)] {
    engine_.GetJournal().Info(kChannel, "ReferralDetected", {{"code", code}});
    referral_.Invoke(code);
  });
}

}  // namespace platform
