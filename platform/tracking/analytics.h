// The analytics receivers of the client: the cloud services client's
// analytics (events with text parameters) and the engine's own analytics
// (one transaction per completed purchase). Fire and forget: nothing comes
// back.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct TextParameter {
  std::string name;
  std::string value;

  friend bool operator==(const TextParameter&, const TextParameter&) = default;
};

using TextParameters = std::vector<TextParameter>;

class CloudAnalytics {
 public:
  virtual ~CloudAnalytics() = default;
  virtual void LogEvent(const std::string& name, const TextParameters& parameters) = 0;
};

class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;
  // `amount` is a decimal number in the invariant culture ("4.99").
  virtual void Transaction(const std::string& productId, const std::string& amount, const std::string& currency) = 0;
};

}  // namespace platform
