// The support-desk stand-in: records the installation (the platform id
// only as "given or not") and each support screen shown, journalled on
// "support". An installation without a platform id or domain, and a show
// before any installation, are refused with a journal error.
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <string>
#include <vector>

#include "platform/support/support_desk.h"

namespace engine {
class Journal;
}

namespace platform {

class FakeSupportDesk : public SupportDesk {
 public:
  explicit FakeSupportDesk(engine::Journal& journal) : journal_(journal) {}

  void Install(const std::string& platformId, const std::string& domain,
               const SupportConfiguration& configuration) override;
  void ShowSupport(const SupportConfiguration& configuration) override;

  bool Installed() const { return installed_; }
  const std::string& Domain() const { return domain_; }
  const SupportConfiguration& InstallConfiguration() const { return installConfiguration_; }
  const std::vector<SupportConfiguration>& Shown() const { return shown_; }

 private:
  engine::Journal& journal_;
  bool installed_ = false;
  std::string domain_;
  SupportConfiguration installConfiguration_;
  std::vector<SupportConfiguration> shown_;
};

}  // namespace platform
