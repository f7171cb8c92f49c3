// `HandFixture`: the card bench with a fight around it: the gameplay scene
// (controller, tutorial manager, fight screen) whose simulator stages one
// hero of the first player ("hero") and three enemies ("foe1".."foe3"), a
// skills manager, a prediction manager and one hand of three cards made
// from the hand card template. The main camera looks down the z axis at
// the board, where each character's spawn point carries a "Targeting"
// collider and the two area zones lie behind them. The driver's journal
// reads start after the set-up.
#pragma once

#include <string>
#include <vector>

#include "core/audio/sound_id.h"
#include "engine/core/vector_math.h"
#include "engine/render/camera.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/controller/prediction_mode_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/testing/cards_fixture.h"
#include "fight/testing/gameplay_scene.h"
#include "sim/combat/character_fwd.h"

namespace fight_testing {

class HandFixture : public CardsFixture {
 protected:
  void SetUp() override;

  // A character on the stage and in the character views; the hero's side
  // is the first player's.
  Raid::CharacterPtr AddCharacter(const std::string& id, bool isPlayer);
  // The card in slot `slot` showing a fresh skill of the definition, owned
  // by `owner` (and in its deck).
  fight::SkillHandler& Deal(int slot, const std::string& skillId, const std::string& owner = "hero");
  // The screen point of a character's spawn point, and of an area zone.
  engine::Vec2 ScreenOf(const std::string& id) const;
  engine::Vec2 AreaPoint(bool allies) const;
  // An empty spot of the board.
  engine::Vec2 Nowhere() const { return {960.0f, 1040.0f}; }
  // The timeline's pool on the right of the screen over a background of
  // the timeline's layer: one instant slot (in its wrapper) above three
  // normal slots; every card but the last normal one has a ghost.
  void BuildTimeline();
  // Plays the dealt card's skill onto the timeline (on `target` when given).
  void Play(fight::SkillHandler& card, const std::string& target = {});
  // A new round's input phase: no card chosen, no flag of a drag or a
  // target left, every card back in its slot with nothing in it; the
  // driver's journal reads start here.
  void ResetRound();
  // The planned actions as "skill@target" ("-" without a target).
  std::vector<std::string> Chosen() const;
  // How often the sound played since the last call.
  int TakePlays(SoundId id);

  GameplayScene scene;
  GameManager* game = nullptr;
  SkillsManager* skills = nullptr;
  PredictionModeManager* prediction = nullptr;
  fight::CharacterManager* characters = nullptr;
  fight::HandHandler* hand = nullptr;
  std::vector<fight::SkillHandler*> cards;
  // The timeline's cards in timeline order, and its background.
  std::vector<fight::SkillChosenHandler*> timeline;
  engine::Object* timelineBackground = nullptr;
  engine::Camera* camera = nullptr;
  Raid::CharacterPtr hero;

 private:
  // The view's spawn point, and the view's handler standing on it.
  fight::CharacterHandler& AddSpawnPoint(engine::Object& view, const std::string& id, bool isPlayer, int index);
  std::vector<engine::Vec3> slotPlaces_;
  std::size_t soundsTaken_ = 0;
};

}  // namespace fight_testing
