// The second half of a card face's set-up: what the fight decides.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_button.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "core/log/error_count.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "fight/cards/card_data.h"
#include "fight/cards/combat_value_text.h"
#include "fight/cards/effect_card_handler.h"
#include "fight/cards/mana_cost_text.h"
#include "fight/cards/skill_visuals_combat_value.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/skill_visuals_level.h"
#include "sim/combat/skill.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// Leads the error lines of this half, as in "SkillVisualsHandler: skill 'skill_9999': ...". The
// tests compare those lines word for word.
constexpr const char* kCard = "SkillVisualsHandler";

}  // namespace

// Runs the fight half in full under a guard, so a content fault ends as an error line that names
// the card and the skill. A null skill gives an empty id here and is turned into such a fault
// inside the guard.
void SkillVisualsHandler::SetupGameplay(const Raid::SkillPtr& skill, const Raid::CharacterStats& baseStats,
                                        const Raid::CharacterStats& statChanges, int manaCost) {
  const std::string id = skill != nullptr ? skill->m_SkillDefId.value_or(std::string()) : std::string();
  fight::GuardCardSetUp(kCard, id, [&] {
    if (skill == nullptr) throw fight::CardDataError("no skill to show");
    const SkillDef& definition = fight::RequireSkillDef(id);
    fight::RequireDescriptions();
    // Must come before `FillGameplay`, which dereferences `skill_` and the remembered stats
    // without checking them.
    RememberSkill(skill, baseStats, statChanges);
    // A passive skill never shows a current cost, whatever cost the caller passes.
    FillGameplay(definition, skill->m_IsPassive ? fight::kNoCurrentCost : manaCost);
  });
}

// Draws visuals and gameplay in one go, but skips the costly gameplay parts when `drawnGameplay_`
// says they already show the same skill, stats, widgets, tooltip scale and texts. The record
// survives only a complete draw without errors; after anything else the next call draws in full.
void SkillVisualsHandler::DrawHandCard(const SkillDef* definition, const Raid::SkillPtr& skill,
                                       const Raid::CharacterStats& baseStats, const Raid::CharacterStats& statChanges,
                                       int manaCost) {
  const std::string id = skill != nullptr ? skill->m_SkillDefId.value_or(std::string()) : std::string();
  if (skill != nullptr) {
    SetupVisuals(definition, skill->m_CollectibleData.get(), false, skill->m_CosmeticLevel,
                 skill->m_RuneId.value_or(std::string()), false);
  }
  // An empty list means the widgets cannot be tracked, so nothing is kept and nothing is
  // remembered.
  std::vector<const void*> widgets = SkillPartsWidgets();
  const bool keep = !widgets.empty() && drawnGameplay_.Matches(skill, baseStats, statChanges, widgets,
                                                               m_MobileTooltipsScale, ui::kit::Seated(m_Texts));
  // Dropped before drawing, so a set-up that stops halfway cannot leave a record that matches a
  // half-drawn face.
  if (!keep) drawnGameplay_.Forget();
  // Read after `SetupVisuals`, so only errors reported during the gameplay half count against the
  // record.
  const std::uint64_t errors = GameUtils::GameLog::ErrorsReported();
  bool complete = false;
  fight::GuardCardSetUp(kCard, id, [&] {
    if (skill == nullptr) throw fight::CardDataError("no skill to show");
    const SkillDef& gameplay = fight::RequireSkillDef(id);
    fight::RequireDescriptions();
    RememberSkill(skill, baseStats, statChanges);
    complete = FillGameplay(gameplay, skill->m_IsPassive ? fight::kNoCurrentCost : manaCost, keep);
  });
  // The widget list is taken again because a set-up may have replaced some of them; a record with
  // the old pointers would vouch for widgets that were never filled.
  if (!complete || GameUtils::GameLog::ErrorsReported() != errors || widgets.empty() ||
      SkillPartsWidgets() != widgets) {
    drawnGameplay_.Forget();
  } else if (!keep) {
    drawnGameplay_.Remember(skill, baseStats, statChanges, std::move(widgets), m_MobileTooltipsScale,
                            ui::kit::Seated(m_Texts));
  }
}

// Lists the widgets that the skippable parts write to, by address, so that two lists differ as
// soon as one widget was swapped. Unset ones stay in the list as null. The mana cost label is not
// among them, since the cost is written even on a kept face.
std::vector<const void*> SkillVisualsHandler::SkillPartsWidgets() const {
  // Without named effect cards the set-up looks for them below their
  // container each time.
  if (m_ContainerTooltips.Get() != nullptr && m_EffectCards.empty()) return {};
  std::vector<const void*> widgets = {m_CombatValue.Get(),       m_SecondCombatValue.Get(), m_ContainerLevel.Get(),
                                      m_ContainerKeywords.Get(), m_SkillDescription.Get(),  m_ContainerTooltips.Get()};
  widgets.reserve(widgets.size() + m_EffectCards.size() + m_KeywordButtons.size());
  for (const engine::Ref<EffectCardHandler>& card : m_EffectCards) widgets.push_back(card.Get());
  for (const engine::Ref<engine::Component>& button : m_KeywordButtons) widgets.push_back(button.Get());
  return widgets;
}

// Fills the effect cards again for the remembered skill, outside a normal draw. It drops the
// record first, so the next `DrawHandCard` draws in full.
void SkillVisualsHandler::RefreshEffectCardTooltips() {
  drawnGameplay_.Forget();
  if (skill_ == nullptr) return;
  fight::GuardCardSetUp(kCard, skill_->m_SkillDefId.value_or(std::string()), [&] { SetupEffectCardTooltips(*skill_); });
}

// Fills the parts in a fixed order and returns false only when a disabled badge stopped it. With
// `keepDrawn` it still refreshes level and cost, because `FillVisuals` has just reset both to the
// definition's own values.
bool SkillVisualsHandler::FillGameplay(const SkillDef& definition, int manaCost, bool keepDrawn) {
  if (!keepDrawn) drawnGameplay_.Forget();
  const Raid::Skill& skill = *skill_;
  bool stopped = false;
  FillCombatValues(definition, stopped, keepDrawn);
  if (stopped) return false;

  if (SkillVisualsLevel* level = m_ContainerLevel.Get()) {
    // Passive skills and skills not owned by a hero have no level to show.
    if (skill.m_IsPassive || !definition.m_OwnedByHero) {
      level->Show(false);
    } else {
      level->Setup(fight::RequireRarityDef(definition), skill.m_Level, skill.m_ExtraLevels);
    }
  }

  if (keepDrawn) {
    if (manaCost != fight::kNoCurrentCost) ShowCurrentManaCost(manaCost);
    return true;
  }

  if (engine::Object* keywords = m_ContainerKeywords.Get()) keywords->SetActive(false);

  // Holds the keyworded description so the effect cards below can reuse it. It stays empty on a
  // face without a description label, and `SetupEffectCardTooltips` then fetches its own.
  std::optional<KeywordedDescription> described;
  if (engine::Label* description = m_SkillDescription.Get()) {
    const DescriptionsHolder& holder = fight::RequireDescriptions();
    const KeywordedDescription& keyworded =
        described.emplace(holder.m_SkillDescriptions->GetKeywordedDescription(&skill, true));
    description->SetText(DescriptionTextBuilder::FormatSkillDescription(keyworded, &skill, baseStats_->Clone(),
                                                                        statChanges_->Clone(), true, false));
    const std::vector<KeywordButton*> buttons = KeywordButtons();
    DescriptionTextBuilder::SetupSkillKeywordButtons(skill, *baseStats_, *statChanges_, buttons, m_MobileTooltipsScale,
                                                     m_ContainerKeywords.Get());
  }

  if (manaCost != fight::kNoCurrentCost) ShowCurrentManaCost(manaCost);
  SetupEffectCardTooltips(skill, described ? &*described : nullptr);
  return true;
}

// Decides what both badges show. The main badge leads: without one nothing happens, and without a
// text for it the second hides too, even if the second has a text.
void SkillVisualsHandler::FillCombatValues(const SkillDef& definition, bool& stopped, bool keepDrawn) {
  SkillVisualsCombatValue* main = m_CombatValue.Get();
  if (main == nullptr) return;
  // Checked before `keepDrawn`, so a badge disabled since the last draw still hides on a face that
  // is otherwise kept.
  if (main->m_Disable) {
    ui::kit::SetShown(m_CombatValue, false);
    ui::kit::SetShown(m_SecondCombatValue, false);
    stopped = true;
    return;
  }
  if (keepDrawn) return;
  const Raid::Skill& skill = *skill_;
  const Raid::COMBAT_VALUE first =
      definition.m_OverrideCombatValues ? definition.m_FirstCombatValue : skill.GetMainCombatValue();
  const Raid::COMBAT_VALUE second =
      definition.m_OverrideCombatValues ? definition.m_SecondCombatValue : skill.GetSecondaryCombatValue();
  const std::optional<std::string> firstText = fight::CombatValueText(skill, *baseStats_, *statChanges_, first);
  const std::optional<std::string> secondText = fight::CombatValueText(skill, *baseStats_, *statChanges_, second);
  if (!firstText.has_value() || firstText->empty()) {
    ui::kit::SetShown(m_CombatValue, false);
    ui::kit::SetShown(m_SecondCombatValue, false);
    return;
  }
  main->GetObject().SetActive(true);
  main->Setup(first, *firstText, skill.GetCombatValueTarget(first), fight::CombatValueIcon(skill, first));
  SkillVisualsCombatValue* other = m_SecondCombatValue.Get();
  if (other == nullptr) return;
  if (!secondText.has_value() || secondText->empty()) {
    other->GetObject().SetActive(false);
    return;
  }
  other->GetObject().SetActive(true);
  other->Setup(second, *secondText, skill.GetCombatValueTarget(second), fight::CombatValueIcon(skill, second));
}

// Writes the cost and its colour against the skill's own cost: 2 for a skill that costs 3 reads
// "2" in green. When `CurrentManaCostText` gives nothing, the label keeps its text and colour.
void SkillVisualsHandler::ShowCurrentManaCost(int cost) {
  engine::Label* label = m_TextManaCost.Get();
  if (label == nullptr || skill_ == nullptr) return;
  if (const std::optional<fight::ManaCostText> shown = fight::CurrentManaCostText(cost, skill_->m_ManaCost)) {
    label->SetText(shown->text);
    label->SetColor(shown->color);
  }
}

// Gives each distinct keyword marked for a tooltip the next free card, in the order of the
// description, and shows the container only if there was such a keyword.
void SkillVisualsHandler::SetupEffectCardTooltips(const Raid::Skill& skill, const KeywordedDescription* described) {
  engine::Object* container = m_ContainerTooltips.Get();
  if (container == nullptr) return;
  std::optional<KeywordedDescription> own;
  const KeywordedDescription& keyworded =
      described != nullptr
          ? *described
          : own.emplace(fight::RequireDescriptions().m_SkillDescriptions->GetKeywordedDescription(&skill, true));
  std::vector<EffectCardHandler*> cards;
  if (m_EffectCards.empty()) {
    cards = container->GetAllInChildren<EffectCardHandler>(true);
  } else {
    for (const engine::Ref<EffectCardHandler>& card : m_EffectCards) {
      if (EffectCardHandler* alive = card.Get()) cards.push_back(alive);
    }
  }
  // Hides them all first, so cards left from a skill with more keywords do not stay visible.
  for (EffectCardHandler* card : cards) card->GetObject().SetActive(false);
  std::set<std::string, std::less<>> seen;
  for (const KeywordPair& keyword : keyworded.second) {
    const KeywordConfigurationClass* configuration = keyword.second.get();
    // The keyword table answers a tag it lacks with a blank entry.
    if (configuration == nullptr || configuration->m_Identifier.empty()) {
      throw fight::CardDataError("no keyword configuration for the tag " + keyword.first);
    }
    if (!configuration->m_ShowAsTooltip) continue;
    if (!seen.insert(configuration->m_Identifier).second) continue;
    // The set has just grown, so its size less one is the next card: stun, burn, stun, poison,
    // freeze take 0, 1, none, 2 and 3. With three cards, index 3 is dropped, but the loop goes on
    // and still checks later tags for a configuration.
    const std::size_t index = seen.size() - 1;
    if (index >= cards.size()) continue;
    cards[index]->GetObject().SetActive(true);
    cards[index]->SetUp(keyword.first, *configuration, &skill);
  }
  container->SetActive(!seen.empty());
}

// Collects the live keyword buttons in order; empty references and components of another type are
// left out, so the result may be shorter than `m_KeywordButtons`.
std::vector<KeywordButton*> SkillVisualsHandler::KeywordButtons() const {
  std::vector<KeywordButton*> buttons;
  buttons.reserve(m_KeywordButtons.size());
  for (const engine::Ref<engine::Component>& button : m_KeywordButtons) {
    if (auto* keywordButton = dynamic_cast<KeywordButton*>(button.Get())) buttons.push_back(keywordButton);
  }
  return buttons;
}

}  // namespace fight
