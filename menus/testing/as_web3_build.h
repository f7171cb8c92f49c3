// `AsWeb3Build`: while it lives, the client answers as a web3 build (the
// token currency, the marketplace); the real authentication comes back after.
#pragma once

#include "core/slots/authentication.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"

namespace menus_testing {

class AsWeb3Build {
 public:
  explicit AsWeb3Build(engine::Engine& engine) : slot_(SlotsOf(engine).authentication), real_(slot_.Get()) {
    standIn_.web3Build = true;
    slot_.Fill(standIn_);
  }
  AsWeb3Build(const AsWeb3Build&) = delete;
  AsWeb3Build& operator=(const AsWeb3Build&) = delete;
  ~AsWeb3Build() {
    if (real_ != nullptr) {
      slot_.Fill(*real_);
    } else {
      slot_.Clear();
    }
  }

 private:
  ::Slot<Authentication>& slot_;
  Authentication* real_;
  core_testing::RecordingAuthentication standIn_;
};

}  // namespace menus_testing
