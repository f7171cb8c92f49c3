// A hero view's row of hand cards on the fight screen: the view fills its
// row from its simulator character's hand, shows or hides it and enables
// the cards the simulator would let the hero play now.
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

RaidUIManager* Screen() {
  GameManager* game = GameManager::Instance();
  return game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
}

// The view's character in `stage` and its 1-based place among its side;
// none when the view's id is absent.
struct Placed {
  Raid::CharacterPtr character;
  int slot = 0;
};

Placed Find(const std::vector<Raid::CharacterPtr>& stage, const std::string& id) {
  int players = 0;
  int others = 0;
  for (const Raid::CharacterPtr& character : stage) {
    if (character == nullptr) continue;
    const int slot = character->m_IsPlayer ? ++players : ++others;
    if (character->m_Id == id) return {character, slot};
  }
  return {};
}

void Empty(SkillHandler& button) {
  button.SetSkill(nullptr);
  button.GetObject().SetActive(false);
}

bool Excluded(const std::vector<std::string>* excluded, const Raid::Skill& skill) {
  return excluded != nullptr && skill.m_SkillDefId &&
         std::find(excluded->begin(), excluded->end(), *skill.m_SkillDefId) != excluded->end();
}

}  // namespace

void CharacterHandler::SetupSkillButton(const Raid::Character& caster, SkillHandler& button,
                                        const Raid::SkillPtr& skill, int index) {
  button.GetObject().SetActive(true);
  const SkillDef* def = nullptr;
  if (skill != nullptr && skill->m_SkillDefId) {
    try {
      def = &GameUtils::GameData().GetSkillById(*skill->m_SkillDefId);
    } catch (const std::exception&) {
      def = nullptr;
    }
  }
  // A card without a definition stays an active, unfilled button.
  if (def == nullptr) return;
  button.SetBaseCanvasSortingOrder(index + 1);
  button.GetObject().SetActive(true);
  button.SetCaster(caster);
  button.SetSkill(skill);
  button.SetSkillDef(def);
  button.UpdateManaCost();
  button.RefreshVisualIndicators(true, true);
}

void CharacterHandler::SetupSkillButtons(const Raid::Character& caster, int slot,
                                         const std::vector<std::string>* excluded) {
  const RaidUIManager* screen = Screen();
  if (screen == nullptr || slot < 1 || slot > 3) return;
  {
    const std::vector<SkillHandler*> buttons = screen->GetSkillButtons(slot);
    std::size_t hand = 0;
    for (SkillHandler* button : buttons) {
      // A left-out card gives its button to the next card of the hand.
      while (hand < caster.m_Hand.size() && caster.m_Hand[hand] != nullptr && Excluded(excluded, *caster.m_Hand[hand]))
        ++hand;
      if (hand < caster.m_Hand.size() && caster.m_Hand[hand] != nullptr) {
        SetupSkillButton(caster, *button, caster.m_Hand[hand], static_cast<int>(hand));
      } else {
        Empty(*button);
      }
      ++hand;
    }
  }
}

void CharacterHandler::ShowSkillButtons(const std::vector<Raid::CharacterPtr>& stage,
                                        const std::vector<std::string>* excluded) {
  const Placed placed = Find(stage, m_Id);
  if (placed.character == nullptr) return;
  RaidUIManager* screen = Screen();
  if (screen != nullptr) {
    if (placed.character->m_IsHero) screen->ShowSkillButtons(true);
    if (placed.character->m_IsAlive) screen->ShowCharacterSkillButtons(true, placed.slot);
  }
  SetupSkillButtons(*placed.character, placed.slot, excluded);
  if (screen == nullptr) return;
  GameManager* game = GameManager::Instance();
  for (SkillHandler* button : screen->GetSkillButtons(placed.slot)) {
    const std::string& name = button->GetObject().Name();
    for (const Raid::SkillPtr& card : placed.character->m_Hand) {
      if (card == nullptr || card->m_Name != name) continue;
      button->SetEnabled(
          card->CanBePlayed(placed.character, stage, stage, game != nullptr ? game->m_Simulator.get() : nullptr));
      break;
    }
  }
}

void CharacterHandler::HideSkillButtons(const std::vector<Raid::CharacterPtr>& stage) {
  const Placed placed = Find(stage, m_Id);
  if (placed.character == nullptr) return;
  if (RaidUIManager* screen = Screen()) screen->ShowCharacterSkillButtons(false, placed.slot);
}
