// The customer-support service client: installed once with the platform id
// (issued by the service; a setting, kept secret) and the service's domain,
// then asked to show its support screen. Both take a configuration of named
// values (numbers or texts).
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace platform {

struct SupportSetting {
  std::string key;
  std::variant<int, std::string> value;

  friend bool operator==(const SupportSetting&, const SupportSetting&) = default;
};

using SupportConfiguration = std::vector<SupportSetting>;

class SupportDesk {
 public:
  virtual ~SupportDesk() = default;

  virtual void Install(const std::string& platformId, const std::string& domain,
                       const SupportConfiguration& configuration) = 0;
  virtual void ShowSupport(const SupportConfiguration& configuration) = 0;
};

}  // namespace platform
