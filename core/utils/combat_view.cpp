/*
 * Answers the fight display's questions by reading simulator characters and tables, and switches
 * cost segments on or off. Status effects are copied into separate views, with the expiration kind
 * chosen from two sources. The functions keep no state between calls.
 */
#include "core/utils/combat_view.h"

#include "core/slots/manager_slots.h"
#include "engine/core/object.h"
#include "sim/combat/character.h"
#include "sim/records/shared_constants.h"
#include "sim/records/status_effect_data.h"

namespace GameUtils {

Raid::Character* FindCharacterById(std::span<const std::shared_ptr<Raid::Character>> characters, std::string_view id) {
  for (const auto& character : characters) {
    // Lists may hold null entries, which are passed over. The raw pointer returned owns nothing.
    if (character != nullptr && character->m_Id == id) return character.get();
  }
  return nullptr;
}

std::vector<Raid::StatusEffectView> GetStatusEffectInfos(const Raid::Character* character) {
  std::vector<Raid::StatusEffectView> views;
  if (character == nullptr) return views;
  const StatusEffectKinds* kinds = FindCurrent(&ManagerSlots::statusEffectKinds);
  views.reserve(character->m_AttachedStatusEffects.size());
  for (const Raid::StatusEffectData& attached : character->m_AttachedStatusEffects) {
    Raid::StatusEffectView view;
    view.m_Id = attached.m_Id;
    view.m_Amount = attached.m_Amount;
    view.m_IsGuaranteed = attached.m_IsGuaranteed;
    view.m_FirstRound = attached.m_FirstRound;
    std::optional<Raid::Expiration> kind;
    // The definition table is asked first; the record's own kind is the fallback. With neither,
    // the view keeps its default kind.
    if (kinds != nullptr && attached.m_Id) kind = kinds->GetExpiration(*attached.m_Id);
    if (!kind && attached.m_StatusEffect) kind = attached.m_StatusEffect->m_Expiration;
    if (kind) view.m_Expiration = *kind;
    views.push_back(std::move(view));
  }
  return views;
}

void ShowUltimateCostSegments(const std::vector<engine::Object*>* segments, int ultimateCost) {
  if (segments == nullptr) return;
  for (std::size_t i = 0; i < segments->size(); ++i) {
    engine::Object* segment = (*segments)[i];
    // At a cost of 399, segment 0 (200) is on and segment 1 (400) is off. Segments beyond the cost
    // are switched off, not left as they were.
    if (segment != nullptr) segment->SetActive(ultimateCost >= static_cast<int>(i + 1) * 200);
  }
}

int GetPerkSlotUnlockLevel(int slot) { return Raid::SharedConstants::Game::GetPerkSlotUnlockLevel(slot); }

bool IsOwnSideTargetType(Raid::TargetType type) {
  using T = Raid::TargetType;
  // Mixed types such as SELF_AND_ENEMY and ALL count as own side too, since they include the
  // caster.
  switch (type) {
    case T::SELF:
    case T::SELF_AND_ENEMY:
    case T::ALL_ALLIES:
    case T::ALLY:
    case T::SELF_AND_ALLY:
    case T::ALL:
    case T::RANDOM_ALLY:
    case T::LOWEST_HEALTH_ALLY:
      return true;
    default:
      return false;
  }
}

}  // namespace GameUtils
