/*
 * Carries out a granted reward on the client, choosing the effect by item type. ApplyClaimedReward
 * is the way in and does nothing at all without player data, so no flight or cutscene starts for
 * an account that is not there. Currencies go through Fly and are then credited by the caller,
 * while chests go through QueueChests, which adds them, releases the pass's pictures and hands the
 * new chests over, in that order. The services are pointers that may be null, and a null one drops
 * its own effect while the account is still updated.
 */
#include "menus/battle_pass/battlepass_reward_claim.h"

#include <vector>

#include "content/defs/hero_variant_def.h"
#include "content/memory/memory_manager.h"
#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "menus/links/menus_shell_links.h"
#include "model/battle_pass/battle_pass_reward_ids.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

namespace {

// Purely visual: the caller credits the currency itself, so a missing manager costs the animation
// and not the amount.
void Fly(ui::AnimatedFlyingItemsManager* flights, ui::FlyingItemType kind, int amount, engine::Vec3 from) {
  if (flights == nullptr) return;
  flights->EnqueueItem(kind, amount, from);
  flights->ShowBalance();
}

void QueueChests(const BattlepassClaimServices& services, Model::PlayerData& player, const std::string& chestId,
                 int32_t amount) {
  // The grant puts `amount` distinct chests at the front of the list: those
  // are the ones the treasure room opens, never an older chest of that id.
  player.AddItem(Raid::ItemType::CHEST, amount, chestId);
  // The loop stops at the player's chest count as well as at `amount`, so an amount of zero gives
  // an empty list, which is still passed on.
  std::vector<Model::PlayerChest> queued;
  for (int32_t i = 0; i < amount && i < player.GetChestCount(); ++i) {
    queued.push_back(player.m_Chests[static_cast<std::size_t>(i)]);
  }
  UnloadBattlepassAssets(services.m_Memory);
  if (services.m_TreasureRoom != nullptr) services.m_TreasureRoom->SetBattlepassChests(queued);
}

}  // namespace

void ApplyClaimedReward(const BattlepassClaimServices& services, const Model::QXBattlePassReward& reward,
                        engine::Vec3 from, const std::string& otherText) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  const std::string id = reward.m_Id.value_or("");
  switch (reward.m_Type) {
    case Raid::ItemType::ASPECT:
      // The cutscene needs a known definition and loaded menus; the skin is added below either
      // way.
      if (const HeroVariantDef* skin = Model::FindHeroVariantDef(reward.m_Id)) {
        if (MenusShellLinks* shell = ui::kit::Seated(services.m_Shell)) shell->StartSkinUnlockedCutscene(*skin, {});
      }
      player->AddItem(Raid::ItemType::ASPECT, reward.m_Amount, reward.m_Id);
      return;
    case Raid::ItemType::HARD_CURRENCY:
      Fly(services.m_Flights, ui::FlyingItemType::CRYSTALS, reward.m_Amount, from);
      player->AddCurrency(static_cast<float>(reward.m_Amount), Raid::CurrencyType::HARD);
      return;
    case Raid::ItemType::SOFT_CURRENCY:
      Fly(services.m_Flights, ui::FlyingItemType::RUNESTONES, reward.m_Amount, from);
      player->AddCurrency(static_cast<float>(reward.m_Amount), Raid::CurrencyType::SOFT);
      return;
    case Raid::ItemType::HERO_FRAGMENTS:
      Fly(services.m_Flights, ui::FlyingItemType::HERO_ORBS, reward.m_Amount, from);
      player->AddCurrency(static_cast<float>(reward.m_Amount), Raid::CurrencyType::HERO_FRAGMENT);
      return;
    case Raid::ItemType::CHEST:
      QueueChests(services, *player, id, reward.m_Amount);
      return;
    // These kinds change nothing in the local player data here; the banner is their whole effect.
    case Raid::ItemType::SKILL_COPY:
    case Raid::ItemType::AVATAR:
    case Raid::ItemType::EMOTE:
      if (MenusShellLinks* shell = ui::kit::Seated(services.m_Shell)) shell->ShowRefusalText(otherText);
      return;
    default:
      return;
  }
}

void ShowBattlepassWarning(ui::PopupsManager* popups, BackendResponseCode code) {
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_WARNING");
  options.text = GameUtils::GetTranslationOrTerm("INFO/TID_SOMETHING_OCURRED") + " " + GameUtils::GetErrorText(code);
  options.confirmText = GameUtils::GetTranslationOrTerm("MISC/TID_BUTTON_CLOSE");
  popups->ShowPopupConfirmation(std::move(options));
}

// The ids come from the current pass, so without a loaded pass there is nothing to release and the
// call returns quietly.
void UnloadBattlepassAssets(MemoryManager* memory) {
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  if (pass != nullptr && memory != nullptr) memory->OnBattlepassUnload(Model::RewardIdsOf(*pass));
}

}  // namespace menus
