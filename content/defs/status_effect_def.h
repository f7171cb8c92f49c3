// `StatusEffectDef`: the definition of one status effect (a buff, a debuff
// or a passive behaviour): its kind and rule flags, which the simulator
// receives, and how it is shown: keyword, HUD icon, the visual effects on
// application, while applied and on loss, and the sounds on application
// and loss, big or small by the status amount.
//
// The effects and sounds are loaded for the length of a fight by the memory
// manager (LoadVfx, LoadSfx) and given back after it (ReleaseVfx,
// ReleaseSfx); each load is counted on the load counter until it completes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/defs/def.h"
#include "content/defs/def_link.h"
#include "content/defs/loaded_asset.h"
#include "content/defs/skill_vfx.h"
#include "engine/audio/audio.h"
#include "sim/records/enums.h"
#include "sim/values/decimal.h"

namespace Raid::Json {
class FieldReader;
}

class StatusEffectDef : public Def {
 public:
  // Editor groups of the fields; nothing at run time reads them.
  static constexpr const char* SPECIFIC_DATA = "Status Effect Configuration";
  static constexpr const char* GROUP_DATA = "Status Effect Configuration/Split";
  static constexpr const char* COMBAT_DATA = "Status Effect Configuration/Split/Combat";
  static constexpr const char* SETUP_DATA = "Status Effect Configuration/Split/Setup";
  static constexpr const char* VFX_DATA = "Status Effect Configuration/VFX Data";
  static constexpr const char* SFX_DATA = "Status Effect Configuration/SFX Data";
  static constexpr const char* MISCELLANEOUS_DATA = "Miscellaneous";
  static constexpr const char* VISUAL_DATA = "Visual Data";

  // Address of the HUD icon.
  std::string m_MobileHUDImage;
  std::string m_KeywordIdentifier;
  Raid::StatusEffectType m_Effect = Raid::StatusEffectType::UNDEFINED;
  Raid::Expiration m_Expiration = Raid::Expiration::NEVER;
  bool m_HasAmount = false;
  // Shown amounts are followed by "%".
  bool m_AmountIsPercentage = false;
  // Counts only with m_HasAmount.
  Raid::StatusEffectScalingStat m_ScalingStat = Raid::StatusEffectScalingStat::NONE;
  bool m_IsBuff = false;
  bool m_IsConsideredDamage = false;
  bool m_IsConsideredHeal = false;
  bool m_IsConsideredShield = false;
  bool m_PersistsThroughDeath = false;
  bool m_IsInvisible = false;
  // Skipped by the look-up of the definition of a kind.
  bool m_IgnoreInConditionHeader = false;
  std::string m_PassiveBehaviourEditor;
  // PASSIVE kind only: the id of the skill that implements the behaviour.
  std::string m_PassiveBehaviourId;
  std::string m_VfxOnAppliedRef;
  std::string m_VfxWhileAppliedRef;
  std::string m_VfxOnLostRef;
  bool m_HasThreshold = false;
  // The amount from which the big sounds play; 0 plays the small ones
  // always.
  int32_t m_SfxAmountThreshold = 0;
  std::string m_SfxOnAppliedBigRef;
  std::string m_SfxOnAppliedSmallRef;
  std::string m_SfxOnLostBigRef;
  std::string m_SfxOnLostSmallRef;

  // The loaded effects and sounds; null until loaded. The playback treats
  // null as no effect.
  mutable LoadedAsset<SkillVFX> m_VfxOnApplied;
  mutable LoadedAsset<SkillVFX> m_VfxWhileApplied;
  mutable LoadedAsset<SkillVFX> m_VfxOnLost;
  mutable LoadedAsset<engine::AudioClip> m_SfxOnAppliedBig;
  mutable LoadedAsset<engine::AudioClip> m_SfxOnAppliedSmall;
  mutable LoadedAsset<engine::AudioClip> m_SfxOnLostBig;
  mutable LoadedAsset<engine::AudioClip> m_SfxOnLostSmall;

  // Start the loads of the three effects, or of the four sounds, that have
  // a valid reference; they complete later.
  void LoadVfx() const;
  void LoadSfx() const;
  // Empty the loaded effects, or sounds, and give them back.
  void ReleaseVfx() const;
  void ReleaseSfx() const;

  // Whether an application or loss of `amount` uses the big clip: only
  // with a threshold above 0 that the amount reaches.
  bool UsesBigSound(const Raid::Decimal& amount) const;
  // The clip an application, or a loss, of `amount` plays: the chosen one
  // of its pair when at least one of the pair is loaded, else null (so a
  // pair with only the other clip set plays nothing).
  engine::AudioClipRef GetAppliedSfx(const Raid::Decimal& amount) const;
  engine::AudioClipRef GetLostSfx(const Raid::Decimal& amount) const;

  // The passive behaviour id the simulator receives: m_PassiveBehaviourId
  // for a PASSIVE kind with one filled in, else none (the simulator tells
  // no id from an empty one).
  std::optional<std::string> GetSimPassiveBehaviourId() const;
};

void ReadFields(Raid::Json::FieldReader& read, StatusEffectDef& def);
// Names the skill a passive kind's behaviour is, for the database's checks;
// other kinds name none (their behaviour id is never used).
void LinkFields(DefLinker& link, const StatusEffectDef& def);
