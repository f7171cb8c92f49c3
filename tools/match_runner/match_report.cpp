/*
 * Turns simulator snapshots and match outcomes into text for people and JSON for programs.
 * CombatLog::Add and SnapshotJsonLine each take one snapshot: the log keeps the last round and
 * stage between calls to know when a new heading is due, while the JSON line depends on its
 * snapshot alone. WriteSummary and OutcomeJsonLine do the same pair of jobs for a finished
 * outcome. Enum names come from the model's JSON layer, but several JSON fields carry the plain
 * enum number.
 */
#include "tools/match_runner/match_report.h"

#include <cstdio>

#include "model/json/enum_names.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/json/json_writer.h"
#include "sim/match/simulator_state_snapshot.h"
#include "tools/match_runner/match_runner.h"

namespace tools {

namespace {

using Raid::CombatEffectType;

// A dash stands for a missing character, as it does for a missing target in EventText.
std::string IdOf(const Raid::CharacterPtr& character) { return character ? character->m_Id : std::string("-"); }

// Gives one event without indent or line end, which the caller adds. A critical hit of 12 that
// leaves "h1" at 30 of 50 reads "damage 12 critical to h1 (30/50, shield 0)".
std::string EventText(const Raid::CombatStateSnapshot& event) {
  const std::string target = event.m_TargetId.value_or("-");
  // Built for every event, but only damage, heal and shield lines use it.
  const std::string health = " (" + std::to_string(event.m_HealthFinal) + "/" + std::to_string(event.m_MaxHealth) +
                             ", shield " + std::to_string(event.m_ShieldFinal) + ")";
  switch (event.m_EffectType) {
    case CombatEffectType::DAMAGE:
      return "damage " + std::to_string(event.m_Value) + (event.m_IsCrit ? " critical" : "") + " to " + target + health;
    case CombatEffectType::HEAL:
      return "heal " + std::to_string(event.m_Value) + " to " + target + health;
    case CombatEffectType::SHIELD:
      return "shield " + std::to_string(event.m_Value) + " to " + target + health;
    case CombatEffectType::STATUS_EFFECT:
      return "status " + event.m_StatusEffect.m_Id.value_or("?") + " (context " +
             std::to_string(static_cast<int>(event.m_StatusEffectContext)) + ") on " + target;
    case CombatEffectType::STAT_CHANGES:
      return "stat changes on " + target;
    case CombatEffectType::SHIELD_LOST:
      return "shield lost by " + target;
    case CombatEffectType::GAIN_MANA:
      return "mana " + std::to_string(event.m_Value) + " for " + target;
    case CombatEffectType::DRAW:
      return target + " draws " + event.m_CardId.value_or("?");
    case CombatEffectType::DISCARD:
      return target + " discards " + event.m_CardId.value_or("?");
    case CombatEffectType::ITEM_EQUIPPED:
      return target + " equips " + event.m_ItemEquipped.value_or("?");
    // Effects without wording of their own are still logged, by number, so that none disappears
    // from the log.
    default:
      return "event " + std::to_string(static_cast<int>(event.m_EffectType)) + " on " + target;
  }
}

// Writes the key even when there is no text, with null as its value, so readers can count on the
// key being there. It must be called inside an open object.
void WriteOptionalText(Raid::Json::Writer& writer, std::string_view key, const std::optional<std::string>& text) {
  writer.Key(key);
  if (text) {
    writer.String(*text);
  } else {
    writer.Null();
  }
}

}  // namespace

std::string EndStateName(Raid::EndState state) { return Model::Json::EnumText(state); }

std::string SimulationTypeName(Raid::SimulationType type) { return Model::Json::EnumText(type); }

// Snapshots have to come in match order, because a heading is written whenever round or stage
// differs from the previous call; mixed-up snapshots would repeat headings.
void CombatLog::Add(const Raid::SimulatorStateSnapshot& snapshot) {
  if (snapshot.m_CurrentRound != round_ || snapshot.m_CurrentStage != stage_) {
    round_ = snapshot.m_CurrentRound;
    stage_ = snapshot.m_CurrentStage;
    // Stages count from 0 in the snapshot and from 1 in the log, so stage 0 prints as "stage 1".
    out_ << "round " << round_ << " (stage " << stage_ + 1 << ")\n";
  }
  // A skill may still be set in other states; checking the state keeps it from being logged as
  // played again.
  const bool played =
      snapshot.m_State == Raid::SimulatorState::PLAY_SKILL || snapshot.m_State == Raid::SimulatorState::PLAY_PASSIVE;
  if (played && snapshot.m_SkillToPlay) {
    // A skipped turn is logged too, as "cannot play", with the skill that was due.
    out_ << "  " << IdOf(snapshot.m_ActiveCharacter) << (snapshot.m_TurnIsSkipped ? " cannot play " : " plays ")
         << snapshot.m_SkillToPlay->m_SkillDefId.value_or("?");
    if (snapshot.m_SelectedTarget) out_ << " on " << snapshot.m_SelectedTarget->m_Id;
    out_ << "\n";
  }
  // Events follow the skill line and are indented deeper, so they read as its results. A snapshot
  // without a skill can still have events.
  if (snapshot.m_CombatStateSnapshots) {
    for (const Raid::CombatStateSnapshot& event : *snapshot.m_CombatStateSnapshots) {
      out_ << "    " << EventText(event) << "\n";
    }
  }
  if (snapshot.m_MovesetSnapshots) {
    for (const Raid::MovesetSnapshot& moveset : *snapshot.m_MovesetSnapshots) {
      out_ << "    " << moveset.m_EnemyDefId.value_or("?") << " chooses moveset " << moveset.m_MovesetIndex << "\n";
    }
  }
}

// Puts one snapshot into one JSON object. Keys are written in a fixed order and are present even
// when empty, so lines can be compared with each other.
std::string SnapshotJsonLine(const Raid::SimulatorStateSnapshot& snapshot) {
  Raid::Json::Writer writer;
  writer.BeginObject();
  // Widens every number to 64 bits and writes key and value together, as each key must be followed
  // by its value.
  const auto integer = [&writer](std::string_view key, int64_t value) {
    writer.Key(key);
    writer.Integer(value);
  };
  integer("state", static_cast<int>(snapshot.m_State));
  // The stage is written as stored, from 0, so it is one lower than in the combat log.
  integer("stage", snapshot.m_CurrentStage);
  integer("round", snapshot.m_CurrentRound);
  integer("score", snapshot.m_Score);
  integer("gold", snapshot.m_Gold);
  integer("manaPlayer1", snapshot.m_ManaPlayer1);
  integer("manaPlayer2", snapshot.m_ManaPlayer2);
  integer("livesPlayer1", snapshot.m_LivesPlayer1);
  integer("livesPlayer2", snapshot.m_LivesPlayer2);
  integer("killsPlayer1", snapshot.m_KillCountPlayer1);
  integer("killsPlayer2", snapshot.m_KillCountPlayer2);
  // The explicit optional is needed because a plain string and nullopt have no common type for the
  // conditional.
  WriteOptionalText(
      writer, "active",
      snapshot.m_ActiveCharacter ? std::optional<std::string>(snapshot.m_ActiveCharacter->m_Id) : std::nullopt);
  // Null can mean two things here: no skill to play, or a skill without a definition id.
  WriteOptionalText(writer, "skill", snapshot.m_SkillToPlay ? snapshot.m_SkillToPlay->m_SkillDefId : std::nullopt);
  WriteOptionalText(
      writer, "target",
      snapshot.m_SelectedTarget ? std::optional<std::string>(snapshot.m_SelectedTarget->m_Id) : std::nullopt);
  integer("validation", static_cast<int>(snapshot.m_SkillToPlayValidation));
  writer.Key("turnSkipped");
  writer.Boolean(snapshot.m_TurnIsSkipped);

  writer.Key("characters");
  writer.BeginArray();
  for (const Raid::CharacterPtr& character : snapshot.m_StageCharacters) {
    // Empty places are left out, so a position in this array is not a place on the stage; match
    // characters by "id".
    if (!character) continue;
    writer.BeginObject();
    writer.Key("id");
    writer.String(character->m_Id);
    integer("hp", character->m_CurHP);
    integer("maxHp", character->m_Health);
    integer("shield", character->m_CurShield);
    writer.Key("alive");
    writer.Boolean(character->m_IsAlive);
    writer.Key("statusEffects");
    writer.BeginArray();
    // A status effect without an id becomes null instead of being dropped, so the array's length
    // is still the number of attached effects.
    for (const Raid::StatusEffectData& status : character->m_AttachedStatusEffects) {
      if (status.m_Id) {
        writer.String(*status.m_Id);
      } else {
        writer.Null();
      }
    }
    writer.EndArray();
    writer.EndObject();
  }
  writer.EndArray();

  writer.Key("events");
  writer.BeginArray();
  // The array is opened and closed outside this check, so a snapshot without events gives [] and
  // not a missing key.
  if (snapshot.m_CombatStateSnapshots) {
    for (const Raid::CombatStateSnapshot& event : *snapshot.m_CombatStateSnapshots) {
      writer.BeginObject();
      integer("type", static_cast<int>(event.m_EffectType));
      WriteOptionalText(writer, "target", event.m_TargetId);
      integer("value", event.m_Value);
      integer("hp", event.m_HealthFinal);
      integer("maxHp", event.m_MaxHealth);
      integer("shield", event.m_ShieldFinal);
      writer.Key("critical");
      writer.Boolean(event.m_IsCrit);
      WriteOptionalText(writer, "card", event.m_CardId);
      WriteOptionalText(writer, "statusEffect", event.m_StatusEffect.m_Id);
      integer("context", static_cast<int>(event.m_StatusEffectContext));
      WriteOptionalText(writer, "item", event.m_ItemEquipped);
      writer.Key("chained");
      writer.Boolean(event.m_NextIsChained);
      writer.EndObject();
    }
  }
  writer.EndArray();

  writer.Key("movesets");
  writer.BeginArray();
  if (snapshot.m_MovesetSnapshots) {
    for (const Raid::MovesetSnapshot& moveset : *snapshot.m_MovesetSnapshots) {
      writer.BeginObject();
      WriteOptionalText(writer, "enemy", moveset.m_EnemyDefId);
      integer("index", moveset.m_MovesetIndex);
      writer.EndObject();
    }
  }
  writer.EndArray();
  writer.EndObject();
  return writer.Take();
}

// The end state is written by name here, unlike the numeric "state" of SnapshotJsonLine.
std::string OutcomeJsonLine(const MatchOutcome& outcome) {
  Raid::Json::Writer writer;
  writer.BeginObject();
  writer.Key("endState");
  writer.String(EndStateName(outcome.m_EndState));
  writer.Key("localSideWon");
  writer.Boolean(outcome.m_LocalSideWon);
  // The first entry spells out its type so that the braces after it can be read as the same pair
  // type. The list's order is the order of the keys.
  for (const auto& [key, value] : {std::pair<const char*, int32_t>{"rounds", outcome.m_Rounds},
                                   {"stage", outcome.m_Stage},
                                   {"allyScore", outcome.m_AllyScore},
                                   {"enemyScore", outcome.m_EnemyScore},
                                   {"gold", outcome.m_Gold},
                                   {"killsPlayer1", outcome.m_KillsPlayer1},
                                   {"killsPlayer2", outcome.m_KillsPlayer2},
                                   {"checksum", outcome.m_Checksum}}) {
    writer.Key(key);
    writer.Integer(value);
  }
  // This key appears only when there is a reason to give, so its presence marks an unfinished
  // match.
  if (!outcome.m_Unfinished.empty()) {
    writer.Key("unfinished");
    writer.String(outcome.m_Unfinished);
  }
  writer.EndObject();
  return writer.Take();
}

// Writes several lines for a person to read. The "refused" and "unfinished" lines appear only when
// they apply, so later lines have no fixed position.
void WriteSummary(std::ostream& out, const MatchOutcome& outcome) {
  out << "end: " << EndStateName(outcome.m_EndState)
      << (outcome.m_LocalSideWon ? ", the local side won" : ", the local side did not win") << "\n";
  if (outcome.m_EndState == Raid::EndState::ERROR) {
    // Without the player 1 flag the error is put down to player 2.
    out << "refused: the round of player " << (outcome.m_Player1Error ? 1 : 2) << " (code "
        << static_cast<int>(outcome.m_ErrorCode) << ")\n";
  }
  if (!outcome.m_Unfinished.empty()) out << "unfinished: " << outcome.m_Unfinished << "\n";
  out << "rounds: " << outcome.m_Rounds << ", stage " << outcome.m_Stage + 1 << "\n";
  out << "score: " << outcome.m_AllyScore << " against " << outcome.m_EnemyScore << "\n";
  out << "kills: " << outcome.m_KillsPlayer1 << " and " << outcome.m_KillsPlayer2
      << ", lives: " << outcome.m_LivesPlayer1 << " and " << outcome.m_LivesPlayer2 << "\n";
  out << "gold: " << outcome.m_Gold << "\n";
  char hex[16];
  // Casting to unsigned first shows the checksum's 32 bits: -17 prints as ffffffef. Eight digits
  // and the closing zero fit the buffer.
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(static_cast<uint32_t>(outcome.m_Checksum)));
  out << "checksum: " << outcome.m_Checksum << " (0x" << hex << ")\n";
}

}  // namespace tools
