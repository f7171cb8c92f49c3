/*
 * Turns the match state held by the controller into voice lines, raid music and lists of content
 * to preload. A line to be played first has its hero resolved by `SpeakingHero`, which is where
 * silence without visuals is decided. The lists walk the simulator's stage characters, its config
 * or its match data and resolve ids through `FindDef`, so an id that finds nothing is left out
 * rather than stopping the walk. Most of the state read here belongs to the controller; this part
 * itself keeps just the active hero's clips.
 */
#include "fight/controller/fight_presentation.h"

#include <algorithm>
#include <string>

#include "content/convert/sim_data_converter.h"
#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/map_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/skill_def.h"
#include "content/game_utils/definition_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"
#include "fight/controller/game_manager.h"
#include "fight/links/fight_playback_links.h"
#include "fight/scene/character_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/player_info.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

// Takes the lookup as a member pointer so that one helper serves heroes, chests, skills and
// avatars. A lookup that throws reads as null here, which lets callers treat a missing id and an
// unknown one alike.
template <class Def>
const Def* FindDef(const Def& (GameDataLookup::*lookUp)(const std::string&) const, const std::string& id) {
  if (id.empty()) return nullptr;
  try {
    return &(GameUtils::GameData().*lookUp)(id);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Compares addresses, not ids, and keeps the order of first appearance: adding A, B, A leaves A,
// B. Null is accepted and ignored, so the result of `FindDef` can be passed straight in.
template <class T>
void AddOnce(std::vector<const T*>& list, const T* item) {
  if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

const HeroDef* FightPresentation::SpeakingHero(const std::string& heroDefId) const {
  // A fight played without its visuals says nothing either.
  const fight::FightPlaybackLinks* playback = game_->FightPlayback();
  // With no playback seated the fight counts as shown, and the hero may speak.
  if (playback != nullptr && playback->IsNoVisuals()) return nullptr;
  return FindDef(&GameDataLookup::GetHeroById, heroDefId);
}

void FightPresentation::PlayHeroVoiceLine(const std::string& heroDefId, VoiceLineType kind, bool interrupt) {
  const HeroDef* hero = SpeakingHero(heroDefId);
  // A hero without a loaded dictionary, or with no clips of this kind, stays silent; no other kind
  // is tried instead.
  if (hero == nullptr || !hero->m_LoadedVoicelinesDictionary) return;
  const std::vector<engine::AudioClipRef>* clips = hero->m_LoadedVoicelinesDictionary->Find(kind);
  if (clips == nullptr || clips->empty()) return;
  GameUtils::PlayVoiceLine(*clips, false, interrupt);
}

void FightPresentation::PlayCannotDoThatVoiceLine(const std::string& heroDefId) {
  if (const HeroDef* hero = SpeakingHero(heroDefId)) GameUtils::PlayCannotDoThatVoiceLine(*hero);
}

// Draws one of the chosen heroes first and checks it afterwards. If the drawn hero has no view or
// is not on the stage, nothing is said and no second hero is drawn.
void FightPresentation::PlayRandomSkillSelectedCharacterVoiceline(VoiceLineType kind) {
  if (game_->m_HeroesWithChosenSkill.empty() || game_->m_Simulator == nullptr) return;
  // Indexing needs the upper bound to be exclusive: with three heroes the draw must land on 0, 1
  // or 2. The list must not be empty, which the check above ensures.
  const std::string& casterId = game_->m_HeroesWithChosenSkill[static_cast<std::size_t>(
      game_->GetEngine().GetRandom().Int(0, static_cast<int>(game_->m_HeroesWithChosenSkill.size())))];
  const fight::CharacterManager* characters = game_->m_CharacterManager.Get();
  // Without a character manager this check is skipped, and the stage list alone decides.
  if (characters != nullptr && characters->Find(casterId, true) == nullptr) return;
  for (const Raid::CharacterPtr& character : game_->m_Simulator->m_StageCharacters) {
    if (character != nullptr && character->m_Id == casterId) {
      PlayHeroVoiceLine(character->m_DefId.value_or(std::string()), kind, true);
      return;
    }
  }
}

// Unlike the line of a chosen hero, this filters first and draws from what remains, so a dead or
// unseen character never uses up the draw.
void FightPresentation::PlayRandomAliveCharacterVoiceline(VoiceLineType kind) {
  if (game_->m_Simulator == nullptr) return;
  std::vector<const Raid::Character*> alive;
  const fight::CharacterManager* characters = game_->m_CharacterManager.Get();
  for (const Raid::CharacterPtr& character : game_->m_Simulator->m_StageCharacters) {
    if (character == nullptr || !character->m_IsAlive || !character->m_IsPlayer) continue;
    if (characters != nullptr && characters->Find(character->m_Id, true) == nullptr) continue;
    alive.push_back(character.get());
  }
  if (alive.empty()) return;
  const Raid::Character* speaker =
      alive[static_cast<std::size_t>(game_->GetEngine().GetRandom().Int(0, static_cast<int>(alive.size())))];
  PlayHeroVoiceLine(speaker->m_DefId.value_or(std::string()), kind, true);
}

void FightPresentation::SetupRaidMusic(bool boss, bool force) {
  if (!force && boss == game_->m_PlayingBossMusic) return;
  // Leaves before the flag is changed, so a call made without a raid does not stop a later one
  // from starting the music.
  if (game_->m_RaidDef == nullptr) return;
  game_->m_PlayingBossMusic = boss;
  const MapDef* map = game_->m_RaidDef->m_Map.Get();
  if (map == nullptr) return;
  // The list is tested only for being empty; `PlayRaidMusic` is given the flag, not the songs.
  const std::vector<std::string>& songs = boss ? map->m_BossSongs : map->m_Songs;
  if (!songs.empty()) GameUtils::PlayRaidMusic(boss);
}

void FightPresentation::OnSpeedIncreased() {
  if (fight::FightPlaybackLinks* playback = game_->FightPlayback()) playback->OnPlaySpeedModified(-1.0f);
}

void FightPresentation::ShowBriefly(engine::Object& object) {
  if (engine::ParticleSystem* particles = object.Get<engine::ParticleSystem>()) particles->Play();
}

std::vector<const HeroDef*> FightPresentation::GetAllHeroesInMatch() const {
  std::vector<const HeroDef*> heroes;
  if (game_->m_Simulator == nullptr) return heroes;
  for (const Raid::CharacterPtr& character : game_->m_Simulator->m_StageCharacters) {
    if (character == nullptr || !character->m_IsHero) continue;
    // A character without a definition id passes an empty string, which `FindDef` turns into null
    // and `AddOnce` drops. Two characters of the same hero give one entry.
    AddOnce(heroes, FindDef(&GameDataLookup::GetHeroById, character->m_DefId.value_or(std::string())));
  }
  return heroes;
}

std::vector<const ChestDef*> FightPresentation::GetAllChestsInMatch() const {
  std::vector<const ChestDef*> chests;
  // The config is read only once `HasConfig` holds. Simulation types other than the three handled
  // below give an empty list.
  if (game_->m_Simulator == nullptr || !game_->m_Simulator->HasConfig()) return chests;
  const Raid::SimConfig& config = game_->m_Simulator->Config();
  const auto add = [&chests](const std::string& id) { AddOnce(chests, FindDef(&GameDataLookup::GetChestById, id)); };
  if (config.m_SimulationType == Raid::SimulationType::ENDLESS_PVE) {
    if (config.m_EndlessPVEConfig) {
      for (const std::string& id : config.m_EndlessPVEConfig->m_RewardChestIds) add(id);
    }
  } else if (config.m_SimulationType == Raid::SimulationType::RAID_PVE ||
             config.m_SimulationType == Raid::SimulationType::TRAINING) {
    if (config.m_RaidPVEConfig && config.m_RaidPVEConfig->m_ProgressChests) {
      for (const Raid::RaidChest& chest : *config.m_RaidPVEConfig->m_ProgressChests) {
        add(chest.m_ChestId.value_or(std::string()));
      }
    }
  }
  return chests;
}

// Per character the order is deck, ultimate, then rune skills. Only runes are checked against the
// list so far: a deck of A, A, B with ultimate U and runes for A and C gives A, A, B, U, C.
std::vector<const SkillDef*> FightPresentation::GetAllSkillsInMatch() const {
  std::vector<const SkillDef*> skills;
  if (game_->m_Simulator == nullptr) return skills;
  const auto skillOf = [](const Raid::SkillPtr& skill) {
    return skill != nullptr ? FindDef(&GameDataLookup::GetSkillById, skill->m_SkillDefId.value_or(std::string()))
                            : nullptr;
  };
  for (const Raid::CharacterPtr& character : game_->m_Simulator->m_StageCharacters) {
    if (character == nullptr) continue;
    // Each card of the deck, copies included, for the hands to draw.
    for (const Raid::SkillPtr& skill : character->m_Skills) {
      if (const SkillDef* def = skillOf(skill)) skills.push_back(def);
    }
    if (const SkillDef* ultimate = skillOf(character->m_Ultimate)) skills.push_back(ultimate);
    for (const std::optional<Raid::Perk>& perk : character->m_Perks) {
      // A perk slot may be empty, and only runes are taken as carrying a skill to preload.
      if (!perk || perk->m_Type != Raid::PerkType::RUNE) continue;
      AddOnce(skills, FindDef(&GameDataLookup::GetSkillById, perk->m_SkillDefId.value_or(std::string())));
    }
  }
  return skills;
}

// Player 1 comes before player 2, and a shared avatar is listed twice. A player without a known
// avatar leaves no gap, so a single entry does not tell whose it is.
std::vector<const AvatarDef*> FightPresentation::GetAllAvatarsInMatch() const {
  std::vector<const AvatarDef*> avatars;
  if (game_->m_Simulator == nullptr || game_->m_Simulator->m_MatchData == nullptr) return avatars;
  const Raid::MatchData& match = *game_->m_Simulator->m_MatchData;
  const auto avatarOf = [](const std::optional<Raid::PlayerInfo>& player) {
    return player ? FindDef(&GameDataLookup::GetAvatarById, player->m_AvatarId.value_or(std::string())) : nullptr;
  };
  if (const AvatarDef* first = avatarOf(match.m_Player1Info)) avatars.push_back(first);
  if (const AvatarDef* second = avatarOf(match.m_Player2Info)) avatars.push_back(second);
  return avatars;
}

shell::MatchContent FightPresentation::GetMatchContent() const {
  return {GetAllSkillsInMatch(), GetAllHeroesInMatch(), GetAllChestsInMatch(), GetAllAvatarsInMatch()};
}

// The pointer returned is to a member that the next successful call clears and refills, so a
// caller must not hold on to its contents across calls. The member is mutable because this const
// method rebuilds it.
const FightPresentation::ClipsByKind* FightPresentation::GetActiveHeroVoiceLines() const {
  const HeroDef* hero = SimDataConverter::GetActiveCharacterHeroDef();
  if (hero == nullptr || !hero->m_LoadedVoicelinesDictionary) return nullptr;
  activeHeroClips_.clear();
  for (const auto& [kind, clips] : *hero->m_LoadedVoicelinesDictionary) activeHeroClips_[kind] = clips;
  return &activeHeroClips_;
}

}  // namespace fight
