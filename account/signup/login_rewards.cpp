// The pending rewards a player is granted after a log-in: their items and
// chests join the player data, and each reward queues a popup telling the
// player what was granted.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/login/login_manager.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/text/format_composite.h"
#include "model/json/enum_names.h"
#include "model/player/chest_conversion.h"
#include "model/player/player_data.h"
#include "model/rewards/reward_models.h"
#include "net/endpoints/users_self_api.h"
#include "net/session/session_access.h"
#include "shell/scenes/game_scene_manager.h"
#include "ui/popups/popup_kind.h"
#include "ui/popups/popups_manager.h"

namespace account {

namespace {

// The end-of-season popup is for players who reached this ELO.
constexpr std::int32_t kSeasonPopupMinElo = 2400;
constexpr const char* kSeasonDefaultText = "2400";

// The item type a reward entry names; none (with a log line) for a name no
// item type has.
std::optional<Raid::ItemType> NamedItemType(const std::optional<std::string>& name, const char* entry) {
  const std::optional<Raid::ItemType> type =
      name ? Model::Json::EnumFromName<Raid::ItemType>(*name) : std::optional<Raid::ItemType>();
  if (!type) {
    GameUtils::GameLog::LogError(std::string("[LoginManager] LoadRewards - skipped a ") + entry +
                                 " of unknown item type: " + name.value_or("null"));
  }
  return type;
}

// The translated description, formatted with the reward's parameters when
// it has them; a format that does not fit them is shown as it is.
std::string RewardText(const Model::RewardResponse& reward) {
  std::string text = GameUtils::GetTranslation(reward.description.value_or(""));
  if (!reward.params) return text;
  engine::FormatResult formatted = engine::FormatComposite(text, *reward.params);
  if (!formatted.ok()) {
    GameUtils::GameLog::LogError("[LoginManager] LoadRewards - description shown unformatted: " + formatted.error);
    return text;
  }
  return std::move(formatted.text);
}

bool IsMenusLoaded(engine::Engine& engine) {
  const shell::GameSceneManager* scenes = engine.FindFirst<shell::GameSceneManager>();
  return scenes != nullptr && scenes->IsMenusLoaded();
}

void GrantRewards(Model::PlayerData& player, const Model::UserRewardsResponse& answer) {
  engine::Engine* engine = engine::Engine::Current();
  ui::PopupsManager* popups = engine != nullptr ? ui::PopupsManager::Find(*engine) : nullptr;
  for (const Model::RewardResponse& reward : answer.rewards) {
    for (const Model::ItemResponse& item : reward.items) {
      if (const auto type = NamedItemType(item.type, "reward item")) player.AddItem(*type, item.amount, item.id);
    }
    for (const Model::ChestResponse& chest : reward.chests) {
      // The chest's own type is not read, but one naming no item type marks
      // an entry this client does not know.
      if (chest.type && !NamedItemType(chest.type, "reward chest")) continue;
      player.AddChest(LoginManager::CreatePlayerChest(chest), false);
    }

    auto popup = std::make_shared<ui::PopupsManager::QueuedPopup>(ui::PopupKind::CONFIRMATION);
    popup->m_Title = GameUtils::GetTranslation(reward.title.value_or(""));
    popup->m_ImageId = reward.image.value_or("");
    popup->m_ButtonText = GameUtils::GetTranslation("MISC/TID_BUTTON_CONTINUE");
    if (reward.type == Model::RewardType::SEASON) {
      popup->m_PopupType = ui::PopupKind::END_OF_SEASON;
      popup->m_Text = reward.params && reward.params->size() >= 2 ? (*reward.params)[1] : kSeasonDefaultText;
      if (player.m_MaxELO < kSeasonPopupMinElo) continue;
    } else {
      popup->m_Text = RewardText(reward);
    }
    if (popups == nullptr) continue;
    popups->EnqueuePopup(std::move(popup));
    if (IsMenusLoaded(*engine)) popups->OpenQueuedPopup(true);
  }
}

}  // namespace

// A callback, not a task: no screen owns the claim (it follows a log-in or a
// link, whichever screen is left), and the record it grants into is held
// by the callback, so a late answer still lands on that player.
void LoginManager::LoadRewards(std::shared_ptr<Model::PlayerData> player) {
  if (player == nullptr) return;
  net::UsersSelfApi::ClaimUserRewards([player = std::move(player)](const net::UsersSelfApi::RewardsReply* reply) {
    if (reply == nullptr || !reply->IsSuccess() || !reply->payload) return;
    GrantRewards(*player, *reply->payload);
  });
}

Model::PlayerChest LoginManager::CreatePlayerChest(const Model::ChestResponse& chest) {
  // Without a signed-in player the chest keeps its own league and division.
  const Model::PlayerData* current = GameUtils::GetPlayerData();
  const Model::PlayerChest unset;
  return Model::ToPlayerChest(chest, current != nullptr ? current->m_LeaguePVE : unset.m_League,
                              current != nullptr ? current->m_DivisionPVE : unset.m_Division);
}

}  // namespace account
