#include "menus/progression/road/reward_track_slot.h"

#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/game_utils/loot_texts.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/progression/picture.h"
#include "menus/progression/road/popup_rewards_track_handler.h"
#include "menus/progression/road/road_content.h"
#include "ui/kit/controls.h"

namespace menus {

engine::Task RewardTrackSlot::ClaimTask() { co_await engine::NextFrame(); }

std::string RewardTrackSlot::AmountPrefix(std::int32_t amount) {
  if (amount < 2) return {};
  std::string prefix(1, 'x');
  prefix += std::to_string(amount);
  prefix += ' ';
  return prefix;
}

void RewardTrackSlot::SetRewardVisuals(engine::Image* image, engine::Label* text, const std::string& id,
                                       Raid::ItemType type) {
  using T = Raid::ItemType;
  ui::kit::SetShown(m_ContainerChestContents, false);
  const std::string prefix = AmountPrefix(m_Amount);
  const std::string amount = std::to_string(m_Amount);
  PopupRewardsTrackHandler* track = m_TrackHandler.Get();
  std::string picture;
  std::string name;
  bool infoShown = false;
  switch (type) {
    case T::ASPECT:
      if (const HeroVariantDef* skin = road::FindVariant(id)) {
        picture = road::RewardTrackPicture(*skin);
        name = GameUtils::GetTranslation("MISC/TID_SKIN") + " " + GameUtils::GetTranslation(skin->m_NameTID);
      }
      break;
    case T::HARD_CURRENCY:
      if (track != nullptr) picture = track->GetRewardSlotImageHardCurrency(m_Amount);
      name = amount + " " + GameUtils::GetTranslation("MISC/TID_ELEMENTAL_CRYSTALS");
      break;
    case T::SOFT_CURRENCY:
      if (track != nullptr) picture = track->GetRewardSlotImageSoftCurrency(m_Amount);
      name = amount + " " + GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_RUNE_STONES");
      break;
    case T::CHEST:
      infoShown = true;
      if (const ChestDef* chest = road::FindChest(id)) {
        picture = chest->m_ImageRef;
        const std::string chestName = GameUtils::GetTranslation(chest->m_NameTID);
        name = prefix + chestName;
        ui::kit::SetText(m_TextChestContentsName, chestName);
        ui::kit::SetText(m_TextChestContentsDescription, GameUtils::GetChestLootText(*chest, false));
      }
      break;
    case T::HERO_FRAGMENTS:
      if (track != nullptr) picture = track->GetRewardSlotImageHeroOrbs();
      name = amount + " " + GameUtils::GetTranslation("HERO/TID_HERO_ORBS");
      break;
    case T::SKILL_COPY:
      infoShown = true;
      if (const SkillDef* skill = road::FindSkill(id)) {
        picture = skill->m_ImageRef;
        name = prefix + GameUtils::GetTranslation(skill->m_NameTID);
      }
      break;
    case T::AVATAR:
      if (const AvatarDef* avatar = road::FindAvatar(id)) {
        picture = avatar->m_ImageRef;
        name = GameUtils::GetTranslation("MAIN_MENU/TID_AVATAR") + " " + GameUtils::GetTranslation(avatar->m_NameTID);
      }
      break;
    case T::EMOTE:
      if (const EmoteDef* emote = road::FindEmote(id)) {
        picture = emote->m_ImageRef;
        name = GameUtils::GetTranslation(emote->m_NameTID);
      }
      break;
    case T::VANITY_ORBS:
      // The cosmetic-experience picture for the amount, as the reward panel
      // shows it: the reward names no skill whose picture could stand here.
      if (track != nullptr) picture = track->GetRewardSlotImageCosmeticXp(m_Amount);
      name = prefix + GameUtils::GetTranslation("POPUPS/TID_VANITY_ORBS");
      break;
    default:
      infoShown = true;
      break;
  }
  ShowPicture(image, picture);
  if (text != nullptr) text->SetText(name);
  if (!infoShown) ui::kit::SetShown(m_InfoImage, false);
}

}  // namespace menus
