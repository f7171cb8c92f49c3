// The perk slot widget's layout: the frame, the open look (icon, rarity
// marker, rune badge), the locked look with its unlock level, the glow and
// the press that opens the perk; and the template the fight's screens make
// it from (registered at the fight's perk slot address).
#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace menus {

struct PerkSlotControls {
  static constexpr const char* kFrame = "Frame";
  static constexpr const char* kUnlocked = "Unlocked";
  static constexpr const char* kIcon = "Unlocked/Icon";
  static constexpr const char* kRarity = "Unlocked/Rarity";
  static constexpr const char* kRune = "Unlocked/Rune";
  static constexpr const char* kLocked = "Locked";
  static constexpr const char* kUnlockLevel = "Locked/Level";
  static constexpr const char* kGlow = "Glow";
};

// A perk slot of `size` (a square side) on `root`.
void BuildPerkSlot(engine::Object& root, float size);
void RegisterPerkSlotTemplate(engine::Engine& engine);

}  // namespace menus
