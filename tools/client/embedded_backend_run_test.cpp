// The embedded backend as a returning guest's run meets it from the menus:
// the store shows the sample set's offers in every tab and a soft-currency
// purchase takes its price and grants its item, the guild search lists the
// sample guilds, and a reward of the road is claimed, each answered by the
// backend and kept in the player's document there. And as another process
// meets it while the client runs: a body past the bound is refused, a
// queue without the player's own token changes nothing of the player's
// match, and a thousand slow senders delay neither its clock nor the
// player's log-in.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/cloud/cloud_accounts.h"
#include "platform/testing/slow_senders.h"
#include "platform/testing/temp_dir.h"
#include "tools/client/client_run_fixture.h"

namespace tools {
namespace {

using client_testing::ClientCommand;
using client_testing::ClientRun;
using client_testing::kSource;

// The returning guest, whose best trophies of the season reach the first
// rewards of the road.
std::filesystem::path ClimbingGuest(const std::filesystem::path& folder) {
  std::ifstream in(kSource / "assets/input/returning_guest.json");
  nlohmann::json player = nlohmann::json::parse(in);
  player["m_StatsSeason"] = {{"m_PVPMaxTrophies", player["m_ELO"]}};
  const std::filesystem::path file = folder / "climbing_guest.json";
  std::ofstream(file) << player.dump();
  return file;
}

// The guest button, the two popups the menus open closed, then the store
// (the crystals bought for rune stones), the guild search and the road.
constexpr const char* kTour = R"(tap GuestButton
until menus: loaded 30
wait 2
key escape
until close DAILY_REWARDS 10
wait 2
key escape
until close PATCH_NOTES 10
wait 2
tap Buttons/Store
until menus: section STORE 10
wait 2
tap ShopCrystalsTab
wait 2
tap Slot shop_0009/SlotButton
until show PURCHASE_SHOP_ITEM 10
wait 2
tap PurchasePrimaryPay
until close PURCHASE_SHOP_ITEM 10
wait 2
tap Buttons/Home
until menus: section HOME 10
wait 2
tap Guilds
until guild/list 10
wait 2
tap Buttons/Home
until menus: section HOME 10
wait 2
tap Progression
until menus: section PROGRESSION 10
wait 2
tap Slot2_REWARD/Button
until players/self/progression/ 10
wait 2
)";

// Every text the frames drew under `path`, from the snapshots' draw lists.
std::vector<std::string> DrawnUnder(const std::filesystem::path& snapshots, const std::string& path) {
  std::vector<std::string> lines;
  for (const auto& entry : std::filesystem::directory_iterator(snapshots)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (line.find(path) != std::string::npos) lines.push_back(line);
    }
  }
  return lines;
}

// Whether a line holds `text` (and `also`, when given).
bool AnyHolds(const std::vector<std::string>& lines, const std::string& text, const std::string& also = "") {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos && line.find(also) != std::string::npos) return true;
  }
  return false;
}

TEST_F(ClientCommand, TheMenusTourIsAnsweredByTheEmbeddedBackendFromTheSampleSet) {
  const platform::test_support::TempDir folder;
  const std::filesystem::path script = folder.Path() / "tour.txt";
  std::ofstream(script) << kTour;
  const std::filesystem::path snapshots = folder.Path() / "frames";
  const ClientRun run =
      Client({"--autoplay", "--player", ClimbingGuest(folder.Path()).string(), "--input", script.string(), "--timeout",
              "240", "--journal", "menus.shop", "--snapshots", snapshots.string()});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  for (const std::string& line : run.Lines()) EXPECT_EQ(line.find(" error"), std::string::npos) << line;
  ASSERT_NE(kept_, nullptr);
  local_backend::LoopbackBackend& backend = kept_->Backend();

  // Every route of the tour answered by the backend, with success.
  for (const char* route : {"shop/items", "shop/item/purchase", "guild/list", "players/self/progression/50"}) {
    SCOPED_TRACE(route);
    const std::vector<local_backend::LoggedRequest> sent = backend.RequestsTo(route);
    ASSERT_EQ(sent.size(), 1u) << run.out;
    EXPECT_EQ(sent.front().status, 200);
    EXPECT_EQ(sent.front().code, BackendResponseCode::SUCCESS);
  }
  for (const local_backend::LoggedRequest& request : backend.Requests()) {
    EXPECT_NE(request.status, 404) << request.method << " " << request.target;
  }

  // The store's tabs show the sample offers, none of them the empty text.
  const std::vector<std::string> store = DrawnUnder(snapshots, "STORE_Mobile(Clone)/ShopStrip/ShopContent/");
  for (const char* tab :
       {"Tab FEATURED/", "Tab OFFERS/", "Tab SKINS/", "Tab CHESTS/", "Tab RUNESTONES/", "Tab ELEMENTAL_CRYSTALS/"}) {
    EXPECT_TRUE(AnyHolds(store, tab, "/Slot ")) << tab;
  }
  EXPECT_FALSE(AnyHolds(store, "TabNoOffers"));
  EXPECT_TRUE(AnyHolds(store, "\"Adventurer Bundle\""));
  // The search lists the open guilds the guest's trophies reach.
  const std::vector<std::string> guilds = DrawnUnder(snapshots, "GUILD");
  for (const char* name : {"\"Anvil Sworn\"", "\"Oakenfold\"", "\"Tidewatch\""}) {
    EXPECT_TRUE(AnyHolds(guilds, name)) << name;
  }
  EXPECT_FALSE(AnyHolds(guilds, "\"Crownguard\"")) << "an invitation-only guild above the guest's trophies";

  // The purchase as the client saw it, and as the backend kept it: the
  // price off and the crystals in, then the road's rune stones in.
  EXPECT_NE(run.out.find("menus.shop: bought shop_0009 currency=SOFT price=120"), std::string::npos) << run.out;
  // The guest's account, by the device its log-in named.
  const std::vector<local_backend::LoggedRequest> logIns = backend.RequestsTo("auth/guest/login");
  ASSERT_FALSE(logIns.empty());
  const std::optional<std::string> guest =
      kept_->Accounts().GuestUser(logIns.front().BodyJson().value("deviceId", std::string()));
  ASSERT_TRUE(guest.has_value());
  const std::optional<nlohmann::json> stored = kept_->Players().Player(*guest);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ((*stored)["m_SoftCurrency"], 250 - 120 + 200);
  EXPECT_EQ((*stored)["m_HardCurrency"], 10);
  EXPECT_EQ((*stored)["m_LastProgressionReward"], 50);
}

// A client's run on a thread of its own, while the test acts beside it.
class RunBeside {
 public:
  explicit RunBeside(const std::function<ClientRun()>& run) : thread_([this, run] { run_ = run(); }) {}
  ClientRun Join() {
    thread_.join();
    return run_;
  }

 private:
  ClientRun run_;
  std::thread thread_;
};

class EmbeddedBackendUnderFire : public ClientCommand {
 protected:
  // The running client's embedded backend, once it listens (the run began
  // with no cloud named); null after 30 s.
  local_backend::LoopbackBackend* Listening() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (cloud_.load() == nullptr && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The fixture keeps the backend before it names the cloud.
    return cloud_.load() != nullptr ? &kept_->Backend() : nullptr;
  }
};

TEST_F(EmbeddedBackendUnderFire, AChunkedBodyPastTheBoundIsRefusedAndTheClientRunsOn) {
  const platform::test_support::TempDir folder;
  const std::filesystem::path script = folder.Path() / "wait.txt";
  std::ofstream(script) << "wait 3\n";
  cloud_ = nullptr;
  RunBeside client([&] { return Client({"--no-match", "--input", script.string()}); });
  local_backend::LoopbackBackend* backend = Listening();
  ASSERT_NE(backend, nullptr);
  httplib::Client other("127.0.0.1", backend->Port(local_backend::BackendService::Validator));
  other.set_read_timeout(10);
  constexpr std::size_t kSent = 2 << 20;
  const auto big = other.Post(
      "/api/logs/first-launch",
      [](std::size_t offset, httplib::DataSink& sink) {
        const std::string chunk(std::min<std::size_t>(64 << 10, kSent - offset), 'z');
        sink.write(chunk.data(), chunk.size());
        if (offset + chunk.size() == kSent) sink.done();
        return true;
      },
      "text/plain");
  const ClientRun run = client.Join();
  ASSERT_TRUE(big);
  EXPECT_EQ(big->status, 413);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("client: quit code=0"), std::string::npos) << run.out;
}

// Another process queues a raid for the player in the middle of the arena
// match: without a token, with the tokens a counted scheme would give the
// guest (its user id is printed with --journal all), and with a token of
// another process's cloud for the same user. Each is refused, and the match
// ends as it does alone.
TEST_F(EmbeddedBackendUnderFire, AQueueWithoutThePlayersOwnTokenDuringAnArenaMatchIsRefusedAndChangesNothing) {
  // The arena match on fixed frames and a seed: the same lines every run.
  std::size_t roundsBefore = 0;
  std::size_t roundsAfter = 0;
  std::vector<std::pair<std::string, int>> refusals;
  const auto play = [&](bool interrupted) {
    std::vector<std::string> arguments = FromTheMenus("pvp");
    arguments.insert(arguments.end(), {"--frame-time", "16", "--random-seed", "7"});
    cloud_ = nullptr;
    RunBeside client([this, arguments] { return Client(arguments); });
    local_backend::LoopbackBackend* backend = Listening();
    EXPECT_NE(backend, nullptr);
    if (interrupted && backend != nullptr) {
      // Once the match's first rounds are in, another process queues a raid.
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (backend->RequestsTo("matches/current/actions").size() < 2 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      const std::vector<local_backend::LoggedRequest> logIns = backend->RequestsTo("auth/guest/login");
      const std::string device = logIns.empty() ? "" : logIns.front().BodyJson().value("deviceId", std::string());
      const std::string guest = kept_->Accounts().GuestUser(device).value_or("guest-user-1");
      platform::CloudAccounts elsewhere;
      elsewhere.IssueCustomToken(guest);
      const std::vector<std::pair<std::string, std::optional<std::string>>> tokens = {
          {"no token", std::nullopt},
          {"the first counted token", "id-token-" + guest + "-1"},
          {"a later counted token", "id-token-" + guest + "-2"},
          {"the reviewer's token", "id-token-guest-user-1-1"},
          {"another cloud's token", elsewhere.IssueIdToken(guest)},
      };
      httplib::Client other("127.0.0.1", backend->Port(local_backend::BackendService::Validator));
      for (const auto& [name, token] : tokens) {
        httplib::Headers headers;
        if (token) headers.emplace("FBT", *token);
        const auto queued = other.Post("/api/matches/queue/RAID_PVE", headers, "{}", "application/json");
        refusals.emplace_back(name, queued ? queued->status : -1);
      }
      roundsBefore = backend->RequestsTo("matches/current/actions").size();
    }
    const ClientRun run = client.Join();
    if (interrupted && kept_ != nullptr) roundsAfter = kept_->Backend().RequestsTo("matches/current/actions").size();
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    std::vector<std::string> ends;
    for (const std::string& line : run.Lines()) {
      if (line.find("fight: end ") != std::string::npos || line.find("fight: rewards ") != std::string::npos) {
        ends.push_back(line.substr(line.find(']') + 1));
      }
    }
    return ends;
  };
  const std::vector<std::string> alone = play(false);
  const std::vector<std::string> interrupted = play(true);
  ASSERT_EQ(refusals.size(), 5u);
  for (const auto& [name, status] : refusals) EXPECT_EQ(status, 401) << name;
  EXPECT_GT(roundsAfter, roundsBefore) << "the queue came during the match";
  ASSERT_EQ(alone.size(), 2u);
  EXPECT_EQ(interrupted, alone);
}

TEST_F(EmbeddedBackendUnderFire, AThousandSlowSendersDelayNeitherTheTimeNorTheClientsOwnLogIn) {
  constexpr int kSenders = 1000;
  // A sender's socket and its connection in the backend, both in this
  // process, and room for the client.
  const platform::test_support::FileLimit files(2 * kSenders + 1024);
  if (!files.Enough()) GTEST_SKIP() << "the open-file limit is below " << 2 * kSenders + 1024;
  const platform::test_support::TempDir folder;
  const std::filesystem::path script = folder.Path() / "log_in.txt";
  // The guest's log-in starts once the senders hold the listener.
  std::ofstream(script) << "wait 2\ntap GuestButton\nuntil menus: loaded 60\nwait 1\n";
  const std::vector<std::string> arguments = {
      "--autoplay", "--player", (kSource / "assets/input/returning_guest.json").string(), "--input", script.string(),
      "--timeout",  "120"};
  cloud_ = nullptr;
  RunBeside client([this, arguments] { return Client(arguments); });
  local_backend::LoopbackBackend* backend = Listening();
  ASSERT_NE(backend, nullptr);
  const int port = backend->Port(local_backend::BackendService::Validator);
  std::optional<platform::test_support::SlowSenders> senders;
  senders.emplace(port, kSenders);
  EXPECT_EQ(senders->Opened(), kSenders);
  const std::size_t before = backend->Requests().size();
  // Asked again and again while the client logs in, beside the senders.
  std::chrono::steady_clock::duration longest{};
  int asked = 0;
  int answered = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (std::chrono::steady_clock::now() < end) {
    httplib::Client probe("127.0.0.1", port);
    probe.set_read_timeout(10);
    const auto sent = std::chrono::steady_clock::now();
    const auto time = probe.Get("/api/public/time");
    longest = std::max(longest, std::chrono::steady_clock::now() - sent);
    ++asked;
    if (time && time->status == 200) ++answered;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  const int reopened = senders->Reopened();
  // The client's own requests the validator took while the senders held it.
  std::size_t clientsOwn = 0;
  const std::vector<local_backend::LoggedRequest> taken = backend->Requests();
  for (std::size_t i = before; i < taken.size(); ++i) {
    clientsOwn += taken[i].listener == local_backend::BackendService::Validator && taken[i].Route() != "public/time";
  }
  senders.reset();
  const ClientRun run = client.Join();
  EXPECT_EQ(answered, asked);
  EXPECT_LT(longest, local_backend::LoopbackBackend::kRequestDeadline + std::chrono::seconds(1));
  EXPECT_GE(reopened, kSenders) << "the senders kept the listener busy past their first deadline";
  EXPECT_GT(clientsOwn, 0u) << "the log-in went on under the senders";
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("menus: loaded "), std::string::npos) << run.out;
  for (const std::string& line : run.Lines()) EXPECT_EQ(line.find(" error"), std::string::npos) << line;
}

}  // namespace
}  // namespace tools
