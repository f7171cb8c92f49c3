#include "platform/tracking/fake_analytics.h"

#include <cctype>

#include "engine/core/journal.h"

namespace platform {

void FakeCloudAnalytics::LogEvent(const std::string& name, const TextParameters& parameters) {
  std::vector<engine::JournalField> fields;
  fields.reserve(parameters.size() + 1);
  fields.push_back({"event", name});
  for (const TextParameter& p : parameters) fields.push_back({p.name, p.value});
  journal_.Info("analytics", "LogEvent", std::move(fields));
  events_.push_back({name, parameters});
}

std::vector<LoggedEvent> FakeCloudAnalytics::Named(const std::string& name) const {
  std::vector<LoggedEvent> out;
  for (const LoggedEvent& e : events_) {
    if (e.name == name) out.push_back(e);
  }
  return out;
}

bool IsInvariantDecimal(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
    return i > start;
  };
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

void FakeEngineAnalytics::Transaction(const std::string& productId, const std::string& amount,
                                      const std::string& currency) {
  if (!IsInvariantDecimal(amount)) {
    journal_.Error("transactions", "Transaction refused: the amount is not a decimal number",
                   {{"product", productId}, {"amount", amount}});
    return;
  }
  journal_.Info("transactions", "Transaction", {{"product", productId}, {"amount", amount}, {"currency", currency}});
  transactions_.push_back({productId, amount, currency});
}

}  // namespace platform
