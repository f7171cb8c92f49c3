// The perk widgets' layouts: the slot (the frame, the open look with icon,
// rarity marker and rune badge, the locked look with its unlock level, the
// glow and the press that opens the perk) and the list entry; and the
// templates the fight's screens make them from (registered at the fight's
// perk widget addresses).
#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace menus {

struct PerkDragControllerServices;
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

struct PerkEntryControls {
  static constexpr const char* kSlot = "Slot";
  static constexpr const char* kName = "Unlocked/Name";
  static constexpr const char* kDescription = "Unlocked/Description";
  static constexpr const char* kQuestName = "Locked/Name";
  static constexpr const char* kCondition = "Locked/Condition";
  static constexpr const char* kProgress = "Locked/Bar/Progress";
  static constexpr const char* kEquipped = "Equipped";
};

// A perk slot of `size` (a square side) on `root`.
void BuildPerkSlot(engine::Object& root, float size);
// A perk list entry on `root`: its slot, the unlocked and locked looks and
// the equipped mark; it leaves gestures to what holds it (read-only cards,
// the level-up panel's rows).
void BuildPerkEntry(engine::Object& root);
// The same entry with a drag controller on its slot, handed `drag` (the
// perks panel's list).
void BuildDraggablePerkEntry(engine::Object& root, const PerkDragControllerServices& drag);
// A mastery slot of `size` on `root`: its picture in a frame, and the
// locked, unlocked, unlockable and spell-mastery holders.
void BuildMasterySlot(engine::Object& root, float size);
// The slot and entry templates the fight's screens make their perk widgets
// from.
void RegisterPerkTemplates(engine::Engine& engine);

}  // namespace menus
