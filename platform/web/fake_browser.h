// Stand-ins of the system browser and in-app tabs: they record the opened
// addresses and journal them ("browser", "customtab") with secret-looking
// query values redacted. Tests make tabs unavailable to exercise the
// fallback.
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/web/browser.h"

namespace engine {
class Journal;
}

namespace platform {

class FakeBrowser : public Browser {
 public:
  explicit FakeBrowser(engine::Journal& journal) : journal_(journal) {}

  // An empty address opens nothing (a journal warning says so).
  void OpenUrl(const std::string& url) override;

  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  engine::Journal& journal_;
  std::vector<std::string> opened_;
};

class FakeCustomTabs : public CustomTabs {
 public:
  explicit FakeCustomTabs(engine::Journal& journal) : journal_(journal) {}

  Result<void> Open(const CustomTabRequest& request) override;

  // Every later Open fails with `message`, until MakeAvailable.
  void MakeUnavailable(std::string message) { failure_ = std::move(message); }
  void MakeAvailable() { failure_.reset(); }
  const std::vector<CustomTabRequest>& Opened() const { return opened_; }

 private:
  engine::Journal& journal_;
  std::optional<std::string> failure_;
  std::vector<CustomTabRequest> opened_;
};

}  // namespace platform
