// The embedded backend as a returning guest's run meets it from the menus:
// the store shows the sample set's offers in every tab and a soft-currency
// purchase takes its price and grants its item, the guild search lists the
// sample guilds, and a reward of the road is claimed, each answered by the
// backend and kept in the player's document there.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
  local_backend::TestBackend& backend = kept_->Backend();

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

}  // namespace
}  // namespace tools
