// The fight controller's side of the timeline of chosen cards: the local
// player's mana, whether a card may join, and the press of a hand card.
#include <cctype>
#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/find_definition.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/widgets/persistent_ui_access.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"
#include "ui/popups/persistent_ui_manager.h"

namespace fight {

// Gives the whole mana pool of the side being played, before any chosen card is paid for, and 0
// while there is no simulator or board.
int GameManager::GetMaxManaAvailable() const {
  if (m_Simulator == nullptr || m_Simulator->m_SimBoard == nullptr) return 0;
  const Raid::SimBoard& board = *m_Simulator->m_SimBoard;
  // Player 1's pool needs both conditions: the board marks the local player as player 1 and
  // control has not been switched to player 2. Every other combination reads player 2's pool.
  return board.m_Player1 && !m_ControllingPlayer2 ? board.m_ManaPlayer1 : board.m_ManaPlayer2;
}

// Worked out anew on each call, so it cannot drift from the chosen cards. With a pool of 5 and
// cards costing 3 together it gives 2; the result is not held at zero.
int GameManager::GetCurrentManaAvailable() const { return GetMaxManaAvailable() - fight::CostOf(OrderedChosenCards()); }

bool GameManager::LocalIsPlayer1() const {
  return m_Simulator != nullptr && m_Simulator->m_SimBoard != nullptr && m_Simulator->m_SimBoard->m_Player1;
}

// The two flags must differ: normally the characters with m_IsPlayer set are local, and while
// player 2 is controlled it is the others.
bool GameManager::IsLocalSide(const Raid::Character& character) const {
  return character.m_IsPlayer != m_ControllingPlayer2;
}

void GameManager::ShowRefusal(std::string_view textId) {
  ui::PersistentUIManager* persistent = fight::FindPersistentUi(GetEngine());
  if (ui::InvalidActionBannerSlot* banner =
          persistent != nullptr ? persistent->m_InvalidActionMessage.Get() : nullptr) {
    banner->ShowMessage(GameUtils::GetTranslationOrTerm(textId), 2.5f);
  }
  // Written even when there is no banner to show, and with the text id instead of the translation,
  // so the entry does not depend on the language.
  GetEngine().GetJournal().Info("fight.screen", "refused", {{"text", std::string(textId)}});
}

// The cards keep the order of the attempted actions, and an empty list comes back without a
// simulator.
std::vector<fight::TimelineCard> GameManager::OrderedChosenCards() const {
  std::vector<fight::TimelineCard> cards;
  if (m_Simulator == nullptr) return cards;
  const bool sandbox = m_Simulator->HasConfig() && m_Simulator->Config().IsSandbox();
  // The side being chosen for: in a sandbox the team now controlled.
  const bool localSide = !m_ControllingPlayer2;
  for (const Raid::CharacterAction& action : m_Simulator->m_PlayerAttemptedActions) {
    // Has to come before CardOf, which is handed the skill by reference, and before the side
    // check, which reads the caster.
    if (action.m_Skill == nullptr || action.m_Caster == nullptr) continue;
    // In a sandbox the attempted actions are filtered to the controlled side, so one team's cards
    // do not use up the other's mana. Elsewhere they all count.
    if (sandbox && action.m_Caster->m_IsPlayer != localSide) continue;
    cards.push_back(fight::CardOf(*action.m_Skill, action.m_Caster.get()));
  }
  return cards;
}

// Answers whether the card may join the timeline, and changes nothing there. A null, passive or
// undefined skill is turned down silently; only a refusal by RefusalToAdd can produce a message.
bool GameManager::ValidateSkillPlay(const Raid::Skill* skill, bool showMessages) {
  if (skill == nullptr || skill->m_IsPassive || !skill->m_SkillDefId) return false;
  try {
    // Called for its exception alone: an id that the game data lacks ends in false, and the later
    // lookup of the same id relies on this.
    GameUtils::GameData().GetSkillById(*skill->m_SkillDefId);
  } catch (const std::exception&) {
    return false;
  }
  // Stays null when the skill names no owner or the owner is not on the stage; the card is then
  // built without one.
  const Raid::Character* owner = nullptr;
  if (m_Simulator != nullptr && skill->m_OwnerId) {
    for (const Raid::CharacterPtr& character : m_Simulator->m_StageCharacters) {
      if (character != nullptr && character->m_Id == *skill->m_OwnerId) owner = character.get();
    }
  }
  const std::optional<std::string_view> refusal =
      fight::RefusalToAdd(fight::CardOf(*skill, owner), OrderedChosenCards(), GetMaxManaAvailable());
  if (!refusal) return true;
  if (showMessages) {
    ShowRefusal(*refusal);
    const SkillDef& def = GameUtils::GameData().GetSkillById(*skill->m_SkillDefId);
    if (def.m_ParentHero) presentation_.PlayHeroVoiceLine(def.m_ParentHero->m_Id, VoiceLineType::SKILL_NOT_READY, true);
  }
  return false;
}

namespace {

// The tracked step of a pressed card: its skill id with a capital first
// letter ("skill_0005" -> "Skill_0005").
std::string PressedCardStep(std::string id) {
  // The cast matters, since toupper is undefined for a negative char. The check for an empty id
  // guards the access to the first letter.
  if (!id.empty()) id[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])));
  return id;
}

}  // namespace

// More than a query: during a forced tutorial step it also records the press, or answers a wrong
// card with a voice line and tells the tutorial.
bool GameManager::SkillButtonIsValid(const Raid::Skill* skill) {
  if (skill == nullptr || !GameUtils::CanProcessInput() || !m_WaitingForPlayerInput) return false;
  const bool forced = CheckTutorialForcedAction();
  if (forced) {
    // A skill without a definition id becomes an empty string, which the legality check refuses
    // for a play.
    const std::string id = skill->m_SkillDefId.value_or(std::string());
    if (!IsTutorialActionLegal(ActionType::PLAY_SKILL, id)) {
      const SkillDef* def = FindDefinition(&GameDataLookup::GetSkillById, id);
      if (def != nullptr && def->m_ParentHero) presentation_.PlayCannotDoThatVoiceLine(def->m_ParentHero->m_Id);
      if (fight::FightTutorialLinks* tutorial = FightTutorial()) tutorial->Refused(ActionType::PLAY_SKILL);
      return false;
    }
    // Recorded before the mana check below, so the press counts even if the card is then refused.
    // It is repeatable, so pressing the same card again keeps its step number.
    TrackTutorialStep(PressedCardStep(id), BoardRound(), false, true, true);
  }
  // In a forced step a refusal here comes without banner or voice line.
  return ValidateSkillPlay(skill, !forced);
}

}  // namespace fight
