// Stand-ins of the analytics receivers: they record what they are given and
// journal it ("analytics", "transactions"). A transaction whose amount is
// not a decimal number is refused with a journal error, as parsing it would
// fail.
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <string>
#include <vector>

#include "platform/tracking/analytics.h"

namespace engine {
class Journal;
}

namespace platform {

struct LoggedEvent {
  std::string name;
  TextParameters parameters;
};

class FakeCloudAnalytics : public CloudAnalytics {
 public:
  explicit FakeCloudAnalytics(engine::Journal& journal) : journal_(journal) {}

  void LogEvent(const std::string& name, const TextParameters& parameters) override;

  const std::vector<LoggedEvent>& Events() const { return events_; }
  // The events of that name, in order.
  std::vector<LoggedEvent> Named(const std::string& name) const;

 private:
  engine::Journal& journal_;
  std::vector<LoggedEvent> events_;
};

struct RecordedTransaction {
  std::string productId;
  std::string amount;
  std::string currency;

  friend bool operator==(const RecordedTransaction&, const RecordedTransaction&) = default;
};

class FakeEngineAnalytics : public EngineAnalytics {
 public:
  explicit FakeEngineAnalytics(engine::Journal& journal) : journal_(journal) {}

  void Transaction(const std::string& productId, const std::string& amount, const std::string& currency) override;

  const std::vector<RecordedTransaction>& Transactions() const { return transactions_; }

 private:
  engine::Journal& journal_;
  std::vector<RecordedTransaction> transactions_;
};

// Whether `text` is a decimal number in the invariant culture: an optional
// sign, digits, and optionally a point followed by digits.
bool IsInvariantDecimal(const std::string& text);

}  // namespace platform
