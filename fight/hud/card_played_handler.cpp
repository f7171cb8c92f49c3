/*
 * Fills the played-card panel from a simulator snapshot and drives its animations. Setup and
 * SetupCustomCard switch the panel on, clear the vanishing flag, set or hide the cancel and
 * retarget texts, fill the card face and then pass the snapshot to FillTargetRows, which filters
 * its combat events through ShownOnCard. The same panel is set up again and again, so each set-up
 * also has to undo what the last one left. Vanish only fires a trigger; the object goes inactive
 * later, when the "Hide" call arrives.
 */
#include "fight/hud/card_played_handler.h"

#include <algorithm>

#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/describe/description_texts.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/definition_lookup.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/combat_state_snapshot.h"
#include "sim/match/simulator_state_snapshot.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

using ui::kit::SetShown;

// VALID and UNDEFINED have no case here and fall to the general cancelled text, so whether the
// text is seen has to be decided by the caller.
const char* CancelReasonTextId(Raid::SkillToPlayValidation validity) {
  using V = Raid::SkillToPlayValidation;
  switch (validity) {
    case V::CASTER_IS_DEAD:
      return "INFO/TID_DEAD_CASTER";
    case V::CASTER_IS_STUNNED:
      return "INFO/TID_STUNNED_CASTER";
    case V::CASTER_IS_EXHAUSTED:
      return "INFO/TID_EXHAUSTED_CASTER";
    case V::CASTER_IS_ICEBLOCK:
      return "INFO/TID_CASTER_ICEBLOCK";
    case V::TARGET_IS_DEAD:
      return "INFO/TID_DEAD_TARGET";
    case V::INVALID_TARGET:
      return "INFO/TID_INVALID_TARGET";
    default:
      return "INFO/TID_CANCELLED";
  }
}

// The snapshot's source status has a definition of that kind.
bool FromStatusOfKind(const Raid::CombatStateSnapshot& snapshot, Raid::StatusEffectType kind) {
  const std::string id = snapshot.m_SourceStatusEffectId.value_or("");
  if (id.empty()) return false;
  // A null result from the lookup counts as no match, so an event with an unknown source status is
  // left off the filtered cards.
  const StatusEffectDef* status = fight::FindDefinition(
      "Status effect " + id, [&]() -> const StatusEffectDef& { return GameUtils::GameData().GetStatusEffectById(id); });
  return status != nullptr && status->m_Effect == kind;
}

}  // namespace

bool ShownOnCard(const Raid::CombatStateSnapshot& snapshot, bool bombOnly, bool steelskinOnly) {
  if (snapshot.m_DontShowFloatingText) return false;
  // The bomb filter is tested first and wins if both flags are set. The enum comparisons come
  // before FromStatusOfKind, so the definition is looked up only for events that already have the
  // right effect.
  if (bombOnly) {
    return snapshot.m_EffectType == Raid::CombatEffectType::DAMAGE &&
           snapshot.m_StatusEffectContext == Raid::StatusEffectContext::TRIGGERED &&
           FromStatusOfKind(snapshot, Raid::StatusEffectType::BOMB);
  }
  if (steelskinOnly) {
    return snapshot.m_EffectType == Raid::CombatEffectType::HEAL &&
           FromStatusOfKind(snapshot, Raid::StatusEffectType::STEELSKIN);
  }
  return true;
}

namespace {

// With an id, finds the row that already shows that character; with nullopt, the first free row.
// Rows are tried in list order, so targets fill a side from its first row. Null means that no row
// fits.
CombatLogTargetBlock* FirstRow(const std::vector<engine::Ref<CombatLogTargetBlock>>& rows,
                               const std::optional<std::string>& characterId) {
  for (const engine::Ref<CombatLogTargetBlock>& ref : rows) {
    CombatLogTargetBlock* row = ref.Get();
    if (row == nullptr) continue;
    if (characterId ? row->Shows(*characterId) : row->IsFree()) return row;
  }
  return nullptr;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new kind lacks a name; the return after
// it covers values outside the enum.
const char* CustomLogKindName(CustomLogKind kind) {
  switch (kind) {
    case CustomLogKind::BOMB:
      return "BOMB";
    case CustomLogKind::STEELSKIN:
      return "STEELSKIN";
    case CustomLogKind::REST:
      return "REST";
    case CustomLogKind::START_OF_ROUND:
      return "START_OF_ROUND";
    case CustomLogKind::END_OF_ROUND:
      return "END_OF_ROUND";
  }
  return "UNKNOWN";
}

CardPlayedHandler::CardPlayedHandler() { RegisterCall("Hide", &CardPlayedHandler::Hide); }

// A null skill skips the face and the mana melt, while texts, rows, colours and animation are
// still set. The caster is the snapshot's active character; without one the face is drawn but its
// combat values are hidden.
void CardPlayedHandler::Setup(const std::shared_ptr<const Raid::Skill>& skill,
                              const Raid::SimulatorStateSnapshot& snapshot, bool animate, bool playerSide) {
  GetObject().SetActive(true);
  m_Vanishing = false;
  const Raid::CharacterPtr& caster = snapshot.GetActiveCharacter();
  const Raid::SkillToPlayValidation validity = snapshot.m_SkillToPlayValidation;
  ShowCancelReason(validity);
  if (validity == Raid::SkillToPlayValidation::VALID) {
    ShowRetargetReason(snapshot.m_RetargetValidation);
  } else {
    // A cancelled cast shows no retarget reason. The label may still be enabled from the last
    // set-up, and it shares its place on the panel with the cancel text, so it has to be turned
    // off here.
    ui::kit::SetEnabled(m_TextRetarget, false);
  }
  if (SkillVisualsHandler* face = m_SkillVisualsHandler.Get(); face != nullptr && skill != nullptr) {
    face->SetupVisuals(*skill, false, false, false);
    if (caster != nullptr) {
      const Raid::CharacterStats turnStats = caster->m_StatsAtBeginningOfTurn.value_or(Raid::CharacterStats());
      // The face gets a new copy of the skill, since the caller's is const. Missing turn stats are
      // replaced by default ones.
      face->SetupGameplay(std::make_shared<Raid::Skill>(*skill), caster->GetBaseStats(), turnStats,
                          snapshot.m_ManaPaid);
    } else {
      face->HideCombatValues();
    }
  }
  if (m_ContainerExtendedLog.Get() != nullptr) FillTargetRows(snapshot, false, false);
  if (engine::Image* border = m_BorderVFX.Get()) {
    // SetupCustomCard switches this object off, so a panel that showed a custom card before needs
    // it switched on again.
    border->GetObject().SetActive(true);
    border->SetColor(playerSide ? m_PlayerColor : m_EnemyColor);
  }
  ApplySideColors(playerSide);
  if (animate) PlaySpawnAnimation(playerSide);
  // Does not depend on `animate`, so a preview from the log reports its mana melt too.
  if (skill != nullptr) StartManaMelt(*skill, playerSide);
}

// No cast stands behind a custom card, so the cancel and retarget parts and the border of an
// earlier skill are hidden without looking at the snapshot's validation.
void CardPlayedHandler::SetupCustomCard(CustomCardKind kind, const Raid::SimulatorStateSnapshot& snapshot,
                                        bool animate) {
  GetObject().SetActive(true);
  m_Vanishing = false;
  SetShown(m_ContainerCancelled, false);
  ui::kit::SetEnabled(m_TextRetarget, false);
  ui::kit::SetEnabled(m_TextCancelled, false);
  if (engine::Image* border = m_BorderVFX.Get()) border->GetObject().SetActive(false);
  engine::SpritePtr picture;
  if (const auto found = m_CustomCardSprites.find(kind); found != m_CustomCardSprites.end()) {
    picture = found->second;
  } else if (m_KindsWithoutPicture.insert(kind).second) {
    GameUtils::GameLog::LogError(std::string("CardPlayedHandler: no picture for the custom card ") +
                                 CustomLogKindName(kind));
  }
  if (SkillVisualsHandler* face = m_SkillVisualsHandler.Get())
    face->CustomSet(CustomCardTitle(kind), picture, Raid::Element::NORMAL, 0, -1, false, true);
  // REST, START_OF_ROUND and END_OF_ROUND pass both filters as false, so ShownOnCard drops only
  // the events kept off screen.
  if (m_ContainerExtendedLog.Get() != nullptr)
    FillTargetRows(snapshot, kind == CustomCardKind::BOMB, kind == CustomCardKind::STEELSKIN);
  // A custom card keeps the trail and particle colours of the last set-up.
  if (animate) PlaySpawnAnimation(true);
}

std::string CardPlayedHandler::CustomCardTitle(CustomCardKind kind) {
  switch (kind) {
    case CustomCardKind::BOMB:
      return GameUtils::GetTranslation("GAMEPLAY/TID_BOMB_EXPL");
    case CustomCardKind::STEELSKIN: {
      // This title is the status effect's own name, so it needs the definition. Without one the
      // error is logged on each call and the title stays empty.
      const StatusEffectDef* steelskin = GameUtils::GameData().GetStatusEffectDef(Raid::StatusEffectType::STEELSKIN);
      if (steelskin == nullptr) {
        GameUtils::GameLog::LogError("CardPlayedHandler: no status effect of kind STEELSKIN");
        return {};
      }
      return GameUtils::GetTranslation(steelskin->m_NameTID);
    }
    case CustomCardKind::REST:
      return GameUtils::GetTranslation("MISC/TID_REST");
    case CustomCardKind::START_OF_ROUND:
      return GameUtils::GetTranslation("SKILLDESC/TID_KDK213");
    case CustomCardKind::END_OF_ROUND:
      return GameUtils::GetTranslation("SKILLDESC/TID_KDK217");
  }
  return {};
}

void CardPlayedHandler::Vanish() {
  engine::Animator* animator = m_AnimationStateMachine.Get();
  // PlaySpawnAnimation takes the animator, so a panel that has only been set up without animation
  // stops here and m_Vanishing stays false.
  if (animator == nullptr) return;
  m_Vanishing = true;
  animator->SetTrigger(kVanish);
}

// Leaves m_Vanishing as it is; the next set-up clears it.
void CardPlayedHandler::Hide() { GetObject().SetActive(false); }

void CardPlayedHandler::ShowCancelReason(Raid::SkillToPlayValidation validity) {
  const bool cancelled = validity != Raid::SkillToPlayValidation::VALID;
  if (engine::Label* text = m_TextCancelled.Get()) {
    // The text is written for a valid cast as well: VALID gives the general cancelled text, which
    // the next line keeps disabled. CASTER_IS_DEAD gives "INFO/TID_DEAD_CASTER" and is shown
    // together with its container.
    text->SetText(GameUtils::GetTranslation(CancelReasonTextId(validity)));
    text->SetEnabled(cancelled);
  }
  SetShown(m_ContainerCancelled, cancelled);
}

void CardPlayedHandler::ShowRetargetReason(Raid::RetargetValidation reason) {
  std::string text = GameUtils::GetTranslation("GAMEPLAY/TID_TARGET_CHANGED");
  // Adds the status icon in brackets after the sentence, so DIZZY reads as the translated text
  // followed by " (icon tag)".
  const auto withIcon = [&text](Raid::StatusEffectType kind) {
    text += " (" + GameUtils::GetKeywordSpriteTag(kind, true) + ")";
  };
  switch (reason) {
    case Raid::RetargetValidation::TAUNT:
      withIcon(Raid::StatusEffectType::TAUNT);
      break;
    case Raid::RetargetValidation::DIZZY:
      withIcon(Raid::StatusEffectType::DIZZY);
      break;
    case Raid::RetargetValidation::STEALTH:
      // The stealth reason takes its icon from the status type INVISIBILITY.
      withIcon(Raid::StatusEffectType::INVISIBILITY);
      break;
    // Other reasons keep the plain sentence without an icon; only UNCHANGED hides the label below.
    default:
      break;
  }
  if (engine::Label* label = m_TextRetarget.Get()) {
    label->SetText(text);
    label->SetEnabled(reason != Raid::RetargetValidation::UNCHANGED);
  }
}

void CardPlayedHandler::ApplySideColors(bool playerSide) {
  if (engine::TrailRenderer* trail = m_Trail.Get())
    trail->colorGradient = playerSide ? m_ColorFriendlyTrail : m_ColorEnemyTrail;
  if (engine::ParticleSystem* particle = m_Particle.Get())
    particle->startColor = playerSide ? m_ColorFriendlyParticle : m_ColorEnemyParticle;
}

void CardPlayedHandler::PlaySpawnAnimation(bool playerSide) {
  m_AnimationStateMachine = GetObject().Get<engine::Animator>();
  if (engine::Animator* animator = m_AnimationStateMachine.Get())
    animator->SetTrigger(playerSide ? kSpawnPlayer : kSpawnEnemy);
}

void CardPlayedHandler::FillTargetRows(const Raid::SimulatorStateSnapshot& snapshot, bool bombOnly,
                                       bool steelskinOnly) {
  SetShown(m_ContainerExtendedLog, true);
  // Frees the rows of both sides before the early return below. Otherwise a snapshot without
  // events would keep the last card's targets, and FirstRow would find no free row for new ones.
  for (const auto* rows : {&m_AllyBlocks, &m_EnemyBlocks}) {
    for (const engine::Ref<CombatLogTargetBlock>& row : *rows) {
      if (CombatLogTargetBlock* block = row.Get()) block->Setup(nullptr);
    }
  }
  if (!snapshot.m_CombatStateSnapshots) return;
  std::vector<std::string> seen;
  for (const Raid::CombatStateSnapshot& combat : *snapshot.m_CombatStateSnapshots) {
    if (!ShownOnCard(combat, bombOnly, steelskinOnly)) continue;
    const std::string targetId = combat.m_TargetId.value_or("");
    const auto target = std::find_if(snapshot.m_StageCharacters.begin(), snapshot.m_StageCharacters.end(),
                                     [&](const Raid::CharacterPtr& c) { return c != nullptr && c->m_Id == targetId; });
    // A target that is not on the stage is dropped before it is recorded or given a row.
    if (target == snapshot.m_StageCharacters.end()) continue;
    const Raid::Character& character = **target;
    const auto& side = character.m_IsPlayer ? m_AllyBlocks : m_EnemyBlocks;
    // A target met before goes only to the row it already has. If its first event found no free
    // row, the id is in `seen` without a row, FirstRow returns null and its later events are
    // dropped as well.
    if (std::find(seen.begin(), seen.end(), targetId) != seen.end()) {
      if (CombatLogTargetBlock* row = FirstRow(side, character.m_Id)) row->AddFloatingText(combat);
      continue;
    }
    seen.push_back(targetId);
    if (CombatLogTargetBlock* row = FirstRow(side, std::nullopt)) {
      row->Setup(&character);
      row->AddFloatingText(combat);
    }
  }
}

void CardPlayedHandler::StartManaMelt(const Raid::Skill& skill, bool playerSide) {
  // The side and the condition are checked first, so the definition is looked up only for a
  // player's mana melt skill.
  if (!playerSide || !skill.HasCondition(Raid::ConditionType::MANA_MELT)) return;
  const std::string id = skill.m_SkillDefId.value_or("");
  const SkillDef* definition =
      fight::FindDefinition("Skill " + id, [&]() -> const SkillDef& { return GameUtils::GameData().GetSkillById(id); });
  if (definition == nullptr || definition->m_IsPower) return;
  // The amount is 0 when the skill has no condition or the condition has no data.
  const int amount = skill.m_SkillCondition && skill.m_SkillCondition->m_ConditionData
                         ? skill.m_SkillCondition->m_ConditionData->m_ConditionAmount
                         : 0;
  GetEngine().GetJournal().Info(kChannel, "card-played mana-melt", {{"skill", id}, {"amount", std::to_string(amount)}});
}

}  // namespace fight
