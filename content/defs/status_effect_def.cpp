/*
 * Reads a status effect definition from JSON, loads and releases its visual effects and sounds,
 * and picks the clip that fits an amount. Reading fills only the reference strings; LoadVfx and
 * LoadSfx start filling the asset slots from them, and the clip getters give null until a clip of
 * their pair has arrived. The slots are mutable, so this works on definitions shared as const. The
 * passive behaviour id leaves through one getter, which LinkFields uses too, so the id that is
 * checked is the id that is given out.
 */
#include "content/defs/status_effect_def.h"

#include "sim/json/json.h"

// A declaration is enough: the class serves only as a template argument that says which kind of
// definition an id names.
class SkillDef;

namespace {

// For the slot "On Lost Big" the text reads "Error loading addressable 'On Lost Big SFX' for
// StatusEffect with id ...".
std::string SoundError(const char* slot, const std::string& id) {
  return "Error loading addressable '" + std::string(slot) + " SFX' for StatusEffect with id " + id;
}

}  // namespace

// Each slot gets its own message, so a failed load can be traced to the slot and the definition.
void StatusEffectDef::LoadVfx() const {
  m_VfxOnApplied.Load(m_VfxOnAppliedRef, "Error loading addressable 'On Applied VFX' for StatusEffect with id " + m_Id);
  m_VfxWhileApplied.Load(m_VfxWhileAppliedRef,
                         "Error loading addressable 'While Applied VFX' for StatusEffect with id " + m_Id);
  m_VfxOnLost.Load(m_VfxOnLostRef, "Error loading addressable 'On Lost VFX' for StatusEffect with id " + m_Id);
}

void StatusEffectDef::LoadSfx() const {
  m_SfxOnAppliedBig.Load(m_SfxOnAppliedBigRef, SoundError("On Applied Big", m_Id));
  m_SfxOnAppliedSmall.Load(m_SfxOnAppliedSmallRef, SoundError("On Applied Small", m_Id));
  m_SfxOnLostBig.Load(m_SfxOnLostBigRef, SoundError("On Lost Big", m_Id));
  m_SfxOnLostSmall.Load(m_SfxOnLostSmallRef, SoundError("On Lost Small", m_Id));
}

void StatusEffectDef::ReleaseVfx() const {
  m_VfxOnApplied.Release();
  m_VfxWhileApplied.Release();
  m_VfxOnLost.Release();
}

// May run before any load, or when some references are empty; such slots have nothing to give
// back.
void StatusEffectDef::ReleaseSfx() const {
  m_SfxOnAppliedBig.Release();
  m_SfxOnAppliedSmall.Release();
  m_SfxOnLostSmall.Release();
  m_SfxOnLostBig.Release();
}

bool StatusEffectDef::UsesBigSound(const Raid::Decimal& amount) const {
  // The threshold itself counts as big: with 5, an amount of 5 is big and 4 is small. With 0 the
  // first test fails, so even 9 is small.
  return m_SfxAmountThreshold > 0 && amount >= Raid::Decimal(m_SfxAmountThreshold);
}

engine::AudioClipRef StatusEffectDef::GetAppliedSfx(const Raid::Decimal& amount) const {
  if (!m_SfxOnAppliedBig && !m_SfxOnAppliedSmall) return nullptr;
  return UsesBigSound(amount) ? m_SfxOnAppliedBig.Get() : m_SfxOnAppliedSmall.Get();
}

// Uses the same threshold as the application pair, so an amount that sounds big when applied also
// counts as big when lost.
engine::AudioClipRef StatusEffectDef::GetLostSfx(const Raid::Decimal& amount) const {
  if (!m_SfxOnLostBig && !m_SfxOnLostSmall) return nullptr;
  return UsesBigSound(amount) ? m_SfxOnLostBig.Get() : m_SfxOnLostSmall.Get();
}

std::optional<std::string> StatusEffectDef::GetSimPassiveBehaviourId() const {
  // The kind is tested as well as the text because another kind may still have an id in its data.
  if (m_Effect != Raid::StatusEffectType::PASSIVE || m_PassiveBehaviourId.empty()) return std::nullopt;
  return m_PassiveBehaviourId;
}

// Keys equal the member names, so renaming a key here cuts it off from the stored data. The asset
// slots are left out because they are run-time state.
void ReadFields(Raid::Json::FieldReader& read, StatusEffectDef& def) {
  read("m_MobileHUDImage", def.m_MobileHUDImage);
  read("m_KeywordIdentifier", def.m_KeywordIdentifier);
  read("m_Effect", def.m_Effect);
  read("m_Expiration", def.m_Expiration);
  read("m_HasAmount", def.m_HasAmount);
  read("m_AmountIsPercentage", def.m_AmountIsPercentage);
  read("m_ScalingStat", def.m_ScalingStat);
  read("m_IsBuff", def.m_IsBuff);
  read("m_IsConsideredDamage", def.m_IsConsideredDamage);
  read("m_IsConsideredHeal", def.m_IsConsideredHeal);
  read("m_IsConsideredShield", def.m_IsConsideredShield);
  read("m_PersistsThroughDeath", def.m_PersistsThroughDeath);
  read("m_IsInvisible", def.m_IsInvisible);
  read("m_IgnoreInConditionHeader", def.m_IgnoreInConditionHeader);
  read("m_PassiveBehaviourEditor", def.m_PassiveBehaviourEditor);
  read("m_PassiveBehaviourId", def.m_PassiveBehaviourId);
  read("m_VfxOnAppliedRef", def.m_VfxOnAppliedRef);
  read("m_VfxWhileAppliedRef", def.m_VfxWhileAppliedRef);
  read("m_VfxOnLostRef", def.m_VfxOnLostRef);
  read("m_HasThreshold", def.m_HasThreshold);
  read("m_SfxAmountThreshold", def.m_SfxAmountThreshold);
  read("m_SfxOnAppliedBigRef", def.m_SfxOnAppliedBigRef);
  read("m_SfxOnAppliedSmallRef", def.m_SfxOnAppliedSmallRef);
  read("m_SfxOnLostBigRef", def.m_SfxOnLostBigRef);
  read("m_SfxOnLostSmallRef", def.m_SfxOnLostSmallRef);
}

void LinkFields(DefLinker& link, const StatusEffectDef& def) {
  if (const std::optional<std::string> behaviour = def.GetSimPassiveBehaviourId()) {
    link.Id<SkillDef>("m_PassiveBehaviourId", *behaviour);
  }
}
