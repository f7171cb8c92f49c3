// STAND-IN for the character viewer tool, which lives in the tools layer
// above the fight and so cannot serve the fight's own tests: the views it
// shows by id, their simulator characters, its play speed and the skill
// visualiser it plays skills with, for the tests of what the fight's
// components do in viewer mode. Fill the slot with it
// (CharacterViewerSlot(engine).Fill).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "fight/scene/character_viewer_link.h"
#include "sim/combat/character.h"

namespace fight {

class SkillVisualizerManager;

}  // namespace fight

namespace fight_testing {

class CharacterViewerStandIn : public fight::CharacterViewerLink {
 public:
  // The viewer's own visualiser, set up with viewer mode on.
  fight::SkillVisualizerManager* m_SkillVisualizerManager = nullptr;
  std::map<std::string, fight::CharacterHandler*> views;
  std::map<std::string, std::shared_ptr<Raid::Character>> characters;
  float speed = 1.0f;

  const Raid::Character* GetCharacter(const std::string& id) const override {
    const auto found = characters.find(id);
    return found != characters.end() ? found->second.get() : nullptr;
  }
  float VisualizationSpeed() const override { return speed; }
  fight::CharacterHandler* GetCharacterHandler(const std::string& id) const override {
    const auto found = views.find(id);
    return found != views.end() ? found->second : nullptr;
  }
};

}  // namespace fight_testing
