/*
 * Sets up the large card, either from a skill or from plain values, inside `GuardCardSetUp`, so a
 * content fault ends as a log line. For a skill, the inherited face is filled first, then the
 * banner, level, cost and description, then the keyword column, and the gameplay values last. The
 * card is reused from skill to skill, so each pass has to undo what an earlier passive skill,
 * custom card or reset left hidden or empty. The skill on show is the card's own copy, `shown_`,
 * and the effect cards stay pooled between skills.
 */
#include "fight/cards/card_handler.h"

#include <set>

#include "content/defs/element_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/card_data.h"
#include "fight/cards/card_sprites.h"
#include "fight/cards/effect_card_handler.h"
#include "fight/cards/mana_cost_text.h"
#include "fight/cards/skill_visuals_combat_value.h"
#include "fight/cards/skill_visuals_level.h"
#include "sim/combat/skill.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

constexpr const char* kCard = "CardHandler";

// The keyworded description the builders take, from the tooltip's copy.
KeywordedDescription Keyworded(const ui::SkillDescription& description) {
  // Each configuration is copied into a shared pointer of its own, so the result does not depend
  // on the lifetime of `description`. Tags and order are kept.
  KeywordedDescription keyworded;
  keyworded.first = description.first;
  keyworded.second.reserve(description.second.size());
  for (const auto& [tag, configuration] : description.second) {
    keyworded.second.emplace_back(tag, std::make_shared<const KeywordConfigurationClass>(configuration));
  }
  return keyworded;
}

}  // namespace

void CardHandler::SetAndPrompt(const Raid::Skill& skill, const ui::SkillDescription& description,
                               const Raid::CharacterStats& baseStats, const Raid::CharacterStats& statChanges,
                               int manaCost, bool /*tooltip*/, bool /*blockCard*/, bool playable, bool skipTrail) {
  // A skill without a definition id is looked up as an empty string. Capturing by reference is
  // fine because the lambda runs before this call returns.
  fight::GuardCardSetUp(kCard, skill.m_SkillDefId.value_or(std::string()),
                        [&] { Prompt(skill, description, baseStats, statChanges, manaCost, playable, skipTrail); });
}

void CardHandler::Prompt(const Raid::Skill& skill, const ui::SkillDescription& description,
                         const Raid::CharacterStats& baseStats, const Raid::CharacterStats& statChanges, int manaCost,
                         bool playable, bool skipTrail) {
  // Looked up before anything is written, so an unknown id leaves the card showing what it showed
  // before.
  const SkillDef& definition = fight::RequireSkillDef(skill.m_SkillDefId.value_or(std::string()));
  FillVisuals(definition, skill.m_CollectibleData.get(), false, skill.m_CosmeticLevel,
              skill.m_RuneId.value_or(std::string()), skipTrail);
  // The face lets go of the last skill first, so the copy is refilled in
  // place rather than made anew.
  ForgetSkill();
  skill.CopyInto(shown_);
  RememberSkill(shown_, baseStats, statChanges);
  // The last skill may have been passive or ultimate, or a custom card may have had mana -1; each
  // of these hides the gem. The branch below hides it again where needed.
  ui::kit::SetShown(m_ManaImage, true);

  const RarityDef& rarity = fight::RequireRarityDef(definition);
  if (engine::Image* banner = m_LevelBanner.Get()) {
    banner->SetEnabled(definition.m_OwnedByHero);
    fight::SetCardSprite(*banner, rarity.m_SkillSlotMarker);
  }
  if (engine::Label* level = m_Level.Get()) {
    level->SetText(definition.m_OwnedByHero ? std::to_string(skill.m_Level) : std::string());
    level->SetColor(rarity.m_UICosmeticsData.m_TextsColor);
  }
  ui::kit::SetShown(m_PlayableGlow, playable);

  // A custom description comes from the definition and ignores the `description` argument, which
  // still decides the keyword cards below. The builder is given clones of both sets of stats.
  const std::string text =
      definition.m_HasCustomDescription
          ? DescriptionTextBuilder::PassThroughText(definition.m_SkillDescriptionWithIds)
          : DescriptionTextBuilder::FormatSkillDescription(Keyworded(description), &skill, baseStats.Clone(),
                                                           statChanges.Clone(), true, false);

  // Has to come after the banner and level were filled above, since it switches off what those
  // lines switched on.
  if (skill.m_IsPassive || skill.m_IsUltimate) {
    ui::kit::SetShown(m_ManaImage, false);
    if (SkillVisualsLevel* badge = m_ContainerLevel.Get()) badge->Show(false);
    ui::kit::SetEnabled(m_LevelBanner, false);
    ui::kit::SetEnabled(m_InstantImage, false);
    ui::kit::SetText(m_Level, std::string());
  } else {
    // Without a result the label keeps its text and colour. For the skill_0010 of the tests, 3
    // comes out green, 4 white and 5 red.
    if (const std::optional<fight::ManaCostText> cost = fight::CurrentManaCostText(manaCost, skill.m_ManaCost)) {
      if (engine::Label* label = m_TextManaCost.Get()) {
        label->SetText(cost->text);
        label->SetColor(cost->color);
      }
    }
    // `ResetTool` leaves the gem with zero alpha, so without this line a card reused after a reset
    // would show its cost on an invisible gem.
    if (engine::Image* gem = m_ManaImage.Get()) gem->SetColor(engine::Color::White());
    ui::kit::SetEnabled(m_InstantImage, skill.m_Instant);
  }
  ui::kit::SetText(m_Description, text);
  // Passes the card's copy, so the skill pointer that the effect cards get does not point at the
  // caller's skill.
  LayOutKeywordPrompts(*shown_, description);
  // A passive skill has no current cost to pass on; an ultimate still hands over `manaCost`.
  FillGameplay(definition, skill.m_IsPassive ? fight::kNoCurrentCost : manaCost);
}

void CardHandler::HideEffectCards() {
  for (const engine::Ref<EffectCardHandler>& card : m_EffectCards) ui::kit::SetShown(card, false);
}

// Gives each distinct keyword to explain the next slot, reusing pooled cards before making new
// ones. With three pooled, the keywords freeze, stun, curse, stun, taunt, silence skip the second
// stun, reuse slots 0 to 2 and make slots 3 and 4.
void CardHandler::LayOutKeywordPrompts(const Raid::Skill& skill, const ui::SkillDescription& description) {
  // Hiding all of them first takes care of the surplus: a pool of five and two keywords leave
  // slots 2 to 4 hidden.
  HideEffectCards();
  std::size_t count = m_EffectCards.size();
  std::size_t slot = 0;
  std::set<std::string, std::less<>> shown;
  for (const auto& [tag, keyword] : description.second) {
    // The flag is tested before the insert, so a keyword that is not to be explained never enters
    // `shown` and cannot make the column appear.
    if (!keyword.m_ShowAsTooltip || !shown.insert(keyword.m_Identifier).second) continue;
    if (slot < count) {
      // A pooled card that was destroyed leaves its keyword without a card.
      if (EffectCardHandler* card = m_EffectCards[slot].Get()) {
        card->GetObject().SetActive(true);
        card->SetUp(tag, keyword, &skill);
      }
    } else if (const engine::Object* prefab = m_EffectCardPrefab.Get()) {
      engine::RectNode* parent = m_EffectCardsParent.Get();
      engine::Object& made = GetEngine().Instantiate(*prefab, parent != nullptr ? &parent->GetObject() : nullptr);
      EffectCardHandler* card = made.GetInChildren<EffectCardHandler>(true);
      // Stored even when the template has no `EffectCardHandler`, so that `count` and the pool's
      // size stay equal and later keywords keep their slots.
      m_EffectCards.emplace_back(card);
      ++count;
      if (card != nullptr) {
        card->GetObject().SetActive(true);
        card->SetUp(tag, keyword, &skill);
      }
    } else {
      GameUtils::GameLog::LogError(std::string(kCard) + ": no effect card template for the keyword '" +
                                   keyword.m_Identifier + "'");
      ++count;
      // The empty entry uses up the slot, so a later skill reaching it finds no card and logs no
      // second line.
      m_EffectCards.emplace_back();
    }
    ++slot;
  }
  if (engine::RectNode* column = m_ControlPivot.Get()) {
    // The effect cards are set up even when the column stays hidden.
    column->GetObject().SetActive(!m_HideTooltips && !shown.empty());
  }
}

void CardHandler::ResetTool() {
  if (engine::Image* banner = m_LevelBanner.Get()) banner->SetSprite(nullptr);
  if (engine::Image* picture = m_SkillImage.Get()) picture->SetSprite(nullptr);
  ui::kit::SetText(m_SkillName, std::string());
  ui::kit::SetText(m_Description, std::string());
  ui::kit::SetText(m_TextManaCost, std::string());
  // The gem is made transparent, not inactive; `Prompt` sets it back to white for a skill that is
  // neither passive nor ultimate.
  if (engine::Image* gem = m_ManaImage.Get()) gem->SetColor(engine::Color::White().WithAlpha(0.0f));
}

void CardHandler::CustomSet(const std::string& name, const std::string& description, const engine::SpritePtr& picture,
                            Raid::Element element, int cosmeticLevel, int manaCost, bool instant, bool /*unused*/) {
  // There is no skill id here, so the error line carries the card's name in its place.
  fight::GuardCardSetUp(kCard, name, [&] {
    ui::kit::SetShown(m_ManaImage, manaCost != -1);
    // Written for -1 as well: the gem is hidden then, but the label still holds "-1".
    ui::kit::SetText(m_TextManaCost, std::to_string(manaCost));
    const ElementDef* elementDef = GameUtils::GameData().GetElementDef(element);
    if (elementDef == nullptr) {
      throw fight::CardDataError("no element definition of element " + std::to_string(static_cast<int>(element)));
    }
    if (engine::Image* frame = m_SkillFrame.Get()) {
      fight::SetCardSprite(*frame, fight::RequireVisuals(*elementDef, cosmeticLevel).m_Frame);
    }
    ui::kit::SetEnabled(m_LevelBanner, false);
    ui::kit::SetText(m_Level, std::string());
    // A null picture clears the one the last card left.
    if (engine::Image* image = m_SkillImage.Get()) image->SetSprite(picture);
    ui::kit::SetText(m_SkillName, name);
    ui::kit::SetText(m_Description, description);
    ui::kit::SetEnabled(m_InstantImage, instant);
    // From here `m_Skill()` gives null, so the custom card is not taken for the last skill.
    ForgetSkill();
    ui::kit::SetShown(m_CombatValue, false);
    ui::kit::SetShown(m_SecondCombatValue, false);
    HideAllSkillVisuals();
    HideEffectCards();
  });
}

void CardHandler::DontShowText() {
  ui::kit::SetShown(m_SkillName, false);
  ui::kit::SetShown(m_Description, false);
}

void CardHandler::SetBlocked(bool /*blocked*/) {}

engine::RectNode* CardHandler::GetControlPivot() const { return m_ControlPivot.Get(); }

engine::UiGroup* CardHandler::GetCanvasGroup() const { return m_CanvasGroup.Get(); }

// Read from the template, so it is known before any effect card is made. It is 0 when there is no
// template or the template carries no `RectNode`.
float CardHandler::GetEffectCardHeight() const {
  const engine::Object* prefab = m_EffectCardPrefab.Get();
  const engine::RectNode* node = prefab != nullptr ? prefab->Get<engine::RectNode>() : nullptr;
  return node != nullptr ? node->SizeDelta().y : 0.0f;
}

}  // namespace fight
