// skarnhold: the client, headless (see tools/client/client_command.h). Its
// embedded backend is the local backend, run in this process on three
// free loopback ports over the process's cloud.

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/register_managers.h"
#include "app/bundled_settings.h"
#include "autoplay/tutorial_player.h"
#include "backend/client_backend.h"
#include "fight/register_managers.h"
#include "menus/register_managers.h"
#include "tools/client/client_command.h"
#include "tools/client/replayed_rewards.h"
#include "tools/register_managers.h"
#include "ui/register_managers.h"

namespace {

// Adapts the backend to the interface the client command works with. Each override asks backend_
// at the time of the call and keeps no copy of the answer. The backend is held by value, so it is
// destroyed together with this object.
class LocalBackend : public tools::EmbeddedBackend {
 public:
  // The cloud comes in by reference, so the backend is built over the caller's cloud and not one
  // of its own. Most fields are carried over from the setup as they are. The identity keys are
  // read from the process settings at this moment, and the rewards are built from the same assets
  // folder that is passed on as assets. Designated initializers must stay in the order in which
  // the fields are declared.
  LocalBackend(platform::FakeCloud& cloud, const tools::EmbeddedBackendSetup& setup)
      : backend_(cloud, {.serverConfig = setup.serverConfig,
                         .playerDocument = setup.playerDocument,
                         .deviceId = setup.deviceId,
                         .build = setup.build,
                         .identityKeys = local_backend::IdentityKeys::FromProcessSettings(),
                         .matchDocument = setup.matchDocument,
                         .queueMatchDocuments = setup.queueMatchDocuments,
                         .rewards = tools::ReplayedRewards(setup.assets),
                         .assets = setup.assets}) {}

  std::string ValidatorHost() const override { return backend_.Host(local_backend::BackendService::Validator); }
  std::string MatchmakerHost() const override { return backend_.Host(local_backend::BackendService::Matchmaker); }
  std::string IdentityHost() const override { return backend_.Host(local_backend::BackendService::Identity); }
  std::optional<std::string> CompleteTolkAttemptAs(const std::string& tolkUser) override {
    return backend_.Identity().CompletePendingAttemptAs(tolkUser);
  }

 private:
  local_backend::ClientBackend backend_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::filesystem::path bundledAssets(SKARNHOLD_ASSETS_DIR);
  // The assets of the working folder first, then those of the source tree.
  const std::filesystem::path assets = std::filesystem::is_directory("assets") ? "assets" : bundledAssets;
  // Must come before the command runs: LocalBackend reads its identity keys from the process
  // settings, and this call may set the environment variable that names their file.
  app::NameBundledSettingsUnlessGiven(SKARNHOLD_CLIENT_SETTINGS_FILE);
  // The callbacks capture nothing and work only on what the command hands them: the first builds a
  // backend over a given cloud, the second fills the manager root, the third installs the tutorial
  // player.
  return tools::RunClientCommand(arguments, {assets, std::cout, std::cerr,
                                             [](platform::FakeCloud& cloud, const tools::EmbeddedBackendSetup& setup) {
                                               return std::make_unique<LocalBackend>(cloud, setup);
                                             },
                                             [](shell::PersistentManagers& root) {
                                               ui::RegisterManagers(root);
                                               account::RegisterManagers(root);
                                               fight::RegisterManagers(root);
                                               menus::RegisterManagers(root);
                                               tools::RegisterManagers(root);
                                             },
                                             [](engine::Engine& engine) { autoplay::InstallTutorialPlayer(engine); }});
}
