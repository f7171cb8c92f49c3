/*
 * Fills one reward's view from a reward record, a tier and a slot index. Setup stores all three,
 * then runs SetInfo for the picture and name, SetStatus for the claim status and SetStautsVisuals
 * for the marks that show it. The stored tier, reward and index are the shared state: later
 * refreshes go through UpdateStatus, which recomputes the status from them and from the player's
 * current pass state without touching the picture or name.
 */
#include "menus/battle_pass/battlepass_reward_visuals.h"

#include <stdexcept>

#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/number_text.h"
#include "core/text/translation.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/battle_pass/popup_battlepass_handler.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace menus {

namespace {

// The definition's picture: the loaded one, else one named by its address
// at the image's size.
engine::SpritePtr PictureOf(const Def& def, const engine::Image& image) {
  // An already loaded sprite wins, so the address is used only when there is none. With neither,
  // the result is null and callers pass that null on to SetSprite.
  if (def.m_Image) return def.m_Image;
  if (def.m_ImageRef.empty()) return nullptr;
  const engine::RectNode* rect = image.GetObject().Get<engine::RectNode>();
  const engine::Vec2 size = rect != nullptr ? rect->SizeDelta() : engine::Vec2{};
  return engine::Sprite::Make(def.m_ImageRef, size.x, size.y);
}

// The getter is a pointer to member, so avatars and emotes share this one wrapper. It returns a
// reference and reports failure by throwing; the catch turns that into null so that a bad id
// leaves the template's picture in place instead of stopping the whole set-up. The result points
// at the object the getter returned, not at a copy.
template <class D>
const D* Lookup(const D& (GameDataLookup::*get)(const std::string&) const, const std::string& id) {
  try {
    return &(GameUtils::GameData().*get)(id);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Only amounts of 2 and more are spelled out: 3 gives "x3 " with its trailing space, ready to
// stand before a name, while 1, 0 and negative amounts give an empty string.
std::string AmountPrefix(int32_t amount) {
  if (amount < 2) return {};
  std::string prefix = "x";
  prefix.append(std::to_string(amount));
  prefix.push_back(' ');
  return prefix;
}

}  // namespace

// The order matters: GetTierText reads m_RewardTier, SetStatus reads the tier and m_SlotIndex, and
// SetStautsVisuals reads the status that SetStatus has just stored.
void BattlepassRewardVisuals::Setup(const Model::QXBattlePassReward& reward, Raid::BattlePassTier tier, int32_t index) {
  m_RewardTier = tier;
  m_ShownReward = reward;
  ui::kit::SetText(m_TierText, GetTierText());
  m_SlotIndex = index;
  SetInfo();
  SetStatus();
  SetStautsVisuals();
}

std::string BattlepassRewardVisuals::GetTierText() const {
  switch (m_RewardTier) {
    case Raid::BattlePassTier::VIP:
      return GameUtils::GetTranslation("POPUPS/TID_VIP");
    case Raid::BattlePassTier::PREMIUM:
      return GameUtils::GetTranslation("POPUPS/TID_PREMIUM");
    // FREE lands here, as does any value other than VIP and PREMIUM.
    default:
      return GameUtils::GetTranslation("MISC/TID_FREE");
  }
}

void BattlepassRewardVisuals::SetInfo() {
  const Model::QXBattlePassReward& reward = m_ShownReward;
  // An absent id becomes an empty string. For skins and chests the raw id also serves as the
  // displayed name when no definition is found.
  const std::string id = reward.m_Id.value_or("");
  engine::Image* image = m_RewardImage.Get();
  const PopupBattlepassHandler* screen = m_Screen.Get();
  switch (reward.m_Type) {
    case Raid::ItemType::ASPECT: {
      const HeroVariantDef* skin = Model::FindHeroVariantDef(reward.m_Id);
      // A skin has two possible looks: a dedicated track picture, loaded or given by address, or
      // the hero picture inside its frame. An unknown skin counts as having no track picture.
      const bool trackPicture = skin != nullptr && (skin->m_RewardTrackSprite || !skin->m_RewardTrackSpriteRef.empty());
      if (image != nullptr) {
        // The reward image and the hero image with its frame are switched in opposition, so a skin
        // never shows both looks at once.
        image->SetEnabled(trackPicture);
        if (trackPicture) {
          image->SetSprite(skin->m_RewardTrackSprite
                               ? skin->m_RewardTrackSprite
                               : engine::Sprite::Make(skin->m_RewardTrackSpriteRef, 160.0f, 160.0f));
        }
      }
      // With an unknown skin the hero image is still enabled below, but it keeps the sprite it
      // already had.
      if (engine::Image* hero = m_HeroImage.Get(); hero != nullptr && skin != nullptr && !trackPicture) {
        hero->SetSprite(PictureOf(*skin, *hero));
      }
      ui::kit::SetEnabled(m_HeroImage, !trackPicture);
      ui::kit::SetEnabled(m_HeroFrameImage, !trackPicture);
      const std::string name = skin != nullptr ? GameUtils::GetTranslation(skin->m_NameTID) : id;
      // An amount of 2 reads as "x2 ", the translated word for skin, a space and the name; an
      // amount of 1 starts directly with the word for skin.
      ui::kit::SetText(m_RewardNameText,
                       AmountPrefix(reward.m_Amount) + GameUtils::GetTranslation("MISC/TID_SKIN") + " " + name);
      return;
    }
    case Raid::ItemType::HARD_CURRENCY:
    case Raid::ItemType::SOFT_CURRENCY:
      // The currency pictures belong to the screen, which picks one by amount. Without a screen
      // the image stays as it is, but the amount is still written below.
      if (screen != nullptr && image != nullptr) {
        image->SetSprite(reward.m_Type == Raid::ItemType::HARD_CURRENCY
                             ? screen->GetRewardSlotImageHardCurrency(reward.m_Amount)
                             : screen->GetRewardSlotImageSoftCurrency(reward.m_Amount));
      }
      ui::kit::SetText(m_RewardNameText, GameUtils::FormatNumber("N0", static_cast<std::int64_t>(reward.m_Amount)));
      return;
    case Raid::ItemType::CHEST: {
      const ChestDef* chest = Model::FindChestDef(reward.m_Id);
      // An unknown chest keeps the current picture and shows its id as the name.
      if (image != nullptr && chest != nullptr) image->SetSprite(PictureOf(*chest, *image));
      const std::string name = chest != nullptr ? GameUtils::GetTranslation(chest->m_NameTID) : id;
      ui::kit::SetText(m_RewardNameText, AmountPrefix(reward.m_Amount) + name);
      return;
    }
    case Raid::ItemType::HERO_FRAGMENTS:
      if (screen != nullptr) ui::kit::SetSprite(m_RewardImage, screen->m_HeroOrbsImage);
      ui::kit::SetText(m_RewardNameText, GameUtils::FormatNumber("N0", static_cast<std::int64_t>(reward.m_Amount)));
      return;
    case Raid::ItemType::SKILL_COPY:
      // The template's picture and name stay.
      return;
    case Raid::ItemType::AVATAR: {
      // Avatars and emotes show a general label instead of their own name, so a failed lookup
      // affects only the picture.
      const AvatarDef* avatar = Lookup(&GameDataLookup::GetAvatarById, id);
      if (image != nullptr && avatar != nullptr) image->SetSprite(PictureOf(*avatar, *image));
      if (image != nullptr) image->GetObject().GetTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
      ui::kit::SetText(m_RewardNameText, GameUtils::GetTranslation("MAIN_MENU/TID_AVATAR"));
      return;
    }
    case Raid::ItemType::EMOTE: {
      const EmoteDef* emote = Lookup(&GameDataLookup::GetEmoteById, id);
      if (image != nullptr && emote != nullptr) image->SetSprite(PictureOf(*emote, *image));
      ui::kit::SetText(m_RewardNameText, GameUtils::GetTranslation("MAIN_MENU/TID_EMOTE"));
      return;
    }
    default:
      // A kind with no case above clears both picture and text, so nothing from an earlier reward
      // remains.
      ui::kit::SetSprite(m_RewardImage, nullptr);
      ui::kit::SetText(m_RewardNameText, "");
      return;
  }
}

// Pass and player state are fetched again on every call, so a refresh after a claim sees the new
// state. The tier goes to RewardClaimStatus as its integer value, which ties the numbering of
// BattlePassTier to that function's rails.
void BattlepassRewardVisuals::SetStatus() {
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const Model::QXBattlePassState* state = player != nullptr ? player->GetCurrentBattlePassState() : nullptr;
  // Without a pass or a state nothing can be claimed: the rail is closed.
  m_ClaimStatus = pass != nullptr && state != nullptr
                      ? RewardClaimStatus(*pass, *state, static_cast<int32_t>(m_RewardTier), m_SlotIndex)
                      : ClaimStatus::LOCKED;
}

void BattlepassRewardVisuals::SetStautsVisuals() {
  const ClaimStatus status = m_ClaimStatus;
  // At most one of these four objects is shown, because each is tied to a different status. BASE
  // shows none of them.
  ui::kit::SetShown(m_LockedImage, status == ClaimStatus::LOCKED);
  ui::kit::SetShown(m_ClaimedImage, status == ClaimStatus::CLAIMED);
  ui::kit::SetShown(m_MainGlow, status == ClaimStatus::MAIN_CLAIMABLE);
  ui::kit::SetShown(m_SecondaryGlow, status == ClaimStatus::SECONDARY_CLAIMABLE);
  if (engine::Image* frame = m_FrameImage.Get()) {
    engine::Color colour = frame->GetColor();
    // Only the alpha changes; the frame keeps its own colour. The 1.0 branch is needed to undo the
    // fading when the object later shows an unclaimed reward.
    colour.a = status == ClaimStatus::CLAIMED ? 0.5f : 1.0f;
    frame->SetColor(colour);
  }
  if (ui::UIAnimationHandler* attention = m_ItemAnimator.Get()) {
    if (status == ClaimStatus::MAIN_CLAIMABLE) {
      // Repeated refreshes must not restart a running animation, hence the check before playing.
      if (!attention->IsPlayingSequence()) attention->PlaySequence();
    } else {
      attention->StopSequence();
    }
  }
}

void BattlepassRewardVisuals::UpdateStatus() {
  SetStatus();
  SetStautsVisuals();
}

// The two places are local to the parent and differ by 80 in x and 70 in y, so the rewards of a
// double slot sit diagonally.
void BattlepassRewardVisuals::SetToMainPosition() { GetObject().GetTransform().SetLocalPosition(kMainPosition); }

void BattlepassRewardVisuals::SetToSecondaryPosition() {
  GetObject().GetTransform().SetLocalPosition(kSecondaryPosition);
}

// The tier label, frame and glows are left alone. A later UpdateStatus can show the locked or
// claimed mark again, whereas the picture and name stay hidden.
void BattlepassRewardVisuals::HideInfo() {
  ui::kit::SetShown(m_ClaimedImage, false);
  ui::kit::SetShown(m_LockedImage, false);
  ui::kit::SetShown(m_RewardImage, false);
  ui::kit::SetShown(m_RewardNameText, false);
}

void BattlepassRewardVisuals::PlayClaimVFX() {
  engine::Object* effect = m_ClaimVFX.Get();
  if (effect == nullptr) return;
  // Restarted: an effect still playing starts again.
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace menus
