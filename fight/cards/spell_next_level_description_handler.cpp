/*
 * Previews an owned skill some levels ahead. Setup builds a second skill instance at the raised
 * level, turns it into a fight skill and fills the badge and the description label from that. The
 * two click methods are registered by name in the constructor and forward to the upgrade component
 * of the skill details popup, which is looked up anew at each click.
 */
#include "fight/cards/spell_next_level_description_handler.h"

#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/skill_descriptions.h"
#include "core/log/game_log.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "fight/cards/card_data.h"
#include "fight/cards/skill_details_upgrades.h"
#include "fight/cards/skill_visuals_level.h"
#include "sim/combat/skill.h"
#include "sim/records/owned_items.h"
#include "ui/popups/popup_kind.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

constexpr const char* kPanel = "SpellNextLevelDescriptionHandler";

// The skill details popup's upgrades, or null with an error line.
SkillDetailsUpgrades* DetailsPopup(const ui::PopupsManager* popups) {
  // Each step accepts null from the one before, so a missing manager, a missing popup and a popup
  // without the component all end in the same log line and a null result, on which the callers do
  // nothing.
  engine::Object* popup = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::SKILL_DETAILS) : nullptr;
  SkillDetailsUpgrades* upgrades = popup != nullptr ? popup->Get<SkillDetailsUpgrades>() : nullptr;
  if (upgrades == nullptr) GameUtils::GameLog::LogError(std::string(kPanel) + ": no skill details popup to upgrade in");
  return upgrades;
}

}  // namespace

SpellNextLevelDescriptionHandler::SpellNextLevelDescriptionHandler(const SpellNextLevelDescriptionServices& services)
    : SpellNextLevelDescriptionServices(services) {
  RegisterCall("OnUpgradeButtonClicked", &SpellNextLevelDescriptionHandler::OnUpgradeButtonClicked);
  RegisterCall("OnMaxUpgradeButtonClicked", &SpellNextLevelDescriptionHandler::OnMaxUpgradeButtonClicked);
}

void SpellNextLevelDescriptionHandler::Setup(const SkillInstance& owned, int levelsAhead,
                                             const Raid::CharacterStats& baseStats,
                                             const Raid::CharacterStats& statChanges) {
  // This runs outside the guarded callback, so a null definition gives an empty id here and raises
  // its error only inside.
  const std::string id = owned.m_SkillDef != nullptr ? owned.m_SkillDef->m_Id : std::string();
  fight::GuardCardSetUp(kPanel, id, [&] {
    const int level = owned.m_Level + levelsAhead;
    // From level 9, one level ahead still shows 10, while two ahead returns here and leaves badge
    // and text as they were. The test precedes the definition check, so such a request raises no
    // error.
    if (level > kHighestLevel) return;
    if (owned.m_SkillDef == nullptr) throw fight::CardDataError("an owned card without definition");
    const Raid::SkillInstanceData record(level, owned.m_CosmeticLevel, id);
    // Cosmetic level and rune come from the owned skill, so the preview is built with only the
    // level changed.
    const SkillInstance ahead(record, owned.m_RuneId);
    const Raid::SkillPtr skill = ahead.ToSimSkill();
    if (skill == nullptr) throw fight::CardDataError("no fight skill at level " + std::to_string(level));
    if (SkillVisualsLevel* badge = m_NextLevel.Get()) {
      // Total and extra levels are read from the fight skill, not from `level`; the badge
      // subtracts the one from the other.
      badge->Setup(fight::RequireRarityDef(*owned.m_SkillDef), skill->m_Level, skill->m_ExtraLevels);
    }
    const KeywordedDescription keyworded =
        fight::RequireDescriptions().m_SkillDescriptions->GetKeywordedDescription(skill.get(), true);
    if (engine::Label* text = m_TextNextLevelDescription.Get()) {
      text->SetText(DescriptionTextBuilder::FormatSkillDescription(keyworded, skill.get(), baseStats.Clone(),
                                                                   statChanges.Clone(), true, false));
    }
  });
}

void SpellNextLevelDescriptionHandler::SetUpgradeButtonText(const std::string& text) {
  if (engine::Label* label = m_UpgradeButtonText.Get()) label->SetText(text);
}

void SpellNextLevelDescriptionHandler::OnUpgradeButtonClicked() {
  if (SkillDetailsUpgrades* popup = DetailsPopup(ui::kit::Seated(m_Popups))) popup->OnUpgradeButtonClicked();
}

void SpellNextLevelDescriptionHandler::OnMaxUpgradeButtonClicked() {
  if (SkillDetailsUpgrades* popup = DetailsPopup(ui::kit::Seated(m_Popups))) popup->OnMaxUpgradeButtonClicked();
}

}  // namespace fight
