// skarnhold: the client, headless (see tools/client/client_command.h). Its
// embedded backend is the local test backend, run in this process on three
// free loopback ports over the process's cloud.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/backend/auth_routes.h"
#include "testing/backend/session_routes.h"
#include "testing/backend/test_backend.h"
#include "tools/client/client_command.h"
#include "ui/register_managers.h"

namespace {

class LocalBackend : public tools::EmbeddedBackend {
 public:
  LocalBackend(platform::FakeCloud& cloud, const std::string& serverConfig)
      : backend_(local_backend::TestBackendOptions{{0, 0, 0}, BackendTarget::PROD, &cloud, {}, {}}) {
    using local_backend::ScriptedReply;
    backend_.Always("POST", "logs/first-launch", ScriptedReply::Success());
    backend_.Always("POST", "users/self/disconnect", ScriptedReply::Success());
    ScriptedReply address = ScriptedReply::Empty();
    address.body = "127.0.0.1";
    address.contentType = "text/plain";
    backend_.Always("GET", "public/ip", address);
    if (!serverConfig.empty()) {
      const nlohmann::json document = nlohmann::json::parse(serverConfig, nullptr, false);
      if (document.is_discarded() || !backend_.Write({"prod_server_data/--server_config--", document, false})) {
        throw std::runtime_error("the setting serverConfig is not a JSON document");
      }
    }
  }

  std::string ValidatorHost() const override { return Host(local_backend::BackendService::Validator); }
  std::string MatchmakerHost() const override { return Host(local_backend::BackendService::Matchmaker); }
  std::string IdentityHost() const override { return Host(local_backend::BackendService::Identity); }

 private:
  std::string Host(local_backend::BackendService service) const {
    return "127.0.0.1:" + std::to_string(backend_.Port(service));
  }

  local_backend::TestBackend backend_;
  // The player store and the account routes, over the process's cloud.
  local_backend::SessionRoutes players_{backend_};
  local_backend::AuthRoutes accounts_{backend_, players_};
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::filesystem::path bundledAssets(SKARNHOLD_ASSETS_DIR);
  // The assets of the working folder first, then those of the source tree.
  const std::filesystem::path assets = std::filesystem::is_directory("assets") ? "assets" : bundledAssets;
  return tools::RunClientCommand(
      arguments, {assets, std::cout, std::cerr,
                  [](platform::FakeCloud& cloud, const std::string& serverConfig, const std::string& playerDocument) {
                    static_cast<void>(playerDocument);
                    return std::make_unique<LocalBackend>(cloud, serverConfig);
                  },
                  ui::RegisterManagers});
}
