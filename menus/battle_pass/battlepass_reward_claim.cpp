#include "menus/battle_pass/battlepass_reward_claim.h"

#include <vector>

#include "content/defs/hero_variant_def.h"
#include "content/memory/memory_manager.h"
#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "menus/frame/menus_manager.h"
#include "model/battle_pass/battle_pass_reward_ids.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

namespace {

void Fly(engine::Engine& engine, ui::FlyingItemType kind, int amount, engine::Vec3 from) {
  auto* flights = engine.FindFirst<ui::AnimatedFlyingItemsManager>();
  if (flights == nullptr) return;
  flights->EnqueueItem(kind, amount, from);
  flights->ShowBalance();
}

void QueueChests(engine::Engine& engine, Model::PlayerData& player, const std::string& chestId, int32_t amount) {
  // The grant puts `amount` distinct chests at the front of the list: those
  // are the ones the treasure room opens, never an older chest of that id.
  player.AddItem(Raid::ItemType::CHEST, amount, chestId);
  std::vector<Model::PlayerChest> queued;
  for (int32_t i = 0; i < amount && i < player.GetChestCount(); ++i) {
    queued.push_back(player.m_Chests[static_cast<std::size_t>(i)]);
  }
  UnloadBattlepassAssets(engine);
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  if (shell::TreasureRoomHelperManager* room = root != nullptr ? root->m_TreasureRoomHelperManager.Get() : nullptr) {
    room->SetBattlepassChests(queued);
  }
}

}  // namespace

void ApplyClaimedReward(engine::Engine& engine, const Model::QXBattlePassReward& reward, engine::Vec3 from,
                        const std::string& otherText) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  const std::string id = reward.m_Id.value_or("");
  switch (reward.m_Type) {
    case Raid::ItemType::ASPECT:
      if (const HeroVariantDef* skin = Model::FindHeroVariantDef(reward.m_Id)) {
        if (MenusManager* shell = MenusManager::Instance(engine)) shell->StartSkinUnlockedCutscene(*skin, {});
      }
      player->AddItem(Raid::ItemType::ASPECT, reward.m_Amount, reward.m_Id);
      return;
    case Raid::ItemType::HARD_CURRENCY:
      Fly(engine, ui::FlyingItemType::CRYSTALS, reward.m_Amount, from);
      player->AddCurrency(static_cast<float>(reward.m_Amount), Raid::CurrencyType::HARD);
      return;
    case Raid::ItemType::SOFT_CURRENCY:
      Fly(engine, ui::FlyingItemType::RUNESTONES, reward.m_Amount, from);
      player->AddCurrency(static_cast<float>(reward.m_Amount), Raid::CurrencyType::SOFT);
      return;
    case Raid::ItemType::HERO_FRAGMENTS:
      Fly(engine, ui::FlyingItemType::HERO_ORBS, reward.m_Amount, from);
      player->AddCurrency(static_cast<float>(reward.m_Amount), Raid::CurrencyType::HERO_FRAGMENT);
      return;
    case Raid::ItemType::CHEST:
      QueueChests(engine, *player, id, reward.m_Amount);
      return;
    case Raid::ItemType::SKILL_COPY:
    case Raid::ItemType::AVATAR:
    case Raid::ItemType::EMOTE:
      if (MenusManager* shell = MenusManager::Instance(engine)) shell->ShowRefusalText(otherText);
      return;
    default:
      return;
  }
}

void ShowBattlepassWarning(engine::Engine& engine, BackendResponseCode code) {
  ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_WARNING");
  options.text = GameUtils::GetTranslationOrTerm("INFO/TID_SOMETHING_OCURRED") + " " + GameUtils::GetErrorText(code);
  options.confirmText = GameUtils::GetTranslationOrTerm("MISC/TID_BUTTON_CLOSE");
  popups->ShowPopupConfirmation(std::move(options));
}

void UnloadBattlepassAssets(engine::Engine& engine) {
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  MemoryManager* memory = engine.FindFirst<MemoryManager>();
  if (pass != nullptr && memory != nullptr) memory->OnBattlepassUnload(Model::RewardIdsOf(*pass));
}

}  // namespace menus
