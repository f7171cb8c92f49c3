// `GameManager`: the fight controller, the one instance of the gameplay
// scene. What stands here is the least the card faces call: whether the
// scripted tutorial allows an action on a card, and the fight screen. The
// fight controller's work completes this class.
#pragma once

#include <memory>
#include <string>

#include "content/tutorial/tutorial_data.h"
#include "core/base/singleton.h"
#include "engine/core/tracked.h"
#include "fight/client/raid_ui_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"

namespace Raid {
class Simulator;
}

class GameManager : public Singleton<GameManager> {
 public:
  using ActionType = TutorialData::RoundActions::ActionType;

  GameManager() = default;
  GameManager(const GameManager&) = default;

  // The fight's simulator; its match configuration tells a training match.
  std::shared_ptr<Raid::Simulator> m_Simulator;
  engine::Ref<GameplayTutorialManager> m_TutorialManager;
  engine::Ref<RaidUIManager> m_RaidUIManager;

  // Whether the scripted tutorial lets the player do `kind` on the skill
  // `skillDefId` (with `secondId`: the target, or the other card of a swap;
  // both may be empty). Always true outside training matches, without a
  // current scripted action, and for an optional play or ready step.
  bool IsTutorialActionLegal(ActionType kind, const std::string& skillDefId, const std::string& secondId = {}) const;
};
