// A request body as any local process can send it to the embedded
// backend: the input's first byte picks the route (and whether the
// signed-in player's token goes with it), the rest is the body. Whatever
// comes, the backend answers it with a status it means, and goes on
// answering.
#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "backend/client_backend.h"
#include "fuzz/fuzz_check.h"
#include "platform/cloud/fake_cloud.h"

namespace {

struct Route {
  const char* method;
  const char* path;
};

constexpr Route kRoutes[] = {
    {"POST", "/api/matches/current/actions"},
    {"POST", "/api/auth/guest/login"},
    {"POST", "/api/auth/guest/register"},
    {"POST", "/api/auth/tolk/login"},
    {"PUT", "/api/users/self"},
    {"PUT", "/api/users/self/legal"},
    {"PUT", "/api/players/self/accountflag"},
    {"PUT", "/api/players/self/avatars"},
    {"POST", "/api/players/self/avatars"},
    {"PUT", "/api/users/self/username"},
    {"POST", "/api/players/self/log-event"},
    {"POST", "/api/players/self/notification/delete"},
    {"POST", "/api/tournaments/current/players"},
    {"POST", "/api/users/self/rewards"},
    {"POST", "/api/logs/first-launch"},
    {"PUT", "/api/users/link"},
};

struct Rig {
  Rig() : backend(cloud, {}) {
    // One connection kept open, each request sent at once.
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    cloud.accounts.IssueCustomToken("uid-fuzz");
    token = cloud.accounts.IssueIdToken("uid-fuzz");
    backend.Players().SetPlayer("uid-fuzz", {{"m_Id", "uid-fuzz"}});
  }
  platform::FakeCloud cloud;
  local_backend::ClientBackend backend;
  std::string token;
  httplib::Client client{"127.0.0.1", backend.Backend().Port(local_backend::BackendService::Validator)};
};

Rig& TheRig() {
  static Rig rig;
  return rig;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Rig& rig = TheRig();
  const Route& route = kRoutes[data[0] % std::size(kRoutes)];
  httplib::Headers headers;
  if ((data[0] & 0x80) != 0) headers.emplace("FBT", rig.token);
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  const httplib::Result answer = std::string(route.method) == "PUT"
                                     ? rig.client.Put(route.path, headers, body, "application/json")
                                     : rig.client.Post(route.path, headers, body, "application/json");
  FUZZ_CHECK(answer);
  FUZZ_CHECK(answer->status == 200 || answer->status == 400 || answer->status == 401 || answer->status == 404 ||
             answer->status == 413);
  const httplib::Result time = rig.client.Get("/api/public/time");
  FUZZ_CHECK(time && time->status == 200);
  return 0;
}
