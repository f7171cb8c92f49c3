// `CombatLogTargetBlock`: one target row under a played card: the portrait
// of a character the action touched, framed in its side's colour (mirrored
// for the opponent's side), and beside it one floating text per effect the
// character received, kept in place until the row is freed.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"

namespace Raid {
class Character;
class CombatStateSnapshot;
}  // namespace Raid

namespace fight {

class CombatFloatingText;

class CombatLogTargetBlock : public engine::Component {
 public:
  CombatLogTargetBlock() = default;
  CombatLogTargetBlock(const CombatLogTargetBlock&) = default;

  engine::Ref<engine::Object> m_Container;
  engine::Ref<engine::Image> m_ImageCharacter;
  engine::Ref<engine::Image> m_ImageFrame;
  engine::Ref<engine::Object> m_ContainerFloatingTexts;
  engine::Ref<engine::Object> m_PrefabFloatingText;
  // The shown character's id; null while the row is free.
  std::optional<std::string> m_CharacterId;

  // Null and empty ids both mean free.
  bool IsFree() const { return !m_CharacterId || m_CharacterId->empty(); }
  bool Shows(const std::string& characterId) const { return !IsFree() && *m_CharacterId == characterId; }

  // With a character the row shows it (keeping the texts it has); without
  // one the row is freed: id cleared, texts destroyed, container hidden.
  void Setup(const Raid::Character* character);
  // The floating texts of one combat event, appended to the row.
  void AddFloatingText(const Raid::CombatStateSnapshot& snapshot);

 private:
  CombatFloatingText* NewEntry();
  void AddStatusText(CombatFloatingText& entry, const Raid::CombatStateSnapshot& snapshot);
  void AddStatChanges(CombatFloatingText& first, const Raid::CombatStateSnapshot& snapshot);
};

}  // namespace fight
