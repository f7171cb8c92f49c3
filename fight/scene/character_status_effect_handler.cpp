#include "fight/scene/character_status_effect_handler.h"

#include <variant>

#include "core/settings/settings.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"

namespace fight {

// The playback shows a character's status effects on its HUD; this display
// keeps the set it holds.
void CharacterStatusEffectHandler::SetEffect(const Raid::StatusEffectView& /*entry*/, bool /*on*/) {}

void CharacterStatusEffectHandler::ClearAll() {
  m_Pendings.clear();
  m_Currents.clear();
  m_ActiveEffectCount = 0;
}

int CharacterStatusEffectHandler::EffectIndex(const std::vector<Raid::StatusEffectView>& list,
                                              const Raid::StatusEffectView& entry) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].m_Id == entry.m_Id) return static_cast<int>(i);
  }
  return -1;
}

void CharacterStatusEffectHandler::OnStart() {
  Settings* settings = ui::kit::Seated(m_Settings);
  if (settings == nullptr) return;
  settings->AddListener(this, [this](SettingId id, const SettingValue& value) {
    if (id != SettingId::SHOW_STATUS_VFX) return;
    if (const bool* show = std::get_if<bool>(&value)) ShowEffects(*show);
  });
  listening_ = true;
}

void CharacterStatusEffectHandler::OnDisabled() { ClearAll(); }

void CharacterStatusEffectHandler::OnDestroyed() {
  if (!listening_) return;
  // The settings may already be gone with the persistent managers.
  if (Settings* settings = ui::kit::Seated(m_Settings)) settings->RemoveListener(this);
}

void CharacterStatusEffectHandler::ShowEffects(bool show) {
  if (show && m_ActiveEffectCount < 1) return;
  if (engine::Object* circle = m_EffectCircle.Get()) circle->SetActive(show);
  if (engine::Object* spark = m_EffectSpark.Get()) spark->SetActive(show);
  for (std::size_t i = 0; i < m_EffectParticles.size(); ++i) {
    engine::ParticleSystem* particles = m_EffectParticles[i].Get();
    if (particles == nullptr) continue;
    // On: the active effects only; off: all of them.
    if (!show || static_cast<int>(i) < m_ActiveEffectCount) particles->GetObject().SetActive(show);
  }
}

}  // namespace fight
