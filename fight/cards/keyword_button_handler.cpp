/*
 * Builds a keyword's explanation and shows it in one of two boxes around the icon. The Setup forms
 * and SetupListOfRandomStatus store the phone scale and end in SetDescriptionText, which fills
 * both boxes alike; ShowDescription later picks the box by screen position. Pointer enter and exit
 * drive it on desktop. On phones OnPointerClick toggles it and OnUpdate closes it on a press
 * elsewhere, with m_IsShown and m_IsHovered as the state they share.
 */
#include "fight/cards/keyword_button_handler.h"

#include <string>

#include "content/convert/sim_data_converter.h"
#include "content/defs/skill_def.h"
#include "content/describe/description_tables.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_sprites.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "sim/records/skill_condition.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

// The returned pointer belongs to the status passed in and is valid only while that status lives
// unchanged. A status without an effect record gives an empty name.
const char* TagName(const Raid::StatusEffectData& status) {
  return status.m_StatusEffect ? status.m_StatusEffect->m_KeywordIdentifier.c_str() : "";
}

bool HasAmount(const Raid::StatusEffectData& status) {
  return status.m_StatusEffect && status.m_StatusEffect->m_HasAmount;
}

}  // namespace

// White is the fallback for a keyword without a colour and also for a missing colour table. The
// colour is written on each call, so a reused button does not keep the tint of its previous
// keyword.
void KeywordButtonHandler::SetIcon(const KeywordConfigurationClass& configuration) {
  engine::Image* icon = m_KeywordIcon.Get();
  if (icon == nullptr) return;
  engine::Color colour = engine::Color::White();
  if (configuration.m_Color != TolkColorId::NO_COLOR) {
    if (const TolkColors* colours = GameUtils::GameData().GetTolkColors()) {
      colour = colours->GetColor(configuration.m_Color).ToColor();
    }
  }
  icon->SetColor(colour);
  fight::SetCardSprite(*icon, configuration.m_AtlasName);
}

// Writes the keyword as a tag, so the identifier burn becomes [burnK], and leaves it to
// FormatKeywords to turn the tag into display text. The translated description follows on the next
// line.
void KeywordButtonHandler::Setup(const KeywordConfigurationClass& configuration, float scale) {
  m_MobileScale = scale;
  SetIcon(configuration);
  std::string text = "<b>[";
  text.append(configuration.m_Identifier);
  text.append("K]</b>\n");
  text.append(GameUtils::GetTranslation(configuration.m_DescriptionTID));
  SetDescriptionText(DescriptionTextBuilder::FormatKeywords(text));
}

void KeywordButtonHandler::Setup(const std::string& text, float scale) {
  m_MobileScale = scale;
  SetDescriptionText(text);
}

// Writes tags and not finished values; SetPoolDescription has them formatted against a skill. The
// condition flag selects the tag family, so it must match where the pool came from.
std::string KeywordButtonHandler::PoolListText(const std::vector<Raid::StatusEffectData>& pool, bool conditionPool) {
  const char* amountTag = conditionPool ? "[randomStatusAmountCondition" : "[randomStatusAmount";
  std::string list;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (i > 0) {
      if (pool.size() < kTwoALine) {
        list.push_back('\n');
      } else {
        // An odd index continues the line and an even one starts a new line. Six entries give the
        // pairs 0 and 1, 2 and 3, 4 and 5; a seventh would stand alone on a fourth line.
        list.append(i % 2 == 1 ? ", " : ",\n");
      }
    }
    const Raid::StatusEffectData& entry = pool[i];
    if (HasAmount(entry)) {
      // The nobr tags keep a keyword and its amount together when the label wraps.
      list.append("<nobr>[");
      list.append(TagName(entry));
      list.append("K] ");
      list.append(amountTag);
      // Amount tags count from 1 and follow the position in the pool, including entries without an
      // amount. If only the third entry has one, its tag ends in 3.
      list.append(std::to_string(i + 1));
      list.append("]</nobr>");
    } else {
      list.push_back('[');
      list.append(TagName(entry));
      list.append("K]");
    }
  }
  return list;
}

// Puts the keyword's translated name in bold above the list. The skill passed here supplies the
// values for the amount tags, so it has to be the one that holds the pool.
void KeywordButtonHandler::SetPoolDescription(const KeywordConfigurationClass& configuration, const std::string& list,
                                              const Raid::Skill& skill, const Raid::CharacterStats& casterStats,
                                              const Raid::CharacterStats& targetStats) {
  const KeywordedDescription keyworded{list, SkillDescriptions::ParseKeywords(list)};
  std::string text = "<b>";
  text.append(GameUtils::GetTranslation(configuration.m_KeywordTID));
  text.append("</b>\n");
  text.append(DescriptionTextBuilder::FormatSkillDescription(keyworded, &skill, casterStats, targetStats, true, false));
  SetDescriptionText(text);
}

// Looks for the pool in three places and takes the first kind that fits: the skill's own special
// effect, its condition's additional effect, then a passive it applies. If none fits, only the
// scale and icon change and the earlier text stays.
void KeywordButtonHandler::SetupListOfRandomStatus(const KeywordConfigurationClass& configuration,
                                                   const Raid::Skill& skill, const Raid::CharacterStats& casterStats,
                                                   const Raid::CharacterStats& targetStats, float scale) {
  m_MobileScale = scale;
  SetIcon(configuration);
  using Special = Raid::SpecialEffectType;
  if (skill.m_HasSpecial && skill.m_SpecialEffect == Special::RANDOM_STATUS_EFFECTS) {
    SetPoolDescription(configuration, PoolListText(skill.m_PoolOfRandomStatus, false), skill, casterStats, targetStats);
    return;
  }
  if (skill.IsConditional()) {
    const Raid::SkillCondition& condition = *skill.m_SkillCondition;
    if (condition.m_Modifier == Raid::ConditionModifier::ADDITIONAL_EFFECT &&
        condition.m_ModifierAdditionalEffects == Raid::AdditionalEffect::SPECIAL &&
        condition.m_SpecialEffect == Special::RANDOM_STATUS_EFFECTS && condition.m_PoolOfRandomStatus) {
      SetPoolDescription(configuration, PoolListText(*condition.m_PoolOfRandomStatus, true), skill, casterStats,
                         targetStats);
      return;
    }
  }
  // A pool granted through a passive status effect: the passive's skill
  // with the status effect's amount as its special amount.
  if (!skill.m_RaidStatusEffects) return;
  for (const std::optional<Raid::StatusEffectData>& status : *skill.m_RaidStatusEffects) {
    // Slots may be empty, and a passive without a behaviour id names no skill to look up, so both
    // are skipped.
    if (!status || !status->m_StatusEffect || status->m_StatusEffect->m_Effect != Raid::StatusEffectType::PASSIVE ||
        !status->m_StatusEffect->m_PassiveBehaviourId) {
      continue;
    }
    // A failed lookup or conversion costs only this one status: it is journaled and the loop goes
    // on with the next.
    try {
      const SkillDef& passive = GameUtils::GameData().GetSkillById(*status->m_StatusEffect->m_PassiveBehaviourId);
      if (passive.m_SpecialEffect != Special::RANDOM_STATUS_EFFECTS) continue;
      const Raid::SkillPtr granted = SimDataConverter::CreateSkill(passive);
      if (granted == nullptr) continue;
      // The amount goes onto the converted skill and not into the shared definition. Ties round to
      // the even number, so 2.5 becomes 2 and 3.5 becomes 4.
      granted->m_AmountSpecial = Raid::Simulator::RoundDecimalToInt(status->m_Amount);
      SetPoolDescription(configuration, PoolListText(granted->m_PoolOfRandomStatus, false), *granted, casterStats,
                         targetStats);
    } catch (const std::exception& error) {
      GetEngine().GetJournal().Warning("fight", std::string("keyword button: ") + error.what());
    }
  }
}

void KeywordButtonHandler::SetActive(bool active) { GetObject().SetActive(active); }

// Both labels get the same text because the box is chosen only when it is shown, and the button
// may have moved by then.
void KeywordButtonHandler::SetDescriptionText(const std::string& text) {
  const std::string formatted = DescriptionTextBuilder::FormatKeywords(text);
  if (engine::Label* top = m_TextDescriptionTop.Get()) top->SetText(formatted);
  if (engine::Label* bottom = m_TextDescriptionBottom.Get()) bottom->SetText(formatted);
}

// Screen height grows upwards here, so a smaller y is lower: on a screen 1080 high, y = 100 is
// below the half of 540. A button in camera space has its world position converted to screen
// pixels first, or the comparison would mix units.
bool KeywordButtonHandler::IsInLowerHalf() const {
  const float half = 0.5f * static_cast<float>(GetEngine().GetScreen().height);
  engine::Vec3 position = GetObject().GetTransform().Position();
  if (m_CameraSpace) {
    if (const engine::Camera* camera = GameUtils::GetUICamera()) position = camera->WorldToScreenPoint(position);
  }
  return position.y < half;
}

void KeywordButtonHandler::ShowDescription(bool show) {
  m_IsShown = show;
  engine::Object* top = m_ContainerDescriptionTop.Get();
  engine::Object* bottom = m_ContainerDescriptionBottom.Get();
  if (!show) {
    if (top != nullptr) top->SetActive(false);
    if (bottom != nullptr) bottom->SetActive(false);
    return;
  }
  // A button low on the screen opens the box above it, so the text has room. Without a bottom box
  // the top one is used at any height.
  const bool useTop = bottom == nullptr || IsInLowerHalf();
  if (top != nullptr) top->SetActive(useTop);
  if (bottom != nullptr) bottom->SetActive(!useTop);
  // The scale is applied on showing, so a new m_MobileScale takes effect the next time the box
  // opens.
  if (GameUtils::IsMobile()) {
    for (engine::Object* box : {top, bottom}) {
      if (box != nullptr) box->GetTransform().SetLocalScale({m_MobileScale, m_MobileScale, m_MobileScale});
    }
  }
}

void KeywordButtonHandler::OnPointerEnter(engine::PointerEvent& /*event*/) {
  // Recorded on phones as well, because OnUpdate needs it to tell a press on this button from one
  // elsewhere.
  m_IsHovered = true;
  if (!GameUtils::IsMobile()) ShowDescription(true);
}

void KeywordButtonHandler::OnPointerExit(engine::PointerEvent& /*event*/) {
  m_IsHovered = false;
  if (!GameUtils::IsMobile()) ShowDescription(false);
}

void KeywordButtonHandler::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (!GameUtils::IsMobile()) return;
  ShowDescription(!m_IsShown);
  // A keyword tapped under the skill details' tutorial highlight ends it.
  const ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  engine::Object* details = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::SKILL_DETAILS) : nullptr;
  if (details == nullptr) return;
  for (std::size_t i = 0; i < details->ChildCount(); ++i) {
    engine::Object& child = details->Child(i);
    // Found by its name among the direct children only, so the highlight object must keep the name
    // and the level it has in the popup.
    if (child.Name() == "Tutorial" && child.ActiveSelf()) child.SetActive(false);
  }
}

void KeywordButtonHandler::OnUpdate() {
  // A press on the button itself is left to OnPointerClick. If it closed the box here, the click
  // that follows would find it closed and open it again.
  if (!GameUtils::IsMobile() || !m_IsShown || m_IsHovered) return;
  if (GameUtils::WasPointerPressedThisFrame(0)) ShowDescription(false);
}

// Clears the hover flag too, so a button switched off under the pointer does not come back
// believing it is still hovered.
void KeywordButtonHandler::OnDisabled() {
  m_IsHovered = false;
  ShowDescription(false);
}

}  // namespace fight
