/*
 * Runs one 3D power card: fills its texts, frame, gem and picture, then follows hover, selection
 * and the final pick. The Setup that takes a fight's power stores it, finds its definition and
 * passes on to the Setup that draws; SendChoice later hands the stored power to the choice phase.
 * Selecting a card deselects the others through m_OtherPowers, and m_IsSelected and
 * m_AnyCardIsSelected then govern how it answers hover.
 */
#include "fight/cards/power_card_3d_handler.h"

#include <string>
#include <utility>

#include "content/defs/power_def.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/keyword_button.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/char_power_selector.h"
#include "fight/cards/offered_power.h"
#include "fight/cards/power_journal.h"
#include "fight/links/card_screen_links.h"
#include "fight/links/phase_choice_links.h"
#include "fight/links/power_offer_links.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"

namespace fight {

// Finds the animator on first use and keeps it. The result is null when the object has none, so
// callers check it.
engine::Animator* PowerCard3DHandler::Animation() {
  if (m_CardAnimation.Get() == nullptr) m_CardAnimation = GetObject().Get<engine::Animator>();
  return m_CardAnimation.Get();
}

void PowerCard3DHandler::Setup(const Raid::Power& power, uint8_t slotId) {
  m_Power = power;
  m_PowerSlotId = slotId;
  m_PowerDef = fight::FindOfferedPowerDef(GetEngine(), power.m_PowerDefId.value_or(std::string()),
                                          "3d card " + std::to_string(slotId));
  // A power the content lacks takes the card out of the offer: it is switched off, and its texts
  // and flags stay as they were.
  if (m_PowerDef == nullptr) {
    GetObject().SetActive(false);
    return;
  }
  m_IsSelected = false;
  m_IsHovered = false;
  m_AnyCardIsSelected = false;
  // Selected shows the control pivot only while this is true, so a newly set up card keeps it
  // hidden at first.
  m_Interactable = false;
  Setup(*m_PowerDef, true, fight::PowerLevelOfMatch(ui::kit::Seated(m_Controller)), false);
}

// Leaves m_Power, m_PowerSlotId, m_IsHovered and m_Interactable alone, so a caller coming straight
// here keeps their earlier values.
void PowerCard3DHandler::Setup(const PowerDef& power, bool heroChoices, int level, bool noLoadingPicture) {
  m_PowerDef = &power;
  m_IsSelected = false;
  m_AnyCardIsSelected = false;
  const std::string name = GameUtils::GetTranslation(power.m_NameTID);
  const std::string levelDescription = power.GetDescription(level);
  const std::string shown = DescriptionTextBuilder::FormatPowerDescription(power, level, levelDescription);
  // The card carries a mobile and a desktop set of parts. One is hidden, and the texts, frame and
  // picture go just to the other.
  const bool mobile = GameUtils::IsMobile();
  ui::kit::SetShown(m_ContainerCanvasMobile, mobile);
  ui::kit::SetShown(m_FrameRendererMobile, mobile);
  ui::kit::SetShown(m_ContainerCanvasDesktop, !mobile);
  ui::kit::SetShown(m_FrameRenderer, !mobile);
  ui::kit::SetText(mobile ? m_TextPowerNameMobile : m_TextPowerName, name);
  ui::kit::SetText(mobile ? m_TextPowerDescriptionMobile : m_TextPowerDescription, shown);
  SetupKeywordButtons(power, levelDescription);
  const engine::TextureRef& frame = power.m_ModificationType == Raid::ModificationType::MECH     ? m_FrameMech
                                    : power.m_ModificationType == Raid::ModificationType::SPIRIT ? m_FrameSpirit
                                                                                                 : m_FrameBase;
  if (engine::Renderer* renderer = (mobile ? m_FrameRendererMobile : m_FrameRenderer).Get()) {
    renderer->GetMaterial()->SetTexture(kBaseMap, frame);
  }
  ui::kit::SetShown(m_ControlPivot, false);
  // Null asks SetImage for the power's own image; the loading texture is used only when both flags
  // are false.
  SetImage(&power, heroChoices || noLoadingPicture ? nullptr : m_LoadingTexture);
  // All four go off first, so a reused card cannot show two gems; a rarity outside the cases below
  // shows none.
  for (const engine::Ref<engine::Object>* gem : {&m_CommonGem, &m_RareGem, &m_EpicGem, &m_LegendaryGem}) {
    ui::kit::SetShown(*gem, false);
  }
  switch (power.m_Rarity) {
    case Raid::RarityType::COMMON:
      ui::kit::SetShown(m_CommonGem, true);
      break;
    case Raid::RarityType::RARE:
      ui::kit::SetShown(m_RareGem, true);
      break;
    case Raid::RarityType::EPIC:
      ui::kit::SetShown(m_EpicGem, true);
      break;
    case Raid::RarityType::LEGENDARY:
      ui::kit::SetShown(m_LegendaryGem, true);
      break;
    default:
      break;
  }
  if (heroChoices) {
    BindStageHeroes(ui::kit::Seated(m_Controller), m_ChoiceButtons,
                    [this](CharPowerSelector& portrait, Raid::CharacterPtr hero, bool greyed) {
                      portrait.Setup(*this, std::move(hero), greyed);
                    });
  }
  if (engine::Canvas* canvas = m_CanvasInteractable.Get()) canvas->SetCamera(GameUtils::GetUICamera());
  // Also brings back a card that an earlier set-up without a definition had switched off.
  GetObject().SetActive(true);
}

void PowerCard3DHandler::SetupKeywordButtons(const PowerDef& power, const std::string& levelDescription) {
  std::vector<KeywordButton*> buttons;
  for (const engine::Ref<engine::Component>& button : m_KeywordButtons) {
    // The references are typed as plain components, so empty ones and ones of another type drop
    // out at the cast.
    if (auto* keywordButton = dynamic_cast<KeywordButton*>(button.Get())) buttons.push_back(keywordButton);
  }
  if (buttons.empty()) return;
  DescriptionTextBuilder::SetupPowerKeywordButtons(power, levelDescription, buttons, m_ContainerKeywords.Get(), 1.25f);
}

// Equal names share one texture object: a second sprite on the same texture gets the entry made
// for the first, with the first one's size.
engine::TextureRef PowerCard3DHandler::TextureOf(const engine::SpritePtr& sprite) {
  const std::string name = sprite->texture.empty() ? sprite->name : sprite->texture;
  for (const engine::TextureRef& made : madeTextures_) {
    if (made->name == name) return made;
  }
  madeTextures_.push_back(
      std::make_shared<engine::Texture>(name, static_cast<int>(sprite->width), static_cast<int>(sprite->height)));
  return madeTextures_.back();
}

void PowerCard3DHandler::SetAll(const engine::Ref<engine::Renderer>& renderer, const engine::TextureRef& texture) {
  // The renderer draws one material: its own copy takes the picture.
  if (engine::Renderer* found = renderer.Get()) found->GetMaterial()->SetTexture(kBaseMap, texture);
}

// A null power means the card's current definition, and a null texture means the power's own
// image.
void PowerCard3DHandler::SetImage(const PowerDef* power, engine::TextureRef texture) {
  const PowerDef* shown = power != nullptr ? power : m_PowerDef;
  if (shown == nullptr) return;
  if (texture == nullptr) {
    // With no image to draw, the card is handed to the offer's delayed set-up and its material
    // keeps the picture it had.
    if (shown->m_Image == nullptr) {
      if (fight::PowerOfferLinks* items = ui::kit::Seated(m_PowerOffer)) {
        items->DelayItemCardSetup(*this, *shown);
      }
      return;
    }
    texture = TextureOf(shown->m_Image);
  }
  SetAll(GameUtils::IsMobile() ? m_RendererImageMobile : m_RendererImage, texture);
  // Reached only past the early returns, so a delayed card writes no line. Slot 2 gives "3d
  // card=2" at the start.
  fight::JournalPowers(GetEngine(), "3d card=" + std::to_string(m_PowerSlotId) + " " + kBaseMap + "=" +
                                        (texture != nullptr ? texture->name : std::string()));
}

void PowerCard3DHandler::Selected(bool selected) {
  engine::Animator* animator = Animation();
  m_IsSelected = selected;
  if (animator != nullptr) {
    animator->SetBool("Hover", selected);
    animator->SetBool("Click", selected);
  }
  ui::kit::SetShown(m_ControlPivot, selected && m_Interactable);
  // Set when deselecting too: the cards that lose out must know as well, since SetHoverState then
  // stops driving their Hover animation.
  m_AnyCardIsSelected = true;
  fight::PowerOfferLinks* items = ui::kit::Seated(m_PowerOffer);
  const bool mobile = GameUtils::IsMobile();
  if (selected) {
    ui::kit::SetShown(m_HoverHighlight, false);
    ui::kit::SetShown(m_SelectedHighlight, true);
    GameUtils::PlaySound(SoundId::BUTTON_1);
    // Must run before the offer's texts are set, because each deselected card turns the target
    // text off. With three cards, two switch it off and this one then switches it on. The false
    // branch calls no further card, which ends the recursion. The list must not hold this card, or
    // it would deselect itself.
    for (const engine::Ref<PowerCard3DHandler>& other : m_OtherPowers) {
      if (PowerCard3DHandler* card = other.Get()) card->Selected(false);
    }
    if (items != nullptr) {
      items->ShowChoosePowerTargetText(true);
      if (mobile) items->ShowChoosePowerText(false);
    }
    if (fight::CardScreenLinks* screen = ui::kit::Seated(m_CardScreen)) {
      screen->ShowHandClickingTarget(false, {});
    }
  } else {
    if (items != nullptr) {
      items->ShowChoosePowerTargetText(false);
      if (mobile) items->ShowChoosePowerText(true);
    }
    ui::kit::SetShown(m_HoverHighlight, true);
    ui::kit::SetShown(m_SelectedHighlight, false);
  }
  ui::kit::SetShown(m_PowerChoices, selected);
}

void PowerCard3DHandler::SetHoverState(bool hovered) {
  engine::Animator* animator = Animation();
  // Selection wins over hover: the selected look is put back, and neither the animator nor
  // m_IsHovered changes.
  if (m_IsSelected) {
    ui::kit::SetShown(m_HoverHighlight, false);
    ui::kit::SetShown(m_SelectedHighlight, true);
    ui::kit::SetShown(m_ControlPivot, true);
    return;
  }
  if (!m_AnyCardIsSelected && animator != nullptr) animator->SetBool("Hover", hovered);
  // The former state limits the sound to entry: from not hovered, calls with true, true, false,
  // true sound twice.
  const bool was = m_IsHovered;
  m_IsHovered = hovered;
  ui::kit::SetShown(m_HoverHighlight, true);
  ui::kit::SetShown(m_SelectedHighlight, false);
  ui::kit::SetShown(m_ControlPivot, false);
  if (!was && hovered) GameUtils::PlaySound(SoundId::BUTTON_HOVER_1);
}

void PowerCard3DHandler::SetChosenState(bool chosen) {
  // Raises one flag and leaves the other, so a reused card needs ResetChosenState; Setup does not
  // clear them.
  if (engine::Animator* animator = Animation()) animator->SetBool(chosen ? "Chosen" : "Discarded", true);
  ui::kit::SetShown(m_ControlPivot, false);
}

void PowerCard3DHandler::ResetChosenState() {
  if (engine::Animator* animator = Animation()) {
    animator->SetBool("Chosen", false);
    animator->SetBool("Discarded", false);
  }
}

void PowerCard3DHandler::SendChoice(Raid::CharacterPtr hero) {
  fight::JournalPowers(GetEngine(), "hero pick card=" + std::to_string(m_PowerSlotId) +
                                        " hero=" + (hero != nullptr ? hero->m_Id : std::string()) + " accepted");
  // m_Power is filled by the Setup that takes a fight's power; the one that takes a definition
  // never sets it.
  if (fight::PhaseChoiceLinks* choice = ui::kit::Seated(m_PhaseChoice)) choice->SendPowerChoice(m_Power, hero);
  fight::JournalPowers(
      GetEngine(), "choice sent power=" + (m_Power ? m_Power->m_PowerDefId.value_or(std::string()) : std::string()) +
                       " target=" + (hero != nullptr ? hero->m_Id : std::string()));
  ui::kit::SetShown(m_PowerChoices, false);
}

// Closes the hero portraits with the card, so they are not still open when it is enabled again.
void PowerCard3DHandler::OnDisabled() { ui::kit::SetShown(m_PowerChoices, false); }

}  // namespace fight
