/*
 * Drives the entries of the combat log and puts the card of a hovered or tapped entry on the one
 * display they share. Setup or SetSkill fills an entry's pictures and keeps its snapshot, which
 * later hover and click calls read to fill the card. On desktop, pointer enter lets the derived
 * entry fill the display and then shows it, and pointer exit hides it. The log and the display are
 * looked up through the fight screen at each use, so an entry stores no pointer to them and skips
 * them when they are absent.
 */
#include "fight/hud/combat_log_entries.h"

#include "content/defs/element_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "fight/cards/card_sprites.h"
#include "fight/hud/combat_log_links.h"
#include "fight/hud/definition_lookup.h"
#include "fight/hud/side_colours.h"
#include "fight/links/hand_play_links.h"
#include "fight/links/hud_screen_links.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator_state_snapshot.h"
#include "ui/popups/popups_manager.h"

// ---- CombatLogBase ----

namespace fight {

namespace {

// Takes the services and not an entry, so that SkillLogHolder, which is no CombatLogBase, shares
// the lookup. Null both without a seated fight screen and when that screen has no log, so callers
// check the result.
CombatLogLinks* FightLog(const CombatLogEntryServices& services) {
  fight::HudScreenLinks* screen = ui::kit::Seated(services.m_HudScreen);
  return screen != nullptr ? screen->CombatLog() : nullptr;
}

}  // namespace

CombatLogLinks* CombatLogBase::Log() const { return FightLog(*this); }

CardPlayedHandler* CombatLogBase::CardDisplay() const {
  const CombatLogLinks* log = FightLog(*this);
  return log != nullptr ? log->CardPlayedDisplay() : nullptr;
}

void CombatLogBase::ShowCardDisplay(bool show) const {
  if (fight::HudScreenLinks* screen = ui::kit::Seated(m_HudScreen)) screen->ShowCombatLogCard(show);
}

void CombatLogBase::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (const fight::HandPlayLinks* hand = ui::kit::Seated(m_HandPlay);
      hand != nullptr && (hand->IsSelectingTarget() || hand->IsDraggingSkill())) {
    // Returns before m_IsHovered is set, so disabling this entry later does not hide a card it
    // never put up.
    return;
  }
  if (GameUtils::IsMobile()) return;
  m_IsHovered = true;
  // The display is filled before it is shown; the other way round it would come up with the
  // previous entry's card.
  OnCombatLogHover();
  ShowCardDisplay(true);
}

// Runs even when the matching enter returned early because of aiming, so the log can get a stop
// without a start before it.
void CombatLogBase::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (GameUtils::IsMobile()) return;
  m_IsHovered = false;
  ShowCardDisplay(false);
  if (CombatLogLinks* log = Log(); log != nullptr && log->UseDesktopLog()) log->OnDesktopLogStopHover();
}

void CombatLogBase::OnCombatLogHover() {
  GameUtils::GameLog::LogError("On Combat Log hover behaviour not implemented", true);
}

void CombatLogBase::CloseHoveredCard() {
  // The display is shared: an entry that is not hovered must leave it alone, as it may be showing
  // another entry's card.
  if (!m_IsHovered) return;
  m_IsHovered = false;
  ShowCardDisplay(false);
}

void CombatLogBase::OnDisabled() { CloseHoveredCard(); }

void CombatLogBase::OnDestroyed() {
  // If OnDisabled ran first, the flag is already clear and the second close does nothing.
  if (!GetEngine().QuitRequested()) CloseHoveredCard();
}

// ---- RoundLogHandler ----

void RoundLogHandler::Setup(int round) {
  if (engine::Label* text = m_RoundText.Get())
    text->SetText(GameUtils::GetTranslation("GAMEPLAY/TID_ROUND_LOG") + " " + std::to_string(round));
}

// ---- SkillLogEntryHandler ----

void SkillLogEntryHandler::SetSkill(const std::shared_ptr<const Raid::Skill>& skill,
                                    const std::shared_ptr<const Raid::SimulatorStateSnapshot>& snapshot) {
  // Without a snapshot or an active character the frame takes the colour of the side that is not
  // the player's.
  const Raid::Character* caster = snapshot != nullptr ? snapshot->GetActiveCharacter().get() : nullptr;
  if (engine::Image* frame = m_ImageFrame.Get())
    frame->SetColor(fight::SideColour(caster != nullptr && caster->m_IsPlayer));
  if (engine::Image* picture = m_ImageSkill.Get(); picture != nullptr && skill != nullptr) {
    const std::string id = skill->m_SkillDefId.value_or("");
    const SkillDef* definition = fight::FindDefinition(
        "Skill " + id, [&]() -> const SkillDef& { return GameUtils::GameData().GetSkillById(id); });
    fight::SetCardSprite(*picture, definition != nullptr ? definition->m_SquaredImage : std::string());
  }
  // Everything but VALID counts as cancelled: UNDEFINED, CASTER_IS_STUNNED and a null snapshot all
  // switch the cancelled picture on.
  const bool valid = snapshot != nullptr && snapshot->m_SkillToPlayValidation == Raid::SkillToPlayValidation::VALID;
  if (engine::Image* cancelled = m_ImageCancelled.Get()) cancelled->GetObject().SetActive(!valid);
  m_Snapshot = snapshot;
  m_Skill = skill;
  if (engine::ParticleSystem* vfx = m_VFX.Get()) vfx->Play(true);
}

void SkillLogEntryHandler::OnCombatLogHover() {
  if (!GameUtils::IsMobile()) ShowSkillCard();
}

void SkillLogEntryHandler::ShowSkillCard() {
  // The active character is needed too, because its side is passed to the card.
  if (m_Skill == nullptr || m_Snapshot == nullptr || m_Snapshot->GetActiveCharacter() == nullptr) return;
  CombatLogLinks* log = Log();
  if (CardPlayedHandler* card = CardDisplay())
    card->Setup(m_Skill, *m_Snapshot, false, m_Snapshot->GetActiveCharacter()->m_IsPlayer);
  if (log != nullptr && log->UseDesktopLog()) log->OnDesktopLogStartHover();
}

void SkillLogEntryHandler::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (GameUtils::IsMobile()) {
    ShowSkillCard();
    return;
  }
  if (m_Skill == nullptr || m_Snapshot == nullptr || m_Snapshot->GetActiveCharacter() == nullptr) return;
  const Raid::Character& caster = *m_Snapshot->GetActiveCharacter();
  const Raid::CharacterStats base = caster.GetBaseStats();
  const Raid::CharacterStats changes = caster.GetTotalStatChanges();
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Popups))
    popups->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *m_Skill, base, changes, nullptr, false, false,
                                        true);
}

// ---- CustomLogHandler ----

void CustomLogHandler::Setup(CustomLogKind kind, const std::shared_ptr<const Raid::SimulatorStateSnapshot>& snapshot) {
  if (engine::Image* frame = m_ImageFrame.Get()) {
    // A custom event is not coloured by side; it takes the NORMAL element's frame colour, and
    // without that definition the frame keeps the colour it had.
    if (const ElementDef* normal = GameUtils::GameData().GetElementDef(Raid::Element::NORMAL)) {
      frame->SetColor(normal->m_FrameColor);
    } else {
      GameUtils::GameLog::LogError("CustomLogHandler: no element definition for NORMAL");
    }
  }
  m_Snapshot = snapshot;
  m_CustomCardType = kind;
  if (engine::Image* picture = m_ImageLogEntry.Get()) {
    const auto found = m_CustomLogSprites.find(kind);
    if (found == m_CustomLogSprites.end()) {
      GameUtils::GameLog::LogError(std::string("CustomLogHandler: no picture for the custom entry ") +
                                   CustomLogKindName(kind));
      // Clears the picture, so that one left from the template or an earlier setup does not stand
      // for the wrong event.
      picture->SetSprite(nullptr);
    } else {
      picture->SetSprite(found->second);
    }
  }
}

void CustomLogHandler::OnCombatLogHover() {
  if (!GameUtils::IsMobile()) ShowCustomCard();
}

void CustomLogHandler::ShowCustomCard() {
  if (m_Snapshot == nullptr) return;
  if (CardPlayedHandler* card = CardDisplay()) card->SetupCustomCard(m_CustomCardType, *m_Snapshot, false);
  if (CombatLogLinks* log = Log(); log != nullptr && log->UseDesktopLog()) log->OnDesktopLogStartHover();
}

void CustomLogHandler::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (GameUtils::IsMobile()) ShowCustomCard();
}

// ---- SkillLogHolder ----

void SkillLogHolder::OnDisabled() {
  // Asks for no hover flag: a tap on a phone leaves m_IsHovered false, so the tapped entry's own
  // OnDisabled would not hide its card.
  const CombatLogLinks* log = FightLog(*this);
  if (CardPlayedHandler* card = log != nullptr ? log->CardPlayedDisplay() : nullptr) card->GetObject().SetActive(false);
}

}  // namespace fight
