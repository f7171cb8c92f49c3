// A player document as the embedded backend serves it to the client: the
// document (as `--player` gives it) is checked, stored for a signed-in user
// and answered by "GetPlayerData"; whatever it is, the backend answers, the
// answer is the stored document, and the client's reader of the answer never
// crashes.
#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"
#include "backend/session_routes.h"
#include "engine/core/json_depth.h"
#include "fuzz/fuzz_check.h"
#include "model/json/backend_json.h"
#include "model/player/player_data.h"
#include "model/profile/profile_models.h"
#include "model/replies/vorn_response.h"
#include "platform/cloud/fake_cloud.h"

namespace {

struct Rig {
  Rig() { routes.SignIn("uid-fuzz"); }
  platform::FakeCloud cloud;
  local_backend::LoopbackBackend backend{
      local_backend::LoopbackBackendOptions{{0, 0, 0}, BackendTarget::PROD, &cloud, {}, {}}};
  local_backend::SessionRoutes routes{backend};
  httplib::Client client{"127.0.0.1", backend.Port(local_backend::BackendService::Validator)};
};

Rig& TheRig() {
  static Rig rig;
  return rig;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::JsonRead read = engine::ReadJsonText(text);
  // The client refuses anything else before its backend starts.
  if (!read.document || !read.document->is_object()) return 0;
  Rig& rig = TheRig();
  const nlohmann::json player = *read.document;
  rig.routes.SetPlayer("uid-fuzz", std::move(*read.document));
  const httplib::Result answer = rig.client.Get("/api/GetPlayerData");
  FUZZ_CHECK(answer);
  FUZZ_CHECK(answer->status == 200);
  const engine::JsonRead envelope = engine::ReadJsonText(answer->body);
  FUZZ_CHECK(envelope.document.has_value());
  FUZZ_CHECK(envelope.document->at("payload").at("m_Playerdata") == player);
  (void)Model::Json::Read<Model::VornResponse<Model::GetPlayerDataResponse>>(answer->body);
  return 0;
}
