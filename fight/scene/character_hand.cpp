// The character view's row of skill buttons on the fight screen: which row
// is its own, filled from its simulator character's hand, shown or hidden
// around the player's input.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/object.h"
#include "fight/cards/skill_handler.h"
#include "fight/client/game_manager.h"
#include "fight/client/raid_ui_manager.h"
#include "fight/scene/character_handler.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace {

// Pairs the simulator character with its row number on the fight screen. A default Placed, with a
// null character and slot 0, means the id was not found.
struct Placed {
  Raid::CharacterPtr character;
  int slot = 0;
};

// The character of the view's id and its place among its side, from 1.
Placed FindInStage(const Raid::CharacterList& stage, const std::string& id) {
  // Each side has its own counter, and null entries take no place. In a stage of player A, enemy
  // X, null, player B, X gets slot 1 and B gets slot 2. The dead are counted too, so a death alone
  // shifts no one's row.
  int players = 0;
  int others = 0;
  for (const Raid::CharacterPtr& character : stage) {
    if (character == nullptr) continue;
    const int slot = character->m_IsPlayer ? ++players : ++others;
    if (character->m_Id == id) return {character, slot};
  }
  return {};
}

// Null while no game manager exists or it holds no raid UI, so callers check before using it.
RaidUIManager* Screen() {
  GameManager* game = GameManager::Instance();
  return game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
}

// A null list excludes nothing, and neither is a skill without a definition id ever excluded. The
// match is by definition id, so every copy of a listed card is left out.
bool Excluded(const std::vector<std::string>* inPlay, const Raid::Skill& skill) {
  return inPlay != nullptr && skill.m_SkillDefId &&
         std::find(inPlay->begin(), inPlay->end(), *skill.m_SkillDefId) != inPlay->end();
}

void Empty(SkillHandler& button) {
  button.SetSkill(nullptr);
  button.GetObject().SetActive(false);
}

}  // namespace

void CharacterHandler::SetupSkillButton(const Raid::CharacterPtr& caster, SkillHandler& button,
                                        const Raid::SkillPtr& skill, int index) {
  button.GetObject().SetActive(true);
  const SkillDef* definition = nullptr;
  // A failed lookup is caught here, so an unknown id ends like a card with no id at all and the
  // rest of the row still gets filled.
  try {
    if (skill != nullptr && skill->m_SkillDefId) definition = &GameUtils::GameData().GetSkillById(*skill->m_SkillDefId);
  } catch (const std::exception&) {
    definition = nullptr;
  }
  // A card without its definition keeps an active, unfilled button.
  if (definition == nullptr) return;
  button.SetBaseCanvasSortingOrder(index + 1);
  button.GetObject().SetActive(true);
  if (caster != nullptr) button.SetCaster(*caster);
  button.SetSkill(skill);
  button.SetSkillDef(definition);
  button.UpdateManaCost();
  button.RefreshVisualIndicators(true, true);
}

// Walks buttons (b) and hand (h) separately. With hand A, B, C, three buttons and B in play, the
// first button takes A, the second is filled with B, emptied and refilled with C, and the third
// ends empty. C keeps its hand index 2, so its sorting order is 3.
void CharacterHandler::SetupSkillButtons(const Raid::CharacterPtr& caster, int slot,
                                         const std::vector<std::string>* inPlay) {
  RaidUIManager* screen = Screen();
  if (screen == nullptr || caster == nullptr) return;
  const std::vector<SkillHandler*> buttons = screen->GetSkillButtons(slot);
  std::size_t b = 0;
  std::size_t h = 0;
  while (b < buttons.size()) {
    SkillHandler& button = *buttons[b];
    if (h < caster->m_Hand.size() && caster->m_Hand[h] != nullptr) {
      const Raid::SkillPtr& card = caster->m_Hand[h];
      SetupSkillButton(caster, button, card, static_cast<int>(h));
      ++h;
      // A card in play gives its button to the next card of the hand.
      if (Excluded(inPlay, *card)) {
        Empty(button);
        continue;
      }
    } else {
      Empty(button);
      // A null entry in the hand leaves a gap at its button. Past the end of the hand, this branch
      // empties the remaining buttons.
      ++h;
    }
    ++b;
  }
}

void CharacterHandler::ShowSkillButtons(const Raid::CharacterList& stage, const std::vector<std::string>* inPlay) {
  const Placed placed = FindInStage(stage, m_Id);
  RaidUIManager* screen = Screen();
  if (placed.character == nullptr || screen == nullptr) return;
  if (placed.character->m_IsHero) screen->ShowSkillButtons(true);
  // A dead character's row is not switched on, though its buttons are still filled below.
  if (placed.character->m_IsAlive) screen->ShowCharacterSkillButtons(true, placed.slot);
  SetupSkillButtons(placed.character, placed.slot, inPlay);
  GameManager* game = GameManager::Instance();
  Raid::Simulator* simulator = game != nullptr ? game->m_Simulator.get() : nullptr;
  for (SkillHandler* button : screen->GetSkillButtons(placed.slot)) {
    for (const Raid::SkillPtr& card : placed.character->m_Hand) {
      if (card == nullptr || card->m_Name != button->GetObject().Name()) continue;
      // The first card whose name equals the button object's name decides; a button that matches
      // none keeps its enabled state.
      button->SetEnabled(card->CanBePlayed(placed.character, stage, stage, simulator));
      break;
    }
  }
}

// Hides this character's row alone; the switch for all rows that ShowSkillButtons turns on for a
// hero is left as it is.
void CharacterHandler::HideSkillButtons(const Raid::CharacterList& stage) {
  const Placed placed = FindInStage(stage, m_Id);
  RaidUIManager* screen = Screen();
  if (placed.character == nullptr || screen == nullptr) return;
  screen->ShowCharacterSkillButtons(false, placed.slot);
}
