/*
 * Draws the part of a card face that follows from the skill's definition, its element, its
 * cosmetic level and its rune, and handles the card's trail, its click and its release effect.
 * Both `SetupVisuals` overloads end in `FillVisuals` under a guard that reports content faults;
 * `CustomSet` fills the same widgets for a card without a skill. The visuals write a starting cost
 * and level that the gameplay set-up replaces, so they must run first. `RememberSkill` stores the
 * skill and stats that the gameplay half and `OpenSkillDetails` share.
 */
#include "fight/cards/skill_visuals_handler.h"

#include <cctype>

#include "content/defs/element_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/particle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_data.h"
#include "fight/cards/card_sprites.h"
#include "fight/cards/card_trails.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/skill_visuals_combat_value.h"
#include "fight/cards/skill_visuals_level.h"
#include "fight/links/card_screen_links.h"
#include "fight/links/tutorial_rules_links.h"
#include "sim/combat/skill.h"
#include "sim/records/asset_id.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

constexpr const char* kCard = "SkillVisualsHandler";
// The render layer named "UI".
constexpr int kUiRenderLayer = 5;
// Shader keyword on the name label's font material; `HideAllSkillVisuals` switches it off.
constexpr const char* kNameGlowKeyword = "GLOW_ON";

// Falls back to white when no palette is loaded, so a face can be drawn without one.
engine::Color32 PaletteColor(TolkColorId id) {
  const TolkColors* colors = GameUtils::GameData().GetTolkColors();
  return colors != nullptr ? colors->GetColor(id) : TolkColors::kWhite;
}

engine::Color32 SkillNameColor(bool mastered) {
  const TolkColors* colors = GameUtils::GameData().GetTolkColors();
  return colors != nullptr ? colors->GetMasteredSpellColor(mastered) : TolkColors::kWhite;
}

std::string UpperCase(std::string text) {
  // The cast to unsigned char is needed because `toupper` is undefined for negative values, which
  // a plain char may hold for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Registers two methods under fixed names for callers that refer to them by text. A renamed method
// has to keep its string, or those callers no longer find it.
SkillVisualsHandler::SkillVisualsHandler(const SkillVisualsServices& services) : SkillVisualsServices(services) {
  RegisterCall("OpenSkillDetails", &SkillVisualsHandler::OpenSkillDetails);
  RegisterCall("PlayReleaseAnimation", &SkillVisualsHandler::PlayReleaseAnimation);
}

// Takes everything from a live skill: its definition by id, its collectible data, its rune and its
// cosmetic level, which `ignoreCosmeticLevel` replaces with 0.
void SkillVisualsHandler::SetupVisuals(const Raid::Skill& skill, bool squarePicture, bool skipTrail,
                                       bool ignoreCosmeticLevel) {
  const std::string id = skill.m_SkillDefId.value_or(std::string());
  fight::GuardCardSetUp(kCard, id, [&] {
    const SkillDef& definition = fight::RequireSkillDef(id);
    const int cosmeticLevel = ignoreCosmeticLevel ? 0 : skill.m_CosmeticLevel;
    FillVisuals(definition, skill.m_CollectibleData.get(), squarePicture, cosmeticLevel,
                skill.m_RuneId.value_or(std::string()), skipTrail);
  });
}

// Works from a definition alone, for callers that have no live skill or pass its parts one by one.
// A null definition leaves the face untouched and reports nothing, while an unknown id in the
// other overload is an error.
void SkillVisualsHandler::SetupVisuals(const SkillDef* skill, const Raid::CollectibleData* collectible,
                                       bool squarePicture, int cosmeticLevel, const std::string& runeId,
                                       bool skipTrail) {
  if (skill == nullptr) return;
  fight::GuardCardSetUp(kCard, skill->m_Id,
                        [&] { FillVisuals(*skill, collectible, squarePicture, cosmeticLevel, runeId, skipTrail); });
}

// Writes widget by widget, and each is optional in the template. A fault midway leaves the earlier
// widgets filled and the later ones as they were, so the order decides what a broken card still
// shows.
void SkillVisualsHandler::FillVisuals(const SkillDef& skill, const Raid::CollectibleData* collectible,
                                      bool squarePicture, int cosmeticLevel, const std::string& runeId,
                                      bool skipTrail) {
  const ElementDef& element = fight::RequireElementDef(skill);
  // Having a rune is what makes a skill mastered; the name colour, the perk slot and the frame all
  // follow from this.
  const bool mastered = !runeId.empty();
  const bool square = squarePicture || m_UseSquareVersion;

  if (engine::Object* mark = m_CollectibleIcon.Get()) {
    if (collectible != nullptr) {
      if (engine::Label* number = m_TextCollectibleNumber.Get()) {
        std::string serial = "#";
        serial += std::to_string(collectible->m_Number);
        number->SetText(std::move(serial));
      }
    }
    mark->SetActive(collectible != nullptr);
  }

  if (engine::Label* name = m_SkillName.Get()) {
    name->SetText(GameUtils::GetTranslation(skill.m_NameTID));
    name->SetColor(SkillNameColor(mastered).ToColor());
  }
  // Looked up after the name's text and colour are written, so a fault here still leaves a card
  // that can be told by its name.
  const SkillVisuals& visuals = fight::RequireVisuals(element, cosmeticLevel);
  if (engine::Label* name = m_SkillName.Get()) {
    // Switching the gradient off also passes an empty one, so the colours of the previous element
    // do not linger on a reused face.
    name->SetGradient(visuals.m_NameGradient,
                      visuals.m_NameGradient ? element.m_GradientColor : engine::VertexGradient{});
  }

  ui::kit::SetShown(m_InnerVFX, false);

  if (PerkSlotHandler* slot = m_PerkSlot.Get()) {
    slot->GetObject().SetActive(mastered);
    if (mastered) {
      // Looked up only for a mastered skill on a template with a perk slot; elsewhere an unknown
      // rune id goes unnoticed.
      const RuneDef& rune = fight::RequireRuneDef(runeId);
      if (engine::Image* image = slot->m_ImageRune.Get()) {
        fight::SetCardSprite(*image, rune.m_RuneImage);
        image->SetColor(PaletteColor(rune.m_Color).ToColor());
      }
    }
  }

  if (engine::Image* mask = m_MaskVFX.Get()) {
    // Both must agree: the skill has a mask effect and the visuals of this cosmetic level allow
    // it.
    const bool shown = skill.m_HasMaskVFX && visuals.m_MaskVFX;
    mask->GetObject().SetActive(shown);
    if (shown) {
      fight::SetCardSprite(*mask, skill.m_MaskSprite);
      mask->SetColor(skill.m_MaskColor);
      mask->SetMaterial(fight::CardMaterial(GetEngine(), skill.m_MaskMaterial));
    }
  }

  if (!skipTrail && m_TrailContainer.Get() != nullptr) FillTrail(skill, cosmeticLevel);

  if (engine::Image* picture = m_SkillImage.Get()) {
    if (square) {
      fight::SetCardSprite(*picture, skill.m_SquaredImage);
    } else {
      picture->SetSprite(skill.m_Image);
    }
  }

  if (engine::Image* instant = m_InstantImage.Get()) instant->SetEnabled(skill.m_Instant);

  if (engine::Label* cost = m_TextManaCost.Get()) {
    // The definition's cost in white is the starting value; `ShowCurrentManaCost` replaces it once
    // the fight gives a current cost.
    cost->SetText(skill.m_IsPassive ? std::string() : std::to_string(skill.m_ManaCost));
    cost->SetColor(engine::Color::White());
  }

  if (engine::Image* frame = m_SkillFrame.Get()) {
    std::string address;
    if (square) {
      // Ultimate wins over mastered in both shapes. Square cards take the element's timeline
      // frames, which ignore the cosmetic level, while full cards take the frames of that level.
      address = skill.m_IsUltimate ? element.m_TimelineFrameUltimate
                : mastered         ? element.m_TimelineFrameMastered
                                   : element.m_TimelineFrame;
    } else {
      address = skill.m_IsUltimate ? visuals.m_FrameUltimate : mastered ? visuals.m_FrameMastered : visuals.m_Frame;
    }
    fight::SetCardSprite(*frame, address);
    // An ultimate's frame is shown in its own colours, but the keywords frame below is tinted with
    // the element's colour in either case.
    frame->SetColor(skill.m_IsUltimate ? engine::Color::White() : element.m_FrameColor);
    if (engine::Image* keywordsFrame = m_ImageKeywordsFrame.Get()) keywordsFrame->SetColor(element.m_FrameColor);
  }

  // An ultimate still has its cost written above, but the gem and the number stay hidden.
  const bool paysMana = !skill.m_IsPassive && !skill.m_IsUltimate;
  ui::kit::SetShown(m_ManaImage, paysMana);
  ui::kit::SetShown(m_TextManaCost, paysMana);
  ui::kit::SetShown(m_ManaGlow, !visuals.m_ManaGlow.empty());

  if (SkillVisualsLevel* level = m_ContainerLevel.Get()) {
    if (!skill.m_IsPassive && skill.m_OwnedByHero) {
      const RarityDef& rarity = fight::RequireRarityDef(skill);
      // Shows the rarity's initial level without extras, since a definition has no level of its
      // own. The gameplay half later puts in the skill's real level.
      level->Setup(rarity, rarity.m_InitialLevel, 0);
    } else {
      level->Show(false);
    }
  }
}

// Replaces the current trail. The template comes from the visuals' address; if that is empty, a
// gameplay card in the gameplay scene borrows the screen's default trail, and any other card gets
// none.
void SkillVisualsHandler::FillTrail(const SkillDef& skill, int cosmeticLevel) {
  // Happens before the lookups, so if one of them fails the card has no trail instead of the
  // previous skill's.
  DestroyTrail();
  const ElementDef& element = fight::RequireElementDef(skill);
  // An ultimate ignores the cosmetic level and uses the element's fixed visual index for
  // ultimates.
  const SkillVisuals& visuals = fight::RequireVisuals(
      element, skill.m_IsUltimate ? static_cast<int>(ElementDef::kUltimateVisualIndex) : cosmeticLevel);
  const std::string& address = m_GameplayTrail ? visuals.m_TrailVFX_Gameplay : visuals.m_TrailVFX_Collection;
  engine::Engine& engine = GetEngine();
  const engine::Object* source = nullptr;
  if (!address.empty()) {
    source = fight::CardTrailTemplate(engine, address);
    if (source == nullptr) throw fight::CardDataError("no trail effect '" + address + "'");
  } else if (m_GameplayTrail && GameUtils::IsGameplaySceneLoaded()) {
    const fight::CardScreenLinks* screen = ui::kit::Seated(m_CardScreen);
    source = screen != nullptr ? screen->DefaultTrail() : nullptr;
  }
  if (source == nullptr) return;
  engine::Object& trail = engine.Instantiate(*source, m_TrailContainer.Get());
  trail.SetLayer(kUiRenderLayer);
  // Kept so that `DestroyTrail` can remove this instance; losing it would leave the trail under
  // the container while a new one is added.
  trailInstance_ = &trail;
}

// Can be called at any time, also twice in a row or when there is no trail.
void SkillVisualsHandler::DestroyTrail() {
  if (engine::Object* trail = trailInstance_.Get()) engine::Destroy(*trail);
  trailInstance_.Reset();
}

// Fills the face as a pseudo-card that has a label, a picture and an element but no skill. The
// label goes into the description in capitals, the name is emptied, and all parts that need a
// skill are hidden.
void SkillVisualsHandler::CustomSet(const std::string& label, const engine::SpritePtr& picture, Raid::Element element,
                                    int cosmeticLevel, int manaCost, bool instant, bool /*unused*/) {
  fight::GuardCardSetUp(kCard, label, [&] {
    engine::Image* mana = m_ManaImage.Get();
    engine::Label* cost = m_TextManaCost.Get();
    engine::Image* frame = m_SkillFrame.Get();
    engine::Image* image = m_SkillImage.Get();
    engine::Label* description = m_SkillDescription.Get();
    engine::Image* instantMark = m_InstantImage.Get();
    engine::Object* collectible = m_CollectibleIcon.Get();
    // Checks all the needed widgets before writing to any, so an unsuitable template is reported
    // without being partly changed.
    if (mana == nullptr || cost == nullptr || frame == nullptr || image == nullptr || description == nullptr ||
        instantMark == nullptr || collectible == nullptr) {
      throw fight::CardDataError(
          "a pseudo-card needs the mana gem and cost, frame, picture, description, "
          "instant mark and collectible mark in its template");
    }
    // A cost of -1 means no cost and hides the gem; 0 is a real cost and is shown as "0".
    mana->GetObject().SetActive(manaCost != -1);
    cost->SetText(manaCost == -1 ? std::string() : std::to_string(manaCost));
    const ElementDef* elementDef = GameUtils::GameData().GetElementDef(element);
    if (elementDef == nullptr) {
      throw fight::CardDataError("no element definition of element " + std::to_string(static_cast<int>(element)));
    }
    fight::SetCardSprite(*frame, fight::RequireVisuals(*elementDef, cosmeticLevel).m_Frame);
    frame->SetColor(elementDef->m_FrameColor);
    image->SetSprite(picture);
    description->SetText(UpperCase(label));
    ForgetSkill();
    instantMark->SetEnabled(instant);
    collectible->SetActive(false);
    ui::kit::SetShown(m_CombatValue, false);
    ui::kit::SetShown(m_SecondCombatValue, false);
    ui::kit::SetShown(m_ContainerTooltips, false);
    ui::kit::SetShown(m_ContainerKeywords, false);
    if (engine::Label* name = m_SkillName.Get()) name->SetText(std::string());
    HideAllSkillVisuals();
  });
}

// Clears what only a skill can fill, including effects left by an earlier one: the name's gradient
// and glow, both effect layers, the trail, the level and the perk slot.
void SkillVisualsHandler::HideAllSkillVisuals() {
  if (engine::Label* name = m_SkillName.Get()) {
    name->SetGradient(false);
    name->FontMaterial().DisableKeyword(kNameGlowKeyword);
  }
  ui::kit::SetShown(m_InnerVFX, false);
  ui::kit::SetShown(m_MaskVFX, false);
  if (m_TrailContainer.Get() != nullptr) DestroyTrail();
  if (SkillVisualsLevel* level = m_ContainerLevel.Get()) level->Show(false);
  ui::kit::SetShown(m_PerkSlot, false);
}

void SkillVisualsHandler::HideCombatValues() {
  // Without this, `DrawHandCard` could take the face for already drawn, skip the badges and leave
  // this one hidden.
  drawnGameplay_.Forget();
  ui::kit::SetShown(m_CombatValue, false);
}

// Puts the grey material on the listed images, or a null material when switched off.
void SkillVisualsHandler::Desaturate(bool on) {
  const std::shared_ptr<engine::Material> grey = on ? GameUtils::GetDesaturateMaterial() : nullptr;
  for (const engine::Ref<engine::Image>& image : m_ImagesToDesaturate) {
    if (engine::Image* i = image.Get()) i->SetMaterial(grey);
  }
}

// Opens the details popup for the remembered skill. The tutorial is asked only during a fight, and
// without tutorial rules the click is allowed.
void SkillVisualsHandler::OpenSkillDetails() {
  if (!m_ClickToOpenDetails || !GameUtils::CanProcessInput()) return;
  // A face that only had its visuals set up remembers no skill or stats, so a click on it does
  // nothing.
  if (skill_ == nullptr || !baseStats_.has_value() || !statChanges_.has_value()) return;
  const bool inFight = GameUtils::IsGameplaySceneLoaded();
  const fight::TutorialRulesLinks* rules = inFight ? ui::kit::Seated(m_TutorialRules) : nullptr;
  const bool allowed =
      rules == nullptr || rules->IsTutorialActionLegal(TutorialData::RoundActions::ActionType::CLICK_SKILL,
                                                       skill_->m_SkillDefId.value_or(std::string()), {});
  if (allowed) {
    if (ui::PopupsManager* popups = ui::kit::Seated(m_Popups)) {
      popups->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *skill_, *baseStats_, *statChanges_, nullptr,
                                          false, false, skill_->m_IsUltimate);
    }
  }
  // Reached even when the tutorial refused the click: in a fight the shown summary tab is lowered
  // either way.
  if (!inFight) return;
  if (fight::CardScreenLinks* screen = ui::kit::Seated(m_CardScreen)) screen->LowerShownSummaryTab();
}

// Plays the screen's release effect at this card's position. The effect belongs to the screen and
// not to the card, so it has to be moved here each time.
void SkillVisualsHandler::PlayReleaseAnimation() {
  const fight::CardScreenLinks* screen = ui::kit::Seated(m_CardScreen);
  engine::ParticleSystem* release = screen != nullptr ? screen->ReleaseSpellEffect() : nullptr;
  if (release == nullptr) return;
  // Stopped before it is moved, so a run still going for another card ends there and the effect
  // starts again at this one.
  release->Stop();
  release->GetObject().GetTransform().SetPosition(GetObject().GetTransform().Position());
  release->Play();
}

// Sets all three together, so once `skill_` is set the stats can be relied on too. Callers run it
// before any widget is filled, so the skill stays remembered even if the set-up stops early.
void SkillVisualsHandler::RememberSkill(const Raid::SkillPtr& skill, const Raid::CharacterStats& baseStats,
                                        const Raid::CharacterStats& statChanges) {
  skill_ = skill;
  baseStats_ = baseStats;
  statChanges_ = statChanges;
}

}  // namespace fight
