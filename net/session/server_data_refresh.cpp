// The refresh of the data derived from a server configuration.
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
  // Both uses, the shop's language header and the `locale` of the tournament paths, get a code
  // that is not empty this way.
  std::string code = engine.Facility<core::TextTable>().Table().CurrentLanguageCode();
  return code.empty() ? std::string("en") : code;
}

// When the pattern does not fit the arguments, the translated text is shown with its placeholders
// rather than nothing.
std::string Formatted(std::string_view term, const std::vector<std::string>& args) {
  const std::string pattern = GameUtils::GetTranslation(term);
  const engine::FormatResult result = engine::FormatComposite(pattern, args);
  return result.ok() ? result.text : pattern;
}

// Without the screens slot the message is dropped without an error. Callers grant rewards
// separately, so these do not depend on it being shown.
void Enqueue(const std::string& titleId, const std::string& text, const std::string& image) {
  if (ServerDataScreens* screens = FindSessionSlot(&SessionSlots::screens)) {
    screens->EnqueueConfirmation(titleId, text, image, "MISC/TID_BUTTON_CONTINUE");
  }
}

// Settles one ended pass: one popup at most, then the rewards, then the state is dropped. Removing
// the state is what marks the pass as claimed, since `EndOldBattlePasses` asks again for each
// ended pass still in the record.
void OnClaimPreviousBattlePassRewardsSuccesfully(Model::PlayerData& player, const std::string& battlePassId,
                                                 const EndBattlepassResponse& answer) {
  // Rank 10 is congratulated even with an empty reward list. Rank 11, or no rank at all, is told
  // about rewards when there are some and otherwise gets no popup.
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

// Handles both answers and failures of the claim. Every path that returns early leaves
// `m_TournamentRewards` set, so a later refresh sends the claim again.
void OnTournamentRewards(const std::weak_ptr<Model::PlayerData>& weakPlayer, BackendResponseCode code,
                         const Model::TournamentRewardsResponse* rewards) {
  // The ranking is still being closed: the player is not bothered and the claim stays open.
  if (code == BackendResponseCode::TOURNAMENT_CLOSING) return;
  if (code != BackendResponseCode::SUCCESS || rewards == nullptr) {
    // A success without a payload has no error text of its own, so it is reported as an internal
    // error.
    const BackendResponseCode shown = code == BackendResponseCode::SUCCESS ? BackendResponseCode::INTERNAL_ERROR : code;
    Enqueue("POPUPS/TID_TEXT_ERROR",
            GameUtils::GetTranslation("POPUPS/TID_TOURNAMENT_REWARD_ERROR") + " " + GameUtils::GetErrorText(shown),
            std::string());
    return;
  }
  // The record may have been released while the request ran; then there is nothing to credit and
  // nothing is shown.
  const std::shared_ptr<Model::PlayerData> player = weakPlayer.lock();
  if (player == nullptr) return;
  // Clears the claim, or the next refresh would ask for the same rewards again.
  player->m_TournamentRewards.reset();
  const bool withChests = rewards->chests && !rewards->chests->empty();
  if (withChests) {
    for (const Model::PlayerChest& chest : *rewards->chests) player->AddChest(chest, false);
  }
  const std::string name = rewards->information ? rewards->information->m_Name.value_or(std::string()) : std::string();
  std::string text = Formatted("POPUPS/TID_TOURNAMENT_NAME_ENDED", {name});
  // The rank line is left out when the backend sends none, so the text has two or three lines.
  if (rewards->rankingPosition) {
    text += "\n" + Formatted("POPUPS/TID_TOURNAMENT_RANK_REWARD", {std::to_string(*rewards->rankingPosition)});
  }
  text +=
      "\n" + GameUtils::GetTranslation(withChests ? "POPUPS/TID_TOURNAMENT_REWARD" : "POPUPS/TID_TOURNAMENT_NO_REWARD");
  Enqueue(withChests ? "POPUPS/TID_CONGRATULATIONS" : "POPUPS/TID_INFORMATION", text, std::string());
}

std::string Upper(std::string text) {
  // `std::toupper` is undefined for negative values, which a plain `char` can hold, hence the cast
  // to unsigned first. "en" becomes "EN".
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// How long after a tournament's end its last ranking is final.
constexpr std::int64_t kRankingDelayMs = 1'800'000;

// Looks both managers up afresh on each call, so a refresh can poll it before they exist.
bool ManagersLoaded() {
  const BackendManager* backend = CurrentBackendManager();
  const DatabaseManager* database = CurrentDatabaseManager();
  return backend != nullptr && backend->m_IsLoaded && database != nullptr && database->m_IsLoaded;
}

// One counted request of the refresh: `send(onAnswer, onFailure)` starts
// it; the answer (null for an empty one) goes to `use` with the manager
// (null once it is gone), a failure to `failed`; either counts the request
// down.
template <class Envelope, class Send, class Use, class Failed>
void FetchInto(ServerDataManager& manager, Send send, Use use, Failed failed) {
  // Counted before `send`, so an answer that comes back inside `send` still finds its own count to
  // take down. `send` must end in exactly one of the two callbacks: with neither the refresh waits
  // forever, with both the count falls below zero.
  ++manager.m_PendingRequests;
  // A reference that can come up empty: callbacks may arrive after the manager is gone, and then
  // neither the count nor its fields may be touched.
  const engine::Ref<ServerDataManager> self(&manager);
  const auto countDown = [self] {
    ServerDataManager* held = self.Get();
    if (held != nullptr) --held->m_PendingRequests;
    return held;
  };
  // The count goes down before `use` runs. A refresh resumes at a frame, not inside this callback,
  // so it still sees what `use` stored.
  send([countDown, use](const Envelope* answer) { use(countDown(), answer); },
       [countDown, failed](BackendResponseCode code) {
         countDown();
         failed(code);
       });
}

// For requests whose failure needs no reaction: it is counted down and the data held stays as the
// caller left it.
template <class Envelope, class Send, class Use>
void FetchInto(ServerDataManager& manager, Send send, Use use) {
  FetchInto<Envelope>(manager, std::move(send), std::move(use), [](BackendResponseCode) {});
}

// A pass the record in use holds and the new day's record lacks was started
// after the backend read that record (the two requests go out together):
// the new record keeps it, or the pass would read as not loaded until the
// next log-in.
void KeepPassesStartedMeanwhile(const Model::PlayerData& held, Model::PlayerData& fresh) {
  if (!held.m_BattlepassStates) return;
  for (const auto& [id, state] : *held.m_BattlepassStates) {
    // The list is created when there is a state to add, so a record without passes keeps its list
    // unset.
    if (!fresh.m_BattlepassStates) fresh.m_BattlepassStates.emplace();
    // A state the backend sent wins over the one held. With "bp_old" and "bp_new" held and
    // "bp_old" alone in the new record, "bp_new" is copied and "bp_old" stays as sent.
    if (!fresh.m_BattlepassStates->ContainsKey(id)) fresh.m_BattlepassStates->Add(id, state);
  }
}

// A new day's record replaces the player's; the refresh does not wait for it.
void FetchNewDay() {
  // Sent directly rather than through `FetchInto`, so `m_PendingRequests` does not include it and
  // READY can come before this answer.
  RestClientHelper::Get<Model::VornResponse<Model::GetPlayerDataResponse>>(
      "NewDay",
      [](const Model::VornResponse<Model::GetPlayerDataResponse>* answer) {
        if (answer == nullptr || !answer->IsSuccess() || !answer->payload || !answer->payload->m_Playerdata) return;
        if (BackendManager* manager = CurrentBackendManager()) {
          // The answer is read-only and passes may have to be added, so the record is copied
          // first.
          auto fresh = std::make_shared<Model::PlayerData>(*answer->payload->m_Playerdata);
          // Has to happen before `SetPlayerData`, which puts the new record in the place of the
          // one the passes are read from.
          if (manager->m_Player != nullptr) KeepPassesStartedMeanwhile(*manager->m_Player, *fresh);
          manager->SetPlayerData(std::move(fresh), true);
        }
      },
      nullptr);
}

void FetchShopItems(ServerDataManager& manager) {
  using Envelope = Model::VornResponse<Model::GetShopItemsResponse>;
  // Dropping the old list first means a failed fetch leaves none, and the next refresh takes that
  // as a reason to reload. It also makes late store details for the old list come to nothing.
  manager.m_ShopItemsResponse.reset();
  // The two headers are defaults of the REST client, so they are set around this one send and
  // removed right after it; left in place they would go out with later requests too.
  RestClientHelper::SetDefaultHeader("PaymentPlatform", "Google");
  RestClientHelper::SetDefaultHeader("Language", LanguageCode(manager.GetEngine()));
  FetchInto<Envelope>(
      manager, [](auto onAnswer, auto onFailure) { ShopApi::GetShopItems(onAnswer, onFailure); },
      [](ServerDataManager* held, const Envelope* answer) {
        if (held == nullptr || answer == nullptr) return;
        // A refused request leaves the list empty and is logged, but the refresh goes on.
        if (!answer->IsSuccess() || !answer->payload) {
          GameUtils::GameLog::LogError(
              "Error (ServerDataManager/GetShopItems): " + GameUtils::GetErrorText(answer->code), true);
          return;
        }
        held->m_ShopItemsResponse = std::make_shared<Model::GetShopItemsResponse>(*answer->payload);
        if (PurchaseLink* purchases = FindSessionSlot(&SessionSlots::purchases)) {
          // An answer without a token or currency passes on an empty text, which replaces the
          // value of an earlier list.
          purchases->SetShopToken(answer->payload->m_ShopToken.value_or(std::string()));
          purchases->SetCurrencyCode(answer->payload->m_ShopCurrency.value_or(std::string()));
        }
      });
  RestClientHelper::RemoveDefaultHeader("PaymentPlatform");
  RestClientHelper::RemoveDefaultHeader("Language");
}

void FetchTournament(ServerDataManager& manager) {
  using Envelope = Model::VornResponse<Model::Tournament>;
  // With the language "en" the path ends in "locale=EN".
  const std::string path = "tournaments/current?locale=" + Upper(LanguageCode(manager.GetEngine()));
  FetchInto<Envelope>(
      manager, [path](auto onAnswer, auto onFailure) { RestClientHelper::Get<Envelope>(path, onAnswer, onFailure); },
      [](ServerDataManager* held, const Envelope* answer) {
        // On any other outcome the tournament held before stays, and its end date still serves
        // `ClaimTournamentRewards`.
        if (held != nullptr && answer != nullptr && answer->IsSuccess() && answer->payload) {
          held->m_CurrentTournament = std::make_shared<Model::Tournament>(*answer->payload);
        }
      });
}

void FetchSeason(ServerDataManager& manager) {
  using Envelope = Model::VornResponse<Model::SeasonResponse>;
  // The progression screen is left before the request goes out, since the answer clears and
  // refills `m_SeasonalRewards`.
  if (ServerDataScreens* screens = FindSessionSlot(&SessionSlots::screens);
      screens != nullptr && screens->IsShowingProgression()) {
    screens->GoBack();
  }
  FetchInto<Envelope>(
      manager, [](auto onAnswer, auto onFailure) { SeasonsApi::GetCurrentSeason(onAnswer, onFailure); },
      [](ServerDataManager* held, const Envelope* answer) {
        if (held == nullptr || answer == nullptr || !answer->payload) return;
        const Model::SeasonResponse& season = *answer->payload;
        held->m_CurrentSeason = std::make_shared<Model::SeasonResponse>(season);
        // Set to null when the season has no chest, so the chest of the previous season does not
        // linger.
        held->m_QuillmarChest =
            season.quillmarChest ? std::make_shared<Model::QuillmarChestResponse>(*season.quillmarChest) : nullptr;
        // The rewards are appended below, so without this a second season would be added to the
        // first.
        held->m_SeasonalRewards.clear();
        if (season.progressionRewards) {
          for (const auto& reward : *season.progressionRewards) {
            held->m_SeasonalRewards.push_back({reward.elo, reward.itemType, reward.id, reward.amount});
          }
        }
      });
}

void FetchBattlePass(ServerDataManager& manager) {
  using Envelope = Model::VornResponse<Model::QXBattlePassData>;
  FetchInto<Envelope>(
      manager, [](auto onAnswer, auto onFailure) { BattlepassApi::GetCurrentBattlePass(onAnswer, onFailure); },
      [](ServerDataManager* held, const Envelope* answer) {
        // A failure leaves `m_BattlepassData` null, which is the condition for the next refresh to
        // ask again.
        if (held != nullptr && answer != nullptr && answer->IsSuccess() && answer->payload) {
          held->m_BattlepassData = std::make_shared<Model::QXBattlePassData>(*answer->payload);
        }
      });
}

// Claims what the battle passes the player still holds a state of and
// that have ended left.
void EndOldBattlePasses(ServerDataManager& manager, const std::shared_ptr<Model::PlayerData>& player,
                        const std::string& battlepassId) {
  using Envelope = Model::VornResponse<EndBattlepassResponse>;
  // The ids are copied out first because each answer removes its entry from the very map this loop
  // walks. With "bp_old" and "bp_new" held and "bp_new" active, the list is just "bp_old"; with an
  // empty active id every pass held counts as ended.
  std::vector<std::string> ended;
  for (const auto& [id, state] : *player->m_BattlepassStates) {
    if (id != battlepassId) ended.push_back(id);
  }
  const std::weak_ptr<Model::PlayerData> weakPlayer = player;
  for (const std::string& id : ended) {
    // One counted request per pass, so the refresh waits for all of them and a failed one does not
    // hold up the others.
    FetchInto<Envelope>(
        manager, [id](auto onAnswer, auto onFailure) { BattlepassApi::EndBattlePass(id, onAnswer, onFailure); },
        [weakPlayer, id](ServerDataManager*, const Envelope* answer) {
          const std::shared_ptr<Model::PlayerData> owner = weakPlayer.lock();
          if (owner == nullptr || answer == nullptr || !answer->IsSuccess() || !answer->payload) return;
          OnClaimPreviousBattlePassRewardsSuccesfully(*owner, id, *answer->payload);
        });
  }
}

// The player's state of the active battle pass, started when it has none.
void StartBattlePass(ServerDataManager& manager, const std::shared_ptr<Model::PlayerData>& player,
                     const std::string& battlepassId) {
  using Envelope = Model::VornResponse<Model::QXBattlePassState>;
  // Set before the early return, so the record names the active pass even when its state is
  // already held, and names none when no pass is active.
  player->m_CurrentBattlePassId = battlepassId;
  const bool held = player->m_BattlepassStates && player->m_BattlepassStates->Find(battlepassId) != nullptr;
  if (battlepassId.empty() || held) return;
  const std::weak_ptr<Model::PlayerData> weakPlayer = player;
  // Kept as a copy because the record itself may be released before the answer arrives.
  const std::string playerId = player->GetPlayerId();
  FetchInto<Envelope>(
      manager,
      [battlepassId](auto onAnswer, auto onFailure) {
        BattlepassApi::StartBattlePass(battlepassId, onAnswer, onFailure);
      },
      [weakPlayer, playerId](ServerDataManager*, const Envelope* answer) {
        // A new day's record of the same player may have replaced the one
        // the pass was started for while the start was under way: the state
        // goes to the record in use, or the pass reads as not loaded.
        const BackendManager* backend = CurrentBackendManager();
        // The record in use is taken when it carries the same player id. If another player's
        // record is in use, the state goes to the original record while that exists, and never to
        // the other player.
        const std::shared_ptr<Model::PlayerData> owner =
            backend != nullptr && backend->m_Player != nullptr && backend->m_Player->GetPlayerId() == playerId
                ? backend->m_Player
                : weakPlayer.lock();
        if (owner == nullptr || answer == nullptr || !answer->IsSuccess() || !answer->payload) return;
        if (!owner->m_BattlepassStates) owner->m_BattlepassStates.emplace();
        // A state may have appeared under this id in the meantime; it is overwritten in place, and
        // `Add` is kept for the case without one.
        if (Model::QXBattlePassState* state = owner->m_BattlepassStates->Find(owner->m_CurrentBattlePassId)) {
          *state = *answer->payload;
        } else {
          owner->m_BattlepassStates->Add(owner->m_CurrentBattlePassId, *answer->payload);
        }
      });
}

// The rewards of a tournament the player took part in, once its ranking
// is final.
void ClaimTournamentRewards(ServerDataManager& manager, const std::shared_ptr<Model::PlayerData>& player,
                            const Model::ServerConfigData& config) {
  using Envelope = Model::VornResponse<Model::TournamentRewardsResponse>;
  const std::string rewardsId = player->m_TournamentRewards.value_or(std::string());
  const Model::Tournament* held = manager.m_CurrentTournament.get();
  // The wait applies when the tournament held is the one with rewards due. For an end at
  // 1767000000000, a last ranking at 1767001799999 returns here and one at 1767001800000 goes on.
  // With no tournament held, or a different one, there is no end to compare with and the claim
  // goes out at once.
  if (rewardsId.empty() || (held != nullptr && held->m_Id == rewardsId &&
                            config.m_LastTournamentRanking < held->m_EndDate + kRankingDelayMs)) {
    return;
  }
  const std::weak_ptr<Model::PlayerData> weakPlayer = player;
  const std::string path = "tournaments/rewards?locale=" + Upper(LanguageCode(manager.GetEngine()));
  FetchInto<Envelope>(
      manager, [path](auto onAnswer, auto onFailure) { RestClientHelper::Post<Envelope>(path, onAnswer, onFailure); },
      [weakPlayer](ServerDataManager*, const Envelope* answer) {
        // An empty answer carries no code and is treated as an internal error, so the player gets
        // the error popup.
        const BackendResponseCode code = answer != nullptr ? answer->code : BackendResponseCode::INTERNAL_ERROR;
        // The pointer leads into the answer, so `OnTournamentRewards` must finish with it before
        // this callback returns.
        OnTournamentRewards(weakPlayer, code, answer != nullptr && answer->payload ? &*answer->payload : nullptr);
      },
      [weakPlayer](BackendResponseCode code) { OnTournamentRewards(weakPlayer, code, nullptr); });
}

// The store's own details of the shop's items.
void FetchStoreItems(ServerDataManager& manager, PurchaseLink& purchases) {
  // Counted by hand because the store has a single callback and no separate failure. The caller
  // must have checked that `m_ShopItemsResponse` is not null.
  ++manager.m_PendingRequests;
  const engine::Ref<ServerDataManager> self(&manager);
  // Bound to the list the request was made for: if that list has been replaced by then, its
  // details are dropped rather than written into the new one.
  const std::weak_ptr<Model::GetShopItemsResponse> response = manager.m_ShopItemsResponse;
  purchases.FetchItems(manager.m_ShopItemsResponse->m_ShopItems.value_or(PurchaseLink::ShopItems{}),
                       [self, response](const PurchaseLink::ShopItems& items) {
                         if (const auto held = response.lock()) held->m_ShopItems = items;
                         // Runs whether or not the list still exists, or the refresh would wait on
                         // a request that is over.
                         if (ServerDataManager* held = self.Get()) --held->m_PendingRequests;
                       });
}

}  // namespace

// Sends the independent requests together, waits for them, then runs the steps that build on their
// answers: quests, tournament rewards and store details. The configuration is taken as a shared
// pointer by value, so it outlives the pauses even when a newer delivery replaces the one held.
engine::Task ServerDataManager::SetUp(std::shared_ptr<const Model::ServerConfigData> config) {
  while (m_CurrentState == ServerDataState::LOADING) co_await engine::NextFrame();
  // LOADING works as the lock between refreshes. No pause lies between the check above and this
  // line, so of several waiting tasks one takes it and the others keep waiting.
  m_CurrentState = ServerDataState::LOADING;
  while (!ManagersLoaded()) co_await engine::NextFrame();

  // Decided once and kept in a variable, because `FetchShopItems` clears the very list it is read
  // from while the store step and the event below still need the answer.
  const bool reloadShop = m_ShopItemsResponse == nullptr || !m_ShopItemsResponse->m_DailyOffers ||
                          m_ShopItemsResponse->m_DailyOffers->m_CreationTime != config->m_LastDailyDeals;
  BackendManager* backend = CurrentBackendManager();
  std::shared_ptr<Model::PlayerData> player = backend != nullptr ? backend->m_Player : nullptr;
  if (player == nullptr) {
    // A delivery between the authentication and the player data fetch:
    // there is no record for the player steps, the rest still runs.
    GameUtils::GameLog::Log("[ServerDataManager] No player record: the refresh skips its player steps");
  } else if (player->m_LastDay < config->m_CurrentDay) {
    FetchNewDay();
  }
  if (reloadShop) FetchShopItems(*this);
  if (RequestTournament()) FetchTournament(*this);
  // A season fetch that failed leaves the old id or none, so the next refresh tries again.
  if (m_CurrentSeason == nullptr || m_CurrentSeason->id != config->m_SeasonId) FetchSeason(*this);
  const std::string battlepassId = config->m_BattlepassId.value_or(std::string());
  // Asked for while no pass data is held; once loaded, it is not fetched again here.
  if (m_BattlepassData == nullptr && !battlepassId.empty()) FetchBattlePass(*this);
  if (player != nullptr && player->m_BattlepassStates) EndOldBattlePasses(*this, player, battlepassId);
  // Called even when the record has no list of passes, since the start creates the list with its
  // answer.
  if (player != nullptr) StartBattlePass(*this, player, battlepassId);
  while (m_PendingRequests > 0) co_await engine::NextFrame();

  if (player != nullptr) {
    // The new day's record when it has arrived by now.
    if (const BackendManager* now = CurrentBackendManager(); now != nullptr && now->m_Player != nullptr) {
      // The new day's record may have replaced the one this refresh began with, and claims made on
      // the old one would not show in the game.
      player = now->m_Player;
    }
    co_await engine::Await(player->AutoClaimCompletedQuests());
    ClaimTournamentRewards(*this, player, *config);
  }
  PurchaseLink* purchases = FindSessionSlot(&SessionSlots::purchases);
  // The list is checked again because its fetch may have failed. This step cannot join the first
  // group of requests, as it needs the items that group brings.
  if (reloadShop && m_ShopItemsResponse != nullptr && purchases != nullptr) FetchStoreItems(*this, *purchases);
  while (m_PendingRequests > 0) co_await engine::NextFrame();

  // Raised before the state turns READY, so a listener that asks `IsReady` inside its handler
  // still gets false.
  if (reloadShop) m_EventNewServerData.Invoke();
  GameUtils::GameLog::Log("[ServerDataManager] Refresh done");
  // Stays last: it releases the refresh or shop reload waiting for this one, which would otherwise
  // share `m_PendingRequests` with it.
  m_CurrentState = ServerDataState::READY;
}

engine::Task ServerDataManager::ReloadShopItems() {
  while (m_CurrentState == ServerDataState::LOADING) co_await engine::NextFrame();
  // UNDEFINED or READY at this point, as the loop above has just ruled out LOADING.
  const ServerDataState before = m_CurrentState;
  // Takes the same lock as `SetUp`, so a delivery that arrives meanwhile waits with its refresh
  // until the list is in.
  m_CurrentState = ServerDataState::LOADING;
  FetchShopItems(*this);
  while (m_PendingRequests > 0) co_await engine::NextFrame();
  PurchaseLink* purchases = FindSessionSlot(&SessionSlots::purchases);
  // Skipped when the fetch failed again: the list then stays null, and the screen that asked has
  // to cope with that.
  if (m_ShopItemsResponse != nullptr && purchases != nullptr) FetchStoreItems(*this, *purchases);
  while (m_PendingRequests > 0) co_await engine::NextFrame();
  // Puts back the earlier state instead of READY, since a shop list alone does not make a manager
  // ready that was not so before.
  m_CurrentState = before;
}

}  // namespace net
