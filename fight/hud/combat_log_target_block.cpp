/*
 * Fills one character's row on a combat log card: portrait, side colour and a still text for each
 * event. Setup comes first, then AddFloatingText once per event, which takes a fresh text from
 * NewEntry and words it by the kind of effect. Status effects and stat changes have their own
 * methods, since they need definitions or more than one text. Texts are removed here only by a
 * Setup with null, so a row going from one character straight to another keeps the old ones.
 */
#include "fight/hud/combat_log_target_block.h"

#include <array>
#include <utility>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "fight/cards/card_sprites.h"
#include "fight/hud/combat_floating_text.h"
#include "fight/hud/definition_lookup.h"
#include "fight/hud/floating_text_motion.h"
#include "fight/hud/side_colours.h"
#include "fight/hud/status_texts.h"
#include "model/json/enum_names.h"
#include "sim/combat/character.h"
#include "sim/match/combat_state_snapshot.h"
#include "sim/values/rounding.h"

namespace fight {

namespace {

// The round portrait of a hero's default variant; any other unit's
// definition picture.
std::string PortraitAddress(const Raid::Character& character) {
  const std::string defId = character.m_DefId.value_or("");
  if (character.m_IsHero) {
    const HeroDef* hero = fight::FindDefinition(
        "Hero " + defId, [&]() -> const HeroDef& { return GameUtils::GameData().GetHeroById(defId); });
    const HeroVariantDef* variant = hero != nullptr ? hero->m_DefaultVariant.Get() : nullptr;
    if (variant == nullptr) {
      // The variant is also null when the hero itself was not found; only a hero that exists is
      // reported as lacking one.
      if (hero != nullptr) GameUtils::GameLog::LogError("Hero " + defId + " has no default variant");
      return {};
    }
    return variant->m_Cosmetics.m_ImageRound;
  }
  const EnemyDef* enemy = fight::FindDefinition(
      "Enemy " + defId, [&]() -> const EnemyDef& { return GameUtils::GameData().GetEnemyById(defId); });
  return enemy != nullptr ? enemy->m_ImageRef : std::string();
}

}  // namespace

void CombatLogTargetBlock::Setup(const Raid::Character* character) {
  if (character == nullptr) {
    m_CharacterId.reset();
    if (engine::Object* texts = m_ContainerFloatingTexts.Get()) {
      // Counts on Destroy leaving the child in the container for now. If it were taken out at
      // once, the index would step over its neighbour: of a, b and c, b would remain.
      for (std::size_t k = 0; k < texts->ChildCount(); ++k) GetEngine().Destroy(texts->Child(k));
    }
    if (engine::Object* container = m_Container.Get()) container->SetActive(false);
    return;
  }
  // An earlier Setup with null may have hidden the row.
  if (engine::Object* container = m_Container.Get()) container->SetActive(true);
  m_CharacterId = character->m_Id;
  if (engine::Image* portrait = m_ImageCharacter.Get()) {
    fight::SetCardSprite(*portrait, PortraitAddress(*character));
    // Flips the portrait sideways for the other side. The scale is written in both cases, so a row
    // that last showed an enemy turns back for a player's character.
    const float mirror = character->m_IsPlayer ? 1.0f : -1.0f;
    portrait->GetObject().GetTransform().SetLocalScale({mirror, 1.0f, 1.0f});
  }
  if (engine::Image* frame = m_ImageFrame.Get()) frame->SetColor(fight::SideColour(character->m_IsPlayer));
}

// Null when the template or the container is missing, or when the instance carries no
// CombatFloatingText; callers have to check.
CombatFloatingText* CombatLogTargetBlock::NewEntry() {
  const engine::Object* prefab = m_PrefabFloatingText.Get();
  engine::Object* container = m_ContainerFloatingTexts.Get();
  if (prefab == nullptr || container == nullptr) return nullptr;
  engine::Object& entry = engine::Instantiate(*prefab, container);
  // Switched on here, so the template itself can stay inactive.
  entry.SetActive(true);
  // A row's texts stand still at full size: no rise, no growth.
  if (FloatingTextMotion* motion = entry.Get<FloatingTextMotion>()) motion->SetEnabled(false);
  CombatFloatingText* text = entry.Get<CombatFloatingText>();
  if (text != nullptr) {
    // With the motion off nothing grows the text any more, so a small starting scale in the
    // template would stay; full size is set by hand.
    if (engine::Object* animated = text->m_AnimatedRoot.Get())
      animated->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  return text;
}

void CombatLogTargetBlock::AddFloatingText(const Raid::CombatStateSnapshot& snapshot) {
  // Made before the kind is looked at, so an event that sets no text, such as a TRIGGERED status,
  // still adds an entry to the row.
  CombatFloatingText* entry = NewEntry();
  if (entry == nullptr) {
    GameUtils::GameLog::LogError("CombatLogTargetBlock: the floating text template or its container is missing");
    return;
  }
  const std::string value = std::to_string(snapshot.m_Value);
  // Health of 0 or below counts as dead, 1 as alive. The flag goes along with shields and heals
  // too, not just damage.
  const bool died = snapshot.m_HealthFinal < 1;
  const std::string source = snapshot.m_SourceStatusEffectId.value_or("");
  using Type = Raid::CombatEffectType;
  switch (snapshot.m_EffectType) {
    case Type::DAMAGE:
      // Only damage passes on crit, effectiveness, unkillable and instakill; shield and heal give
      // false for these. The flags are told apart by position alone, so a swapped pair would still
      // compile.
      entry->Setup("-" + value, snapshot.m_IsCrit, snapshot.m_DamageIsEffective, snapshot.m_TargetIsUnkillable,
                   snapshot.m_Instakill, died, Raid::TypeOfSkill::DAMAGE, source, false, false);
      break;
    case Type::SHIELD:
      entry->Setup("+" + value, false, false, false, false, died, Raid::TypeOfSkill::SHIELD, source, false, false);
      break;
    case Type::HEAL:
      entry->Setup("+" + value, false, false, false, false, died, Raid::TypeOfSkill::HEAL, source, false, false);
      break;
    case Type::STATUS_EFFECT:
      AddStatusText(*entry, snapshot);
      break;
    case Type::STAT_CHANGES:
      AddStatChanges(*entry, snapshot);
      break;
    case Type::SHIELD_LOST:
      entry->Setup(GameUtils::GetTranslation("GAMEPLAY/TID_SHIELD_LOST"), false);
      break;
    case Type::GAIN_MANA:
      entry->Setup("+" + value + " <sprite name=mana_icon>", false);
      break;
    case Type::PASSIVE_GAINED:
      entry->Setup(GameUtils::GetTranslation("GAMEPLAY/TID_PASSIVE_GAINED"), false);
      break;
    case Type::DRAW:
      entry->Setup(GameUtils::GetTranslation("GAMEPLAY/TID_DRAW"), false);
      break;
    case Type::DISCARD:
      entry->Setup(GameUtils::GetTranslation("GAMEPLAY/TID_DISCARD"), false);
      break;
    default:
      // Nothing to say for the others; the entry stays as its template made it.
      break;
  }
}

void CombatLogTargetBlock::AddStatusText(CombatFloatingText& entry, const Raid::CombatStateSnapshot& snapshot) {
  const std::string custom = snapshot.m_CustomText.value_or("");
  // A custom text wins over the context: once there is one, the status and its amount are not
  // looked at, even if the text is not supported.
  if (!custom.empty()) {
    if (custom == "fearless") {
      entry.Setup(GameUtils::GetTranslation("GAMEPLAY/TID_FEARLESS"), false);
    } else {
      GameUtils::GameLog::LogError("Custom floating text not supported: " + custom, true);
    }
    return;
  }
  const Raid::StatusEffectContext context = snapshot.m_StatusEffectContext;
  using Context = Raid::StatusEffectContext;
  // Leaves quietly, unlike the contexts further down that are logged as not handled.
  if (context == Context::TRIGGERED) return;
  if (context == Context::AMOUNT_CHANGED) {
    entry.Setup(GameUtils::GetTranslation("GAMEPLAY/TID_STATUS_INCR"), false);
    return;
  }
  // These four need the status definition, so others are turned away before the lookup.
  const bool known = context == Context::GAINED || context == Context::LOST || context == Context::DISPELLED ||
                     context == Context::BLOCKED;
  if (!known) {
    GameUtils::GameLog::LogError(
        "Status Effect context " + Model::Json::EnumText(context) + " not implement for combat log", true);
    return;
  }
  const StatusEffectDef* status = fight::FindStatusEffect(snapshot.m_StatusEffect.m_Id.value_or(""));
  if (status == nullptr) return;
  if (context == Context::BLOCKED) {
    // A blocked status names both itself and its blocker; if either definition is missing, the
    // entry gets no text.
    const StatusEffectDef* blocker = fight::FindStatusEffect(snapshot.m_BlockerStatusId.value_or(""));
    if (blocker != nullptr) entry.Setup(*status, *blocker, false);
    return;
  }
  // The amount is a decimal but the text takes a whole number, so the simulation's own rounding is
  // used.
  const int amount = Raid::RoundDecimalToInt(snapshot.m_StatusEffect.m_Amount);
  // Of the three contexts that get here, GAINED passes true, while LOST and DISPELLED pass false.
  entry.Setup(*status, amount, context == Context::GAINED, false);
}

void CombatLogTargetBlock::AddStatChanges(CombatFloatingText& first, const Raid::CombatStateSnapshot& snapshot) {
  if (!snapshot.m_StatChanges) return;
  const Raid::CharacterStats& stats = *snapshot.m_StatChanges;
  // The order here is the order of the texts in the row.
  const std::array<std::pair<int, const char*>, 5> visited{{{stats.m_Health, "HP"},
                                                            {stats.m_Attack, "ATK"},
                                                            {stats.m_Support, "SUPP"},
                                                            {stats.m_CritChance, "CRIT"},
                                                            {stats.m_CritDamage, "CRIT DMG"}}};
  // The first change that is not zero uses the entry the caller already made, and each later one
  // gets its own. With attack 5, crit chance -10 and the rest 0, ATK goes into the given entry and
  // CRIT into a new one; with all at 0 the given entry stays unworded.
  CombatFloatingText* entry = &first;
  for (const auto& [value, key] : visited) {
    if (value == 0) continue;
    if (entry == nullptr) entry = NewEntry();
    if (entry == nullptr) return;
    entry->Setup(value, key, false);
    // Marks the entry as used. It is replaced only when another value turns up, so no empty text
    // is left at the end.
    entry = nullptr;
  }
}

}  // namespace fight
