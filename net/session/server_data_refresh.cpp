// The refresh of the data derived from a server configuration.
#include <cctype>
#include <memory>
#include <string>

#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/text/text_table.h"
#include "engine/core/engine.h"
#include "model/profile/profile_models.h"
#include "model/replies/vorn_response.h"
#include "net/cloud/database_manager.h"
#include "net/endpoints/battlepass_api.h"
#include "net/endpoints/seasons_api.h"
#include "net/endpoints/shop_api.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"

namespace net {

namespace {

// The settings' two-letter language code ("en" when none is set).
std::string LanguageCode(engine::Engine& engine) {
  std::string code = engine.Facility<core::TextTable>().Table().CurrentLanguageCode();
  return code.empty() ? std::string("en") : code;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool ManagersLoaded() {
  const BackendManager* backend = CurrentBackendManager();
  const DatabaseManager* database = CurrentDatabaseManager();
  return backend != nullptr && backend->m_IsLoaded && database != nullptr && database->m_IsLoaded;
}

}  // namespace

engine::Task ServerDataManager::SetUp(std::shared_ptr<const Model::ServerConfigData> config) {
  while (m_CurrentState == ServerDataState::LOADING) co_await engine::NextFrame();
  m_CurrentState = ServerDataState::LOADING;
  while (!ManagersLoaded()) co_await engine::NextFrame();

  const bool reloadShop = m_ShopItemsResponse == nullptr || !m_ShopItemsResponse->m_DailyOffers ||
                          m_ShopItemsResponse->m_DailyOffers->m_CreationTime != config->m_LastDailyDeals;
  engine::Ref<ServerDataManager> self(this);
  // Each answer or failure of a counted request counts itself down.
  auto counted = [this] { ++m_PendingRequests; };
  auto done = [self] {
    if (ServerDataManager* manager = self.Get()) --manager->m_PendingRequests;
  };

  BackendManager* backend = CurrentBackendManager();
  std::shared_ptr<Model::PlayerData> player = backend != nullptr ? backend->m_Player : nullptr;
  if (player == nullptr) {
    // A delivery between the authentication and the player data fetch:
    // there is no record for the player steps, the rest still runs.
    GameUtils::GameLog::Log("[ServerDataManager] No player record: the refresh skips its player steps");
  } else if (player->m_LastDay < config->m_CurrentDay) {
    RestClientHelper::Get<Model::VornResponse<Model::GetPlayerDataResponse>>(
        "NewDay",
        [](const Model::VornResponse<Model::GetPlayerDataResponse>* answer) {
          if (answer == nullptr || !answer->IsSuccess() || !answer->payload || !answer->payload->m_Playerdata) return;
          if (BackendManager* manager = CurrentBackendManager()) {
            manager->SetPlayerData(std::make_shared<Model::PlayerData>(*answer->payload->m_Playerdata), true);
          }
        },
        nullptr);
  }

  if (reloadShop) {
    m_ShopItemsResponse.reset();
    RestClientHelper::SetDefaultHeader("PaymentPlatform", "Google");
    RestClientHelper::SetDefaultHeader("Language", LanguageCode(GetEngine()));
    counted();
    ShopApi::GetShopItems(
        [self, done](const Model::VornResponse<Model::GetShopItemsResponse>* answer) {
          done();
          ServerDataManager* manager = self.Get();
          if (manager == nullptr || answer == nullptr) return;
          if (answer->IsSuccess() && answer->payload) {
            manager->m_ShopItemsResponse = std::make_shared<Model::GetShopItemsResponse>(*answer->payload);
          } else {
            GameUtils::GameLog::LogError(
                "Error (ServerDataManager/GetShopItems): " + GameUtils::GetErrorText(answer->code), true);
          }
        },
        [done](BackendResponseCode) { done(); });
    RestClientHelper::RemoveDefaultHeader("PaymentPlatform");
    RestClientHelper::RemoveDefaultHeader("Language");
  }

  if (RequestTournament()) {
    counted();
    RestClientHelper::Get<Model::VornResponse<Model::Tournament>>(
        "tournaments/current?locale=" + Upper(LanguageCode(GetEngine())),
        [self, done](const Model::VornResponse<Model::Tournament>* answer) {
          done();
          ServerDataManager* manager = self.Get();
          if (manager != nullptr && answer != nullptr && answer->IsSuccess() && answer->payload) {
            manager->m_CurrentTournament = std::make_shared<Model::Tournament>(*answer->payload);
          }
        },
        [done](BackendResponseCode) { done(); });
  }

  // Season.
  if (m_CurrentSeason == nullptr || m_CurrentSeason->id != config->m_SeasonId) {
    if (ServerDataScreens* screens = FindSessionSlot(&SessionSlots::screens);
        screens != nullptr && screens->IsShowingProgression()) {
      screens->GoBack();
    }
    counted();
    SeasonsApi::GetCurrentSeason(
        [self, done](const Model::VornResponse<Model::SeasonResponse>* answer) {
          done();
          ServerDataManager* manager = self.Get();
          if (manager == nullptr || answer == nullptr || !answer->payload) return;
          manager->m_CurrentSeason = std::make_shared<Model::SeasonResponse>(*answer->payload);
          manager->m_QuillmarChest =
              answer->payload->quillmarChest
                  ? std::make_shared<Model::QuillmarChestResponse>(*answer->payload->quillmarChest)
                  : nullptr;
          manager->m_SeasonalRewards.clear();
          if (answer->payload->progressionRewards) {
            for (const auto& reward : *answer->payload->progressionRewards) {
              manager->m_SeasonalRewards.push_back({reward.elo, reward.itemType, reward.id, reward.amount});
            }
          }
        },
        [done](BackendResponseCode) { done(); });
  }

  // The current battle pass.
  const std::string battlepassId = config->m_BattlepassId.value_or(std::string());
  if (m_BattlepassData == nullptr && !battlepassId.empty()) {
    counted();
    BattlepassApi::GetCurrentBattlePass(
        [self, done](const Model::VornResponse<Model::QXBattlePassData>* answer) {
          done();
          ServerDataManager* manager = self.Get();
          if (manager != nullptr && answer != nullptr && answer->IsSuccess() && answer->payload) {
            manager->m_BattlepassData = std::make_shared<Model::QXBattlePassData>(*answer->payload);
          }
        },
        [done](BackendResponseCode) { done(); });
  }

  // The active battle pass of the player.
  if (player != nullptr) {
    player->m_CurrentBattlePassId = battlepassId;
    const bool held = player->m_BattlepassStates && player->m_BattlepassStates->Find(battlepassId) != nullptr;
    if (!battlepassId.empty() && !held) {
      counted();
      std::weak_ptr<Model::PlayerData> weakPlayer = player;
      BattlepassApi::StartBattlePass(
          battlepassId,
          [done, weakPlayer](const Model::VornResponse<Model::QXBattlePassState>* answer) {
            done();
            const std::shared_ptr<Model::PlayerData> owner = weakPlayer.lock();
            if (owner == nullptr || answer == nullptr || !answer->IsSuccess() || !answer->payload) return;
            if (!owner->m_BattlepassStates) owner->m_BattlepassStates.emplace();
            if (Model::QXBattlePassState* state = owner->m_BattlepassStates->Find(owner->m_CurrentBattlePassId)) {
              *state = *answer->payload;
            } else {
              owner->m_BattlepassStates->Add(owner->m_CurrentBattlePassId, *answer->payload);
            }
          },
          [done](BackendResponseCode) { done(); });
    }
  }

  while (m_PendingRequests > 0) co_await engine::NextFrame();

  if (reloadShop) m_EventNewServerData.Invoke();
  GameUtils::GameLog::Log("[ServerDataManager] Refresh done");
  m_CurrentState = ServerDataState::READY;
}

}  // namespace net
