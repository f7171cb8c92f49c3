/*
 * Builds loopback addresses from the ports the local backend reports and passes them to the
 * fixture's general host setup.
 */
#include "net/testing/local_backend_hosts.h"

#include "net/testing/rest_fixture.h"

namespace net_testing {

std::string HostOf(const local_backend::LoopbackBackend& backend, local_backend::BackendService service) {
  return "127.0.0.1:" + std::to_string(backend.Port(service));
}

void ConfigureHosts(core::ClientSettings& settings, const local_backend::LoopbackBackend& backend) {
  using local_backend::BackendService;
  // The order is validator, matchmaker, identity; all three are strings, so a swap would still
  // compile.
  ConfigureHosts(settings, HostOf(backend, BackendService::Validator), HostOf(backend, BackendService::Matchmaker),
                 HostOf(backend, BackendService::Identity));
}

}  // namespace net_testing
