// The refresh of the data derived from a server configuration.
#include <cctype>
#include <memory>
#include <string>

#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/text/text_table.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/text/format_composite.h"
#include "model/profile/profile_models.h"
#include "model/replies/vorn_response.h"
#include "model/tournament/tournament_models.h"
#include "net/cloud/database_manager.h"
#include "net/endpoints/battlepass_api.h"
#include "net/endpoints/seasons_api.h"
#include "net/endpoints/session_bodies.h"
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

std::string Formatted(std::string_view term, const std::vector<std::string>& args) {
  const std::string pattern = GameUtils::GetTranslation(term);
  const engine::FormatResult result = engine::FormatComposite(pattern, args);
  return result.ok() ? result.text : pattern;
}

void Enqueue(const std::string& titleId, const std::string& text, const std::string& image) {
  if (ServerDataScreens* screens = FindSessionSlot(&SessionSlots::screens)) {
    screens->EnqueueConfirmation(titleId, text, image, "MISC/TID_BUTTON_CONTINUE");
  }
}

void OnClaimPreviousBattlePassRewardsSuccesfully(Model::PlayerData& player, const std::string& battlePassId,
                                                 const EndBattlepassResponse& answer) {
  if (answer.leaderboardPosition && *answer.leaderboardPosition <= 10) {
    Enqueue("POPUPS/TID_CONGRATULATIONS",
            Formatted("BATTLEPASS/TID_BATTLEMASTER_REWARD", {std::to_string(*answer.leaderboardPosition)}),
            answer.customImage.value_or(std::string()));
  } else if (!answer.rewards.empty()) {
    Enqueue("POPUPS/TID_INFORMATION", GameUtils::GetTranslation("BATTLEPASS/TID_LASTS_BP_REWARDS"), std::string());
  }
  for (const Model::QXBattlePassReward& reward : answer.rewards)
    player.AddItem(reward.m_Type, reward.m_Amount, reward.m_Id);
  if (player.m_BattlepassStates) player.m_BattlepassStates->Remove(battlePassId);
}

void OnTournamentRewards(const std::weak_ptr<Model::PlayerData>& weakPlayer, BackendResponseCode code,
                         const Model::TournamentRewardsResponse* rewards) {
  if (code == BackendResponseCode::TOURNAMENT_CLOSING) return;
  if (code != BackendResponseCode::SUCCESS || rewards == nullptr) {
    const BackendResponseCode shown = code == BackendResponseCode::SUCCESS ? BackendResponseCode::INTERNAL_ERROR : code;
    Enqueue("POPUPS/TID_TEXT_ERROR",
            GameUtils::GetTranslation("POPUPS/TID_TOURNAMENT_REWARD_ERROR") + " " + GameUtils::GetErrorText(shown),
            std::string());
    return;
  }
  const std::shared_ptr<Model::PlayerData> player = weakPlayer.lock();
  if (player == nullptr) return;
  player->m_TournamentRewards.reset();
  const bool withChests = rewards->chests && !rewards->chests->empty();
  if (withChests) {
    for (const Model::PlayerChest& chest : *rewards->chests) player->AddChest(chest, false);
  }
  const std::string name = rewards->information ? rewards->information->m_Name.value_or(std::string()) : std::string();
  std::string text = Formatted("POPUPS/TID_TOURNAMENT_NAME_ENDED", {name});
  if (rewards->rankingPosition) {
    text += "\n" + Formatted("POPUPS/TID_TOURNAMENT_RANK_REWARD", {std::to_string(*rewards->rankingPosition)});
  }
  text +=
      "\n" + GameUtils::GetTranslation(withChests ? "POPUPS/TID_TOURNAMENT_REWARD" : "POPUPS/TID_TOURNAMENT_NO_REWARD");
  Enqueue(withChests ? "POPUPS/TID_CONGRATULATIONS" : "POPUPS/TID_INFORMATION", text, std::string());
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// How long after a tournament's end its last ranking is final.
constexpr std::int64_t kRankingDelayMs = 1'800'000;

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
            if (PurchaseLink* purchases = FindSessionSlot(&SessionSlots::purchases)) {
              purchases->SetShopToken(answer->payload->m_ShopToken.value_or(std::string()));
              purchases->SetCurrencyCode(answer->payload->m_ShopCurrency.value_or(std::string()));
            }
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

  // Battle passes the player still holds a state of that have ended.
  if (player != nullptr && player->m_BattlepassStates) {
    std::vector<std::string> ended;
    for (const auto& [id, state] : *player->m_BattlepassStates) {
      if (id != battlepassId) ended.push_back(id);
    }
    std::weak_ptr<Model::PlayerData> weakPlayer = player;
    for (const std::string& id : ended) {
      counted();
      BattlepassApi::EndBattlePass(
          id,
          [done, weakPlayer, id](const Model::VornResponse<EndBattlepassResponse>* answer) {
            done();
            const std::shared_ptr<Model::PlayerData> owner = weakPlayer.lock();
            if (owner == nullptr || answer == nullptr || !answer->IsSuccess() || !answer->payload) return;
            OnClaimPreviousBattlePassRewardsSuccesfully(*owner, id, *answer->payload);
          },
          [done](BackendResponseCode) { done(); });
    }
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

  if (player != nullptr) {
    // The new day's record when it has arrived by now.
    if (const BackendManager* now = CurrentBackendManager(); now != nullptr && now->m_Player != nullptr) {
      player = now->m_Player;
    }
    co_await engine::Await(player->AutoClaimCompletedQuests());
    const std::string rewardsId = player->m_TournamentRewards.value_or(std::string());
    const Model::Tournament* held = m_CurrentTournament.get();
    if (!rewardsId.empty() && (held == nullptr || held->m_Id != rewardsId ||
                               config->m_LastTournamentRanking >= held->m_EndDate + kRankingDelayMs)) {
      counted();
      std::weak_ptr<Model::PlayerData> weakPlayer = player;
      RestClientHelper::Post<Model::VornResponse<Model::TournamentRewardsResponse>>(
          "tournaments/rewards?locale=" + Upper(LanguageCode(GetEngine())),
          [done, weakPlayer](const Model::VornResponse<Model::TournamentRewardsResponse>* answer) {
            done();
            const BackendResponseCode code = answer != nullptr ? answer->code : BackendResponseCode::INTERNAL_ERROR;
            OnTournamentRewards(weakPlayer, code, answer != nullptr && answer->payload ? &*answer->payload : nullptr);
          },
          [done, weakPlayer](BackendResponseCode code) {
            done();
            OnTournamentRewards(weakPlayer, code, nullptr);
          });
    }
  }

  PurchaseLink* purchases = FindSessionSlot(&SessionSlots::purchases);
  if (reloadShop && m_ShopItemsResponse != nullptr && purchases != nullptr) {
    counted();
    std::weak_ptr<Model::GetShopItemsResponse> response = m_ShopItemsResponse;
    purchases->FetchItems(m_ShopItemsResponse->m_ShopItems.value_or(PurchaseLink::ShopItems{}),
                          [done, response](const PurchaseLink::ShopItems& items) {
                            if (const auto held = response.lock()) held->m_ShopItems = items;
                            done();
                          });
  }

  while (m_PendingRequests > 0) co_await engine::NextFrame();

  if (reloadShop) m_EventNewServerData.Invoke();
  GameUtils::GameLog::Log("[ServerDataManager] Refresh done");
  m_CurrentState = ServerDataState::READY;
}

}  // namespace net
