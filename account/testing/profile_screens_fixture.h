// A fixture for the account's menu screens (the profile section and the
// arena-unlocked popup): the sample content's definitions and tables, a
// small text table, the popups manager with the confirmation, blocker,
// information, account, quests and arena popups, the session's backend and
// server data managers with a player set by the test, the menus' recording
// stand-in, and the REST client on real HTTP against a local backend
// with the avatar routes.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/arena/arena_unlocked_layout.h"
#include "account/arena/popup_arena_unlocked_handler.h"
#include "account/register_managers.h"
#include "backend/avatar_routes.h"
#include "backend/loopback_backend.h"
#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "core/settings/client_settings.h"
#include "core/text/text_table.h"
#include "engine/assets/assets.h"
#include "model/player/player_data.h"
#include "model/server/server_config_data.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/testing/local_backend_hosts.h"
#include "net/testing/recording_net_slots.h"
#include "net/testing/rest_fixture.h"
#include "platform/http/curl_http.h"
#include "platform/testing/real_time_wait.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"
#include "ui/testing/popups_fixture.h"

namespace account_testing {

inline constexpr const char* kTestTexts = R"json({"languages":[{"name":"Test","code":"xt"}],"terms":{
  "MISC/TID_MAX_EXP":{"xt":"Max xp"},
  "MISC/TID_SAVING_CHANGES":{"xt":"Saving"},
  "MISC/TID_OK":{"xt":"Ok"},
  "MISC/TID_CLOSE_ANYWAY":{"xt":"Close anyway"},
  "MISC/TID_BUTTON_CLOSE":{"xt":"Close"},
  "POPUPS/TID_TEXT_ERROR":{"xt":"Error"},
  "POPUPS/TID_CONGRATULATIONS":{"xt":"Congratulations"},
  "POPUPS/TID_ITEM_CLAIMED":{"xt":"Item claimed"},
  "POPUPS/TID_SEASON_STATS":{"xt":"Season %x stats (%x)"},
  "GAMEPLAY/TID_BRONZE":{"xt":"Bronze"},
  "GAMEPLAY/TID_SILVER":{"xt":"Silver"},
  "GAMEPLAY/TID_GOLD":{"xt":"Gold"},
  "GAMEPLAY/TID_QUILLMAR":{"xt":"Quillmar"},
  "ARENA/TID_ARENA_0":{"xt":"First arena"},
  "ARENA/TID_ARENA_1":{"xt":"Second arena"},
  "ARENA/TID_ARENA_2":{"xt":"Third arena"},
  "ARENA/TID_ARENA_3":{"xt":"Season arena"},
  "AVATAR/TID_AVATAR_0001_NAME":{"xt":"Crest"},
  "AVATAR/TID_AVATAR_0002_NAME":{"xt":"Mask"},
  "AVATAR/TID_AVATAR_0015_NAME":{"xt":"Sigil"},
  "PROGRESSION/TID_SEASON_ARENA_TAGLINE":{"xt":"Only the strongest"},
  "PROGRESSION/TID_QUILLMAR_CHEST_POPUP":{"xt":"Quillmar chest"},
  "ERROR/TID_INTERNAL_ERROR":{"xt":"Internal error"},
  "ERROR/TID_CONNECTION_ERROR":{"xt":"Connection error"}}})json";

// The quests popup, a menus screen, as the profile opens it.
class QuestsStandIn : public ui::PopupHandler, public ui::QuestsSetup {
 public:
  std::vector<bool>* setups = nullptr;
  void Setup(bool achievements) override { setups->push_back(achievements); }
};

class ProfileScreensTest : public ::testing::Test {
 protected:
  ProfileScreensTest() {
    engine::Engine& e = pf.e;
    engine::Assets& assets = e.Facility<engine::Assets>();
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
    RegisterContentReaders(assets);

    net_testing::ConfigureHosts(e.Facility<core::ClientSettings>(), backend);
    netSlots.FillAll(e);
    pf.slots.backendTarget.target = BackendTarget::PROD;
    pf.slots.backendTarget.localValidator = true;
    pf.slots.backendTarget.localMatchMaker = true;
    pf.slots.backendTarget.localTolkId = true;
    net_testing::UseHttp(e, http, pf.slots.backendTarget);

    engine::Localization& table = e.Facility<core::TextTable>().Table();
    table.LoadJson(kTestTexts, "profile");
    table.SetCurrentLanguage("Test");

    engine::Object& session = e.CreateObject("Session");
    database = &session.Add<AddressableManager>();
    backendManager = &session.Add<net::BackendManager>();
    backendManager->m_BackendPointingTo = BackendTarget::PROD;
    backendManager->m_LocalHostTestValidator = true;
    backendManager->m_LocalHostTestMatchMaker = true;
    backendManager->m_LocalHostTestTolkID = true;
    serverData = &session.Add<net::ServerDataManager>();
    player = std::make_shared<Model::PlayerData>();
    player->m_Id = "player-1";
    player->m_Name = "Rowan";
    player->m_Level = 3;
    player->m_Experience = 300;              // the sample table's level 3 runs from 225 to 375
    player->m_CreationTime = 1767225600000;  // 2026-01-01 00:00 UTC
    backendManager->SetPlayerData(player, false);

    pf.ConfigureConfirmation();
    pf.ConfigureShipped({ui::PopupKind::BLOCKER});
    pf.ConfigureShipped({ui::PopupKind::INFO});
    pf.ConfigureBare({ui::PopupKind::ACCOUNT});
    pf.Configure({ui::PopupKind::QUESTS}, [this](engine::Object& root) {
      root.SetActive(false);
      auto& quests = root.Add<QuestsStandIn>();
      quests.m_PopupType = ui::PopupKind::QUESTS;
      quests.setups = &questSetups;
    });
    pf.Configure({ui::PopupKind::ARENA_UNLOCKED, ui::PopupScene::PERSISTENT_SCENE, false, false, false, true},
                 [arena = account::ArenaUnlockedServices(pf.e)](engine::Object& root) {
                   account::BuildArenaUnlockedLayout(root, arena);
                 });
    pf.slots.menus.header.calls.clear();
  }

  void SetUp() override {
    engine::StartTask(*database, database->Setup());
    ASSERT_TRUE(pf.h.StepUntil([this] { return database->m_IsLoaded; }, 400));
    pf.SetUp();
  }

  // Steps frames (on the real clock, for the HTTP answers) until `done`.
  [[nodiscard]] bool Until(const std::function<bool()>& done) {
    return platform::test_support::StepUntilReal(pf.h, done, std::chrono::seconds(30));
  }
  // Every request sent has its answer, and the frame after it has run.
  [[nodiscard]] bool Settle() {
    const bool settled = Until([&] { return http.InFlight() == 0; });
    pf.h.Step(2);
    return settled && http.InFlight() == 0;
  }

  void SetServerConfig(int seasonNumber) {
    auto config = std::make_shared<Model::ServerConfigData>();
    config->m_SeasonNumber = seasonNumber;
    serverData->m_ServerConfigData = config;
  }

  popups_testing::PopupsFixture pf;
  // The flag of each set-up of the quests popup.
  std::vector<bool> questSetups;
  local_backend::LoopbackBackend backend;
  local_backend::AvatarRoutes avatars{backend};
  platform::CurlHttp http{pf.h.GetEngine()};
  net_testing::RecordingNetSlots netSlots;
  AddressableManager* database = nullptr;
  net::BackendManager* backendManager = nullptr;
  net::ServerDataManager* serverData = nullptr;
  std::shared_ptr<Model::PlayerData> player;
};

}  // namespace account_testing
