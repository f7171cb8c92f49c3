#include "net/testing/session_stand_ins.h"

#include "content/defs/map_def.h"
#include "net/session/platform_services.h"
#include "net/testing/rest_fixture.h"

namespace net_testing {

void RecordingMatch::LoadGameplay(const MapDef& map) { calls.push_back("LoadGameplay " + map.m_Id); }

SessionTest::SessionTest() {
  ConfigureHosts(harness_->Facility<core::ClientSettings>());
  slots_.FillAll(harness_.GetEngine(), true);
  slots_.backendTarget.target = BackendTarget::PROD;
  UseHttp(harness_.GetEngine(), http_, slots_.backendTarget);
  net::ServicesOf(harness_.GetEngine()).Use(services_);
  net::SessionSlotsOf(harness_.GetEngine()).root.Fill(root_);
  slots_.serverClock.nowMs = 1767225600000;
}

// root_ is destroyed before harness_, so the slot is emptied while both still exist.
SessionTest::~SessionTest() { net::SessionSlotsOf(harness_.GetEngine()).root.Clear(); }

std::vector<platform::HttpRequest> SessionTest::RequestsTo(const std::string& path) const {
  std::vector<platform::HttpRequest> found;
  for (const platform::HttpRequest& request : http_.Requests()) {
    const std::size_t at = request.url.find("/api/");
    // The 5 skips "/api/" itself; the rest must equal `path` exactly, so a query string prevents a
    // match.
    if (at != std::string::npos && request.url.substr(at + 5) == path) found.push_back(request);
  }
  return found;
}

void SessionTest::FinishRequests() {
  ASSERT_TRUE(harness_.StepUntil([&] { return http_.Pending() == 0; }, 200));
}

}  // namespace net_testing
