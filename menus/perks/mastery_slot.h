// `MasterySlot`: a small slot of the perks visor with three looks: the
// hero's ultimate (its square picture in its element's ultimate frame), a
// perk (its icon in its rarity's colour, or the empty perk picture), or
// locked (with whether it can be unlocked and the number it waits for).
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

class HeroVariantDef;
class PerkDef;

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace menus {

class PerksVisorHandler;

// The handles of `MasterySlot` its layout binds, in one value the
// compiler copies.
struct MasterySlotRefs : ui::kit::Refs<MasterySlotRefs> {
  engine::Ref<engine::Image> m_ImageMain;
  engine::Ref<engine::Image> m_ImageFrame;
  engine::Ref<engine::Object> m_ContainerLocked;
  engine::Ref<engine::Object> m_ContainerUnlocked;
  engine::Ref<engine::Object> m_ContainerUnlockable;
  engine::Ref<engine::Object> m_ContainerSpellMastery;
  engine::Ref<engine::Image> m_ImageSpellMastery;
};

class MasterySlot : public engine::Component, public MasterySlotRefs {
 public:
  // ---- set by the layout ----
  std::string m_SpritePerkEmpty;
  // Kept for the layout; no look reads them.
  std::string m_LockedTID;
  std::string m_SpriteFrameDefault;
  int m_StarsRequired = 0;

  // ---- state ----
  engine::Ref<PerksVisorHandler> m_PerksVisor;
  std::string m_UltimateVariantId;
  bool m_IsLocked = false;
  bool m_IsUnlockable = false;
  int m_UnlockLevel = 0;

  // Nothing sets them: a mastery slot names no skill or rune of its own.
  std::optional<std::string> CurrentSpellId() const { return std::nullopt; }
  std::optional<std::string> CurrentRuneId() const { return std::nullopt; }

  void SetupUltimate(const HeroVariantDef& variant, PerksVisorHandler* visor);
  void SetupPerk(const PerkDef* perk);
  void SetupLocked(PerksVisorHandler* visor, bool unlockable, int number);
};

}  // namespace menus
