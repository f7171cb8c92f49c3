// `StageEnemies`: the fight controller's stages, the enemies of each new
// stage shown. The simulator runs ahead of the playback (a round is played
// as soon as its input is handed over), so by the time a stage transition
// is shown its board may already be a stage or more further; the enemies
// the transition brings are taken from the board when the simulator entered
// that stage, not when the screen gets there.
#pragma once

#include <deque>

#include "fight/controller/controller_part.h"
#include "sim/combat/character_fwd.h"

namespace Raid {
class SimulatorStateSnapshot;
}  // namespace Raid

namespace fight {

class StageEnemies : public ControllerPart {
 public:
  using ControllerPart::ControllerPart;

  // A new match: no transition noted.
  void Clear() { noted_.clear(); }
  // Every snapshot the simulator hands over, in its order: notes, for each
  // stage transition, the next stage's enemies once the simulator has
  // entered the new stage.
  void NoteStageEnemies(const Raid::SimulatorStateSnapshot& snapshot);
  // A new stage is shown: its enemies come on (loaded now when the waiting
  // views are not theirs), and those of the stage after it load and wait,
  // as the simulator built them when it entered the shown stage (it may be
  // stages further by now).
  void SpawnStageEnemies();

 private:
  // The enemies of the stage after the one the playback shows, taken from
  // the transitions noted (the first noted one is the one shown).
  Raid::CharacterList TakeEnemiesAfterShownStage(const Raid::SimulatorStateSnapshot* shown);

  // Per stage transition handed over and not shown yet: the enemies of the
  // stage after the new one (copies), taken by the first snapshot after it.
  struct Noted {
    Raid::CharacterList next;
    bool taken = false;
  };
  std::deque<Noted> noted_;
};

}  // namespace fight
