// The headless client on the desktop log-in screen, in this process
// against its embedded backend: the committed first-start script logs in
// through the identity platform's page, fills the personal-data form and
// reaches the first tutorial and the match; --auth-mode takes only the four
// modes; tolk-page needs the embedded backend.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/register_managers.h"
#include "autoplay/tutorial_player.h"
#include "backend/client_backend.h"
#include "backend/loopback_backend.h"
#include "fight/register_managers.h"
#include "menus/register_managers.h"
#include "platform/cloud/fake_cloud.h"
#include "tools/client/client_command.h"
#include "ui/register_managers.h"

namespace tools {
namespace {

const std::filesystem::path kTree(SKARNHOLD_SOURCE_DIR);

// Keeps its registrations for the test when the run ends with it.
class EmbeddedWithIdentity : public EmbeddedBackend {
 public:
  EmbeddedWithIdentity(platform::FakeCloud& cloud, const EmbeddedBackendSetup& setup,
                       std::vector<local_backend::LoggedRequest>& registrations)
      : backend(cloud, {setup.serverConfig, setup.playerDocument, setup.deviceId, setup.build,
                        local_backend::IdentityKeys::FromProcessSettings()}),
        registrations_(registrations) {}
  ~EmbeddedWithIdentity() override { registrations_ = backend.Backend().RequestsTo("auth/tolk/register"); }
  std::string ValidatorHost() const override { return backend.Host(local_backend::BackendService::Validator); }
  std::string MatchmakerHost() const override { return backend.Host(local_backend::BackendService::Matchmaker); }
  std::string IdentityHost() const override { return backend.Host(local_backend::BackendService::Identity); }
  std::optional<std::string> CompleteTolkAttemptAs(const std::string& tolkUser) override {
    return backend.Identity().CompletePendingAttemptAs(tolkUser);
  }
  local_backend::ClientBackend backend;

 private:
  std::vector<local_backend::LoggedRequest>& registrations_;
};

struct DesktopRunResult {
  int code = 0;
  std::string out;
  std::string err;
};

class DesktopRun : public ::testing::Test {
 protected:
  DesktopRun() { setenv("SKARNHOLD_CLIENT_CONFIG", (kTree / "config/client.json").c_str(), 1); }
  ~DesktopRun() override { unsetenv("SKARNHOLD_CLIENT_CONFIG"); }

  DesktopRunResult Client(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    DesktopRunResult run;
    run.code =
        RunClientCommand(arguments, {kTree / "assets", out, err,
                                     [this](platform::FakeCloud& cloud, const EmbeddedBackendSetup& setup) {
                                       return std::make_unique<EmbeddedWithIdentity>(cloud, setup, registrations_);
                                     },
                                     [](shell::PersistentManagers& root) {
                                       ui::RegisterManagers(root);
                                       account::RegisterManagers(root);
                                       fight::RegisterManagers(root);
                                       menus::RegisterManagers(root);
                                     },
                                     [](engine::Engine& engine) { autoplay::InstallTutorialPlayer(engine); }});
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  // Where `part` first appears in the output after `from`; npos when not.
  static std::size_t After(const std::string& out, const std::string& part, std::size_t from) {
    return from == std::string::npos ? std::string::npos : out.find(part, from);
  }

  std::vector<local_backend::LoggedRequest> registrations_;
};

TEST_F(DesktopRun, TheFirstStartScriptLogsInThroughThePageAndMakesTheGameAccount) {
  const std::string script = (kTree / "assets/input/desktop_tolk_first_start.txt").string();
  const DesktopRunResult run = Client(
      {"--auth-mode", "desktop", "--input", script, "--match", (kTree / "assets/matches/sample_raid.json").string()});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const std::string& out = run.out;
  // In this order: the section, the page, the log-in answered "no game
  // account", the form, the registration, the player, the legal texts, the
  // tutorial, the match.
  std::size_t at = out.find("login: section LOGIN flow=desktop");
  for (const char* next : {"url=http", "POST /api/auth/tolk/login status=200 code=6", "login: form mode=REGISTER_CLEAN",
                           "POST /api/auth/tolk/register status=200 code=0", "GET /api/GetPlayerData status=200",
                           "show CONFIRMATION title=INFORMATION text=I accept", "login: first tutorial requested",
                           "match: play file=", "client: quit code=0"}) {
    at = After(out, next, at);
    EXPECT_NE(at, std::string::npos) << next << "\n" << out;
  }
  const std::vector<local_backend::LoggedRequest>& sent = registrations_;
  ASSERT_EQ(sent.size(), 1u);
  const nlohmann::json body = nlohmann::json::parse(sent.front().body);
  EXPECT_EQ(body.value("birthYear", ""), "1990");
  EXPECT_EQ(body.value("birthMonth", ""), "5");
  EXPECT_EQ(body.value("birthDay", ""), "17");
  EXPECT_EQ(body.value("country", ""), "FR");
  EXPECT_EQ(body.value("username", ""), "DeskHero");
  EXPECT_TRUE(body.value("eulaAccepted", false));
  // The Tolk token goes into the body, never into the output.
  const std::string token = body.value("token", "");
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(out.find(token), std::string::npos);
}

TEST_F(DesktopRun, TheAuthModeIsOneOfFourAndTolkPageNeedsTheEmbeddedBackend) {
  const DesktopRunResult bad = Client({"--auth-mode", "tablet"});
  EXPECT_EQ(bad.code, kClientExitUsage);
  EXPECT_NE(bad.err.find("--auth-mode wants mobile, desktop, launcher or console, not 'tablet'"), std::string::npos)
      << bad.err;
  for (const char* mode : {"mobile", "launcher", "console"}) {
    const DesktopRunResult run = Client({"--auth-mode", mode, "--no-match"});
    EXPECT_EQ(run.code, 0) << mode << run.out << run.err;
  }
  const DesktopRunResult console = Client({"--auth-mode", "console", "--no-match"});
  EXPECT_NE(console.out.find("login: section UNDEFINED flow=console"), std::string::npos) << console.out;

  // Against a backend started apart the page is nobody's to play.
  platform::FakeCloud otherCloud;
  local_backend::LoopbackBackend apart(
      local_backend::LoopbackBackendOptions{{0, 0, 0}, BackendTarget::PROD, &otherCloud, {}, {}});
  const std::string base = std::filesystem::temp_directory_path() / ("skarnhold-tolk-page-" + std::to_string(getpid()));
  const std::string file = base + ".txt";
  std::ofstream(file) << "tolk-page someone\n";
  const DesktopRunResult remote =
      Client({"--no-match", "--backend", apart.BaseAddress(local_backend::BackendService::Validator), "--prefs", base,
              "--input", file});
  std::filesystem::remove(file);
  std::filesystem::remove_all(base);
  EXPECT_EQ(remote.code, kClientExitTimedOut);
  EXPECT_NE(remote.out.find("input 1 failed: tolk-page: tolk-page needs the embedded backend (--backend local)"),
            std::string::npos)
      << remote.out;
}

}  // namespace
}  // namespace tools
