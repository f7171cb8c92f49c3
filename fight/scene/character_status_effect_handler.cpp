#include "fight/scene/character_status_effect_handler.h"

#include <optional>
#include <string>
#include <variant>

#include "core/settings/settings.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"

namespace {

// The status-effect visuals are on unless the setting turns them off.
bool StatusVisualsOn() {
  const Settings* settings = FindCurrent(&ManagerSlots::settings);
  const std::optional<SettingValue> value =
      settings != nullptr ? settings->GetSettings(SettingId::SHOW_STATUS_VFX) : std::nullopt;
  const bool* on = value ? std::get_if<bool>(&*value) : nullptr;
  return on == nullptr || *on;
}

}  // namespace

void CharacterStatusEffectHandler::SetEffect(const Raid::StatusEffectView& entry, bool on) {
  const int current = EffectIndex(m_Currents, entry);
  const int pending = EffectIndex(m_Pendings, entry);
  if (on) {
    // A shown effect keeps its particles; its values follow the entry.
    if (current >= 0) {
      m_Currents[static_cast<std::size_t>(current)] = entry;
    } else if (pending >= 0) {
      m_Pendings[static_cast<std::size_t>(pending)] = entry;
    } else if (m_Currents.size() < m_EffectParticles.size()) {
      m_Currents.push_back(entry);
    } else {
      m_Pendings.push_back(entry);
    }
  } else if (current >= 0) {
    m_Currents.erase(m_Currents.begin() + current);
    // The first waiting effect takes the freed particles.
    if (!m_Pendings.empty()) {
      m_Currents.push_back(m_Pendings.front());
      m_Pendings.erase(m_Pendings.begin());
    }
  } else if (pending >= 0) {
    m_Pendings.erase(m_Pendings.begin() + pending);
  }
  m_ActiveEffectCount = static_cast<int>(m_Currents.size());
  Refresh();
  std::string shown;
  for (const Raid::StatusEffectView& effect : m_Currents) {
    if (!shown.empty()) shown += ',';
    shown += effect.m_Id.value_or("");
  }
  GetEngine().GetJournal().Info(kChannel, "status effects",
                                {{"object", GetObject().Name()},
                                 {on ? "on" : "off", entry.m_Id.value_or("")},
                                 {"shown", shown.empty() ? "none" : shown}});
}

void CharacterStatusEffectHandler::ShowOnly(const std::vector<Raid::StatusEffectView>& entries) {
  const std::vector<Raid::StatusEffectView> shown = m_Currents;
  const std::vector<Raid::StatusEffectView> waiting = m_Pendings;
  for (const std::vector<Raid::StatusEffectView>* list : {&shown, &waiting}) {
    for (const Raid::StatusEffectView& effect : *list) {
      if (EffectIndex(entries, effect) < 0) SetEffect(effect, false);
    }
  }
  for (const Raid::StatusEffectView& entry : entries) {
    if (EffectIndex(m_Currents, entry) < 0 && EffectIndex(m_Pendings, entry) < 0) SetEffect(entry, true);
  }
}

void CharacterStatusEffectHandler::Refresh() {
  const bool on = StatusVisualsOn();
  const bool any = m_ActiveEffectCount >= 1;
  if (engine::Object* circle = m_EffectCircle.Get()) circle->SetActive(on && any);
  if (engine::Object* spark = m_EffectSpark.Get()) spark->SetActive(on && any);
  for (std::size_t i = 0; i < m_EffectParticles.size(); ++i) {
    engine::ParticleSystem* particles = m_EffectParticles[i].Get();
    const bool active = on && static_cast<int>(i) < m_ActiveEffectCount;
    if (particles == nullptr || particles->GetObject().ActiveSelf() == active) continue;
    particles->GetObject().SetActive(active);
    if (active) particles->Play();
  }
}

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
  Settings* settings = FindCurrent(&ManagerSlots::settings);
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
  if (Settings* settings = FindCurrent(&ManagerSlots::settings)) settings->RemoveListener(this);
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
