/*
 * Draws a reward into a slot: it looks up the general picture and caption for the item, then lets
 * the item type replace either before both are shown. The track handler supplies the pictures for
 * currencies and orbs. The slot's amount and handler must be set before drawing, since both feed
 * that choice.
 */
#include "menus/progression/road/reward_track_slot.h"

#include "content/defs/chest_def.h"
#include "content/game_utils/loot_texts.h"
#include "content/lookup/game_data_lookup.h"
#include "content/lookup/reward_look.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/progression/picture.h"
#include "menus/progression/road/popup_rewards_track_handler.h"
#include "menus/progression/road/road_content.h"
#include "ui/kit/controls.h"

namespace menus {

// The co_await also makes this body a coroutine, which the returned Task relies on.
engine::Task RewardTrackSlot::ClaimTask() { co_await engine::NextFrame(); }

void RewardTrackSlot::SetRewardVisuals(engine::Image* image, engine::Label* text, const std::string& id,
                                       Raid::ItemType type) {
  using T = Raid::ItemType;
  ui::kit::SetShown(m_ContainerChestContents, false);
  PopupRewardsTrackHandler* track = m_TrackHandler.Get();
  const RewardLook look = RewardLook::Of(type, id, m_Amount);
  // A missing definition is reported but does not stop the drawing, which goes on with whatever
  // the look holds.
  if (look.missing) road::ReportMissingDefinition(id);
  std::string picture = look.picture;
  std::string name = look.Caption();
  // The info mark is only ever hidden here, never turned on, so a slot reused for a chest would
  // not get it back.
  bool infoShown = false;
  switch (type) {
    case T::ASPECT:
      if (!id.empty() && !look.missing) name = GameUtils::GetTranslation("MISC/TID_SKIN") + " " + look.name;
      break;
    case T::HARD_CURRENCY:
      // Without a track handler the general picture from the look stays in place; the same holds
      // for the other types that ask the track.
      if (track != nullptr) picture = track->GetRewardSlotImageHardCurrency(m_Amount);
      break;
    case T::SOFT_CURRENCY:
      if (track != nullptr) picture = track->GetRewardSlotImageSoftCurrency(m_Amount);
      break;
    case T::CHEST:
      infoShown = true;
      // The contents texts are filled only when the chest is found, and their container stays
      // hidden, as set above.
      if (const ChestDef* chest = GameUtils::GameData().FindChestById(id)) {
        ui::kit::SetText(m_TextChestContentsName, look.name);
        ui::kit::SetText(m_TextChestContentsDescription, GameUtils::GetChestLootText(*chest, false));
      }
      break;
    case T::HERO_FRAGMENTS:
      if (track != nullptr) picture = track->GetRewardSlotImageHeroOrbs();
      break;
    case T::SKILL_COPY:
      infoShown = true;
      break;
    case T::VANITY_ORBS:
      // The cosmetic-experience picture for the amount, as the reward panel
      // shows it: the reward names no skill whose picture could stand here.
      if (track != nullptr) picture = track->GetRewardSlotImageCosmeticXp(m_Amount);
      break;
    case T::AVATAR:
    case T::EMOTE:
      break;
    // Unlisted types keep their info mark along with the general picture and caption.
    default:
      infoShown = true;
      break;
  }
  ShowPicture(image, picture);
  if (text != nullptr) text->SetText(name);
  if (!infoShown) ui::kit::SetShown(m_InfoImage, false);
}

}  // namespace menus
