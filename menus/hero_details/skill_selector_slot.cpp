/*
 * Keeps its own copy of one skill instance, draws it on a small card and turns a press into the
 * step the slot's state allows. Setup stores the skill before drawing, because Refresh,
 * RefreshUpgradeable and ShowsSkill read the stored copy; a skill without a definition goes to
 * SetupBlank instead. A press is tried in order: equipping through the slot's own skill book, then
 * the plain card's details on a slot that takes no presses, then the card's details in the book.
 */
#include "menus/hero_details/skill_selector_slot.h"

#include "content/convert/sim_data_converter.h"
#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "core/utils/manager_access.h"
#include "engine/core/object.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/spell_progression_handler.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/links/menus_shell_links.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/combat/skill.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

// While the menus tutorial runs, only this card reacts, and only at this
// step of it.
constexpr const char* kTutorialSkill = "skill_0005";
constexpr int kTutorialSkillStep = 3;

// Null both for a null skill and for a skill with no parent hero, so callers check the result.
const HeroDef* HeroOf(const SkillDef* skill) { return skill != nullptr ? skill->m_ParentHero.Get() : nullptr; }

// The caster stats a card is drawn with: its hero at the account's level.
Raid::CharacterStats CasterStats(const SkillDef& skill, const Model::PlayerData* player) {
  const HeroDef* hero = HeroOf(&skill);
  // A skill without a hero is drawn with default stats; without player data the hero is taken at
  // level 0.
  return hero != nullptr ? hero->GetStatsAtLevel(player != nullptr ? player->m_Level : 0) : Raid::CharacterStats();
}

}  // namespace

// Looks at direct children only, so a button nested deeper is left alone. A match is hidden rather
// than removed, and a face without one stays unchanged.
void DropFaceDetailsButton(engine::Object& face) {
  for (std::size_t i = 0; i < face.ChildCount(); ++i) {
    if (face.Child(i).Name() == fight::CardControls::kDetailsButton) face.Child(i).SetActive(false);
  }
}

void SkillSelectorSlot::Setup(const SkillInstance& skill, bool selected, int slotId, bool upgradeSelector,
                              bool hideProgression) {
  m_Skill = skill;
  m_Clickable = true;
  if (slotId != -1) m_SlotId = slotId;
  ui::kit::SetShown(m_SelectedFrame, false);
  m_SkillDef = skill.m_SkillDef;
  m_Selected = selected;
  m_SkillUpgradeSelector = upgradeSelector;
  // Undoes what earlier use left on the card: SetupBlank hides it and Desaturate(true) greys it.
  if (fight::SkillVisualsHandler* card = m_Card.Get()) {
    card->GetObject().SetActive(true);
    card->Desaturate(false);
  }
  if (m_SkillDef == nullptr) {
    SetupBlank();
    return;
  }
  Refresh();
  // Raised before RefreshUpgradeable reads it, or an earlier HideUpgradeable(true) would keep the
  // mark away from the new skill.
  m_ShowUpgradeableVisuals = true;
  RefreshUpgradeable();
  SetSelected(selected);
  if (hideProgression) {
    HideProgression(true);
  } else {
    SetupProgression(skill);
  }
  // An empty rune id counts as no rune.
  ui::kit::SetShown(m_RunedFrame, skill.m_RuneId.has_value() && !skill.m_RuneId->empty());
}

// The definition has to be null before Refresh runs, since that is what makes Refresh show the
// blank picture and hide the card. The slot id stays, so an empty loadout slot can still be handed
// to the book.
void SkillSelectorSlot::SetupBlank() {
  m_Skill.reset();
  m_SkillDef = nullptr;
  m_Clickable = false;
  SetSelected(false);
  ui::kit::SetShown(m_UpgradeMark, false);
  ui::kit::SetShown(m_RunedFrame, false);
  HideProgression(true);
  Refresh();
}

void SkillSelectorSlot::Refresh() {
  fight::SkillVisualsHandler* card = m_Card.Get();
  if (m_SkillDef != nullptr && card != nullptr && m_Skill) {
    card->SetupVisuals(m_SkillDef, m_Skill->m_CollectibleData.get(), false, m_Skill->m_CosmeticLevel,
                       m_Skill->m_RuneId.value_or(""));
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    const PopupCharacterDetailsHandler* details = m_Details.Get();
    // A slot with no details of its own uses those reached through m_Heroes. The perks come from
    // the hero shown there, while the caster stats below come from the card's own parent hero.
    if (details == nullptr) details = HeroDetailsOf(m_Heroes);
    const Raid::CharacterStats perks =
        player != nullptr && details != nullptr ? player->GetPerkStats(details->m_CurrentHero) : Raid::CharacterStats();
    // When no fight skill can be made, the face drawn by SetupVisuals stays and the fight values
    // are not set.
    if (const Raid::SkillPtr fight = m_Skill->ToSimSkill()) {
      card->SetupGameplay(fight, CasterStats(*m_SkillDef, player), perks, -1);
    }
  }
  ui::kit::SetShown(m_Blank, m_SkillDef == nullptr);
  if (card != nullptr) card->GetObject().SetActive(m_SkillDef != nullptr);
}

void SkillSelectorSlot::RefreshUpgradeable() {
  ui::kit::SetShown(m_UpgradeMark, m_ShowUpgradeableVisuals && m_Skill && m_Skill->CanLevelUp());
}

void SkillSelectorSlot::HideUpgradeable(bool hide) {
  m_ShowUpgradeableVisuals = !hide;
  RefreshUpgradeable();
}

void SkillSelectorSlot::HideProgression(bool hide) { ui::kit::SetShown(m_SpellProgressionHandler, !hide); }

// The bar is for owned heroes: its visibility is set here from ownership, which also brings back a
// bar that HideProgression hid earlier.
void SkillSelectorSlot::SetupProgression(const SkillInstance& skill) {
  fight::SpellProgressionHandler* bar = m_SpellProgressionHandler.Get();
  if (bar == nullptr || m_SkillDef == nullptr) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const HeroDef* hero = HeroOf(m_SkillDef);
  const bool ownsHero = player != nullptr && hero != nullptr && player->HasHero(hero->m_Id);
  bar->GetObject().SetActive(ownsHero);
  if (!ownsHero) return;
  const int copies = player->GetSkillCopies(m_SkillDef->m_Id);
  // -1 means no next level to count copies towards: the skill has no level progression, or its
  // level is past the last one that has a next.
  const int needed =
      m_SkillDef->m_HasLevelProgression && skill.m_Level <= fight::SpellProgressionHandler::kLastLevelWithNext
          ? m_SkillDef->GetCopiesForLevel(skill.m_Level)
          : -1;
  bar->Setup(*m_SkillDef, &skill, true, true, skill.m_Level, copies, needed);
}

void SkillSelectorSlot::SetSelected(bool selected) {
  m_Selected = selected;
  ui::kit::SetShown(m_SelectedFrame, selected);
}

void SkillSelectorSlot::Highlight(bool on) { ui::kit::SetShown(m_HighlightAsset, on); }

void SkillSelectorSlot::Desaturate(bool on) {
  if (fight::SkillVisualsHandler* card = m_Card.Get()) card->Desaturate(on);
}

bool SkillSelectorSlot::ShowsSkill(const std::string& skillDefId) const {
  return m_Skill && m_Skill->m_SkillDef != nullptr && m_Skill->m_SkillDef->m_Id == skillDefId;
}

void SkillSelectorSlot::ShowSkillDetails() {
  // A blank slot has no card to show.
  if (m_SkillDef == nullptr) return;
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  // Built from the definition alone, so the stored copy's level and rune do not reach the popup.
  // The caster is still the hero at the account's level, and the target has default stats.
  const Raid::SkillPtr plain = SimDataConverter::CreateSkill(*m_SkillDef);
  if (popups == nullptr || plain == nullptr) return;
  const Raid::CharacterStats caster = CasterStats(*m_SkillDef, GameUtils::GetPlayerData());
  const Raid::CharacterStats target;
  popups->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *plain, caster, target, nullptr, false, false,
                                      false);
}

// Looked up on each call, and null when the slot has neither a book of its own nor details that
// contain one.
PopupSkillbookHandler* SkillSelectorSlot::Skillbook() const {
  if (PopupSkillbookHandler* own = m_Skillbook.Get()) return own;
  const PopupCharacterDetailsHandler* details = m_Details.Get();
  return details != nullptr ? details->GetObject().GetInChildren<PopupSkillbookHandler>(true) : nullptr;
}

void SkillSelectorSlot::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (!GameUtils::CanProcessInput()) return;
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  const TutorialMenusManager* tutorial = shell != nullptr ? shell->MenusTutorial() : nullptr;
  const bool tutorialRuns = tutorial != nullptr && tutorial->TutorialInProgress();
  PopupSkillbookHandler* book = Skillbook();
  // Equipping onto a loadout slot also fills an empty one.
  if (m_Skillbook.Get() != nullptr && book->m_EquippingSkill && !m_SkillUpgradeSelector) {
    // A blank slot never matches the tutorial's card, so it cannot be filled while the tutorial
    // runs.
    if (tutorialRuns && (!ShowsSkill(kTutorialSkill) || tutorial->GetTutorialStage() != kTutorialSkillStep)) return;
    book->OnLoadoutSlotClicked(*this);
    return;
  }
  if (!m_Clickable) {
    if (m_ShowPopupSkillDetailsOnClick) ShowSkillDetails();
    return;
  }
  if (tutorialRuns && (!ShowsSkill(kTutorialSkill) || tutorial->GetTutorialStage() != kTutorialSkillStep)) return;
  if (m_SkillUpgradeSelector || !m_Skill) return;
  if (m_OpenSkillbook) {
    if (PopupCharacterDetailsHandler* details = m_Details.Get()) details->ShowSkillbook();
    // Looked up again, because the first lookup may have found no book before ShowSkillbook ran.
    book = Skillbook();
  }
  // tutorialRuns stands last so that the card opens outside the tutorial too, and the tutorial
  // moves on only if the book reports the card opened. It also implies a non-null shell, which is
  // why the pointer is used without a check.
  if (book != nullptr && book->OpenCardDetails(*m_Skill) && tutorialRuns) shell->ProgressTutorial();
}

}  // namespace menus
