// `PlaybackSkills`: the characters' actions: the skills and passives played
// with their cards.
#pragma once

#include "fight/playback/playback_part.h"

namespace fight {

class PlaybackSkills : public PlaybackPart {
 public:
  using PlaybackPart::PlaybackPart;

  engine::Task ProcessCharacterActions();
  engine::Task PlaySkill();
  engine::Task PlayPassive();

 private:
  // Journals one action line of the shown skill.
  void JournalAction() const;
};

}  // namespace fight
