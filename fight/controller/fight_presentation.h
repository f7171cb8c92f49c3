// `FightPresentation`: the fight controller's presentation services. Hero
// voice lines (a chosen hero's, a living hero's, a hero's "cannot do
// that"), the raid's music, the speed button, a particle burst, the active
// hero's loaded lines, and the lists of the match's content that the scene
// loader preloads.
#pragma once

#include <string>
#include <vector>

#include "core/audio/sound_id.h"
#include "core/slots/hero_voice_lines.h"
#include "fight/controller/controller_part.h"
#include "shell/scenes/gameplay_logic.h"

class AvatarDef;
class ChestDef;
class HeroDef;
class SkillDef;

namespace engine {
class Object;
}  // namespace engine

namespace fight {

class FightPresentation : public ControllerPart {
 public:
  using ClipsByKind = ActiveHeroVoiceLines::ClipsByKind;
  using ControllerPart::ControllerPart;

  // A hero chosen this round says a line of `kind`.
  void PlayRandomSkillSelectedCharacterVoiceline(VoiceLineType kind);
  // A living hero of the local side says a line of `kind`.
  void PlayRandomAliveCharacterVoiceline(VoiceLineType kind);
  // Plays a line of `kind` of the hero `heroDefId` when it has one.
  void PlayHeroVoiceLine(const std::string& heroDefId, VoiceLineType kind, bool interrupt);
  // The hero's "cannot do that" line, over no other line.
  void PlayCannotDoThatVoiceLine(const std::string& heroDefId);
  // The hero whose turn the shown snapshot is at: its loaded clips.
  const ClipsByKind* GetActiveHeroVoiceLines() const;
  // The map's boss or regular songs, unless that list plays already.
  void SetupRaidMusic(bool boss, bool force);
  // The speed button: the playback steps its speed cycle.
  void OnSpeedIncreased();
  // A short burst of the object's particle system.
  void ShowBriefly(engine::Object& object);

  // What the scene loader preloads for the match.
  std::vector<const HeroDef*> GetAllHeroesInMatch() const;
  std::vector<const ChestDef*> GetAllChestsInMatch() const;
  std::vector<const SkillDef*> GetAllSkillsInMatch() const;
  std::vector<const AvatarDef*> GetAllAvatarsInMatch() const;
  shell::MatchContent GetMatchContent() const;

 private:
  // The hero whose lines may play now: null for an unknown id and while the
  // fight plays without its visuals.
  const HeroDef* SpeakingHero(const std::string& heroDefId) const;

  mutable ClipsByKind activeHeroClips_;
};

}  // namespace fight
