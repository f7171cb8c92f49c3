/*
 * Builds the widgets for perk slots, perk entries and mastery slots in code, and registers two of
 * them as templates for the fight. Each builder adds a handler to the given root, creates the
 * child objects and binds them to the handler's fields. An entry contains a perk slot made by the
 * same function that builds a slot on its own. The builders set only the starting state; names,
 * pictures and progress are left for the handlers to fill in.
 */
#include "menus/perks/perk_slot_layout.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_seats.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/perk_views.h"
#include "menus/perks/mastery_slot.h"
#include "menus/perks/perk_drag_controller.h"
#include "menus/perks/perk_entry_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace menus {

namespace kit = ui::kit;

namespace {

constexpr engine::Color kLockColour{0.3f, 0.3f, 0.35f, 1.0f};
constexpr engine::Color kGlowColour{1.0f, 0.9f, 0.4f, 0.35f};
// A perk's entry: its back, its quest's bar, and the mark of a perk
// equipped or ready to unlock.
constexpr engine::Color kEntryColour{0.12f, 0.13f, 0.17f, 1.0f};
constexpr engine::Color kBarBackColour{0.25f, 0.25f, 0.3f, 1.0f};
constexpr engine::Color kBarFillColour{0.4f, 0.75f, 0.35f, 1.0f};
constexpr engine::Color kReadyMarkColour{0.45f, 0.85f, 0.4f, 1.0f};

// The slot's looks take no hits: its press lies under them, so a press or
// a drag anywhere on the square starts from it, and the pointer over the
// square hovers the slot's own object.
template <class G>
G& Decor(G& graphic) {
  graphic.SetRaycastTarget(false);
  return graphic;
}

// The entry; one handed `drag` carries a drag controller on its slot.
void BuildEntry(engine::Object& root, const PerkDragControllerServices* drag) {
  using C = PerkEntryControls;
  constexpr engine::Vec2 kSize{420.0f, 110.0f};
  // A root that already has a rect keeps its own size. The children do not adapt to it: their
  // places are fixed offsets from the centre, meant for 420 by 110.
  if (root.Get<engine::RectNode>() == nullptr) root.Add<engine::RectNode>().SetSizeDelta(kSize);
  auto& entry = root.Add<PerkEntryHandler>();
  kit::Image(root, "Background", {0.0f, 0.0f}, kSize).SetColor(kEntryColour);
  engine::Object& slot = kit::Panel(root, C::kSlot, {-160.0f, 0.0f}, {84.0f, 84.0f});
  BuildPerkSlot(slot, 84.0f);
  // The handler exists only once BuildPerkSlot has run on this object, so the binding has to
  // follow that call.
  entry.m_PerkSlot = slot.Get<fight::PerkSlotHandler>();
  // A drag from the slot picks the perk up (or scrolls the list).
  if (drag != nullptr) entry.m_PerkDragController = &slot.Add<PerkDragController>(*drag);
  const auto text = [](engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size, float font) {
    engine::Label& label = kit::Label(parent, id, "", at, size);
    label.SetFontSize(font);
    return &label;
  };
  // Spans x from -110 to 210, which starts 8 units right of the slot and ends at the entry's right
  // edge.
  engine::Object& unlocked = kit::Panel(root, "Unlocked", {50.0f, 0.0f}, {320.0f, 110.0f});
  entry.m_ContainerUnlockedPerk = unlocked;
  entry.m_PerkName = text(unlocked, "Name", {0.0f, 32.0f}, {320.0f, 30.0f}, 22.0f);
  entry.m_PerkDescription = text(unlocked, "Description", {0.0f, -18.0f}, {320.0f, 66.0f}, 16.0f);
  // Covers the same area as the unlocked holder, so only one of the two should be active at a
  // time. A new entry starts with the unlocked look, which the read-only card relies on.
  engine::Object& locked = kit::Panel(root, "Locked", {50.0f, 0.0f}, {320.0f, 110.0f}, false);
  entry.m_ContainerLockedPerk = locked;
  entry.m_PerkNameQuest = text(locked, "Name", {0.0f, 32.0f}, {320.0f, 30.0f}, 22.0f);
  entry.m_TextQuestDescription = text(locked, "Condition", {0.0f, 0.0f}, {320.0f, 30.0f}, 16.0f);
  // The bar has a holder of its own inside the locked part, so it can be hidden for a starter perk
  // while the name and the condition stay.
  engine::Object& bar = kit::Panel(locked, "Bar", {0.0f, -34.0f}, {300.0f, 18.0f});
  entry.m_ContainerProgressBar = bar;
  // Back, fill and text are created in the order in which they lie on each other; moving the text
  // up would put it under the fill.
  kit::Image(bar, "Back", {0.0f, 0.0f}, {300.0f, 18.0f}).SetColor(kBarBackColour);
  engine::Image& fill = kit::Image(bar, "Fill", {0.0f, 0.0f}, {300.0f, 18.0f});
  fill.SetColor(kBarFillColour);
  // The handler shows progress through the fill amount alone, without resizing the image: 0.6
  // shows 180 of the 300 units. This needs the Filled type and the horizontal method.
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0.0f);
  entry.m_ImageQuestProgress = &fill;
  engine::Label& progress = *text(bar, "Progress", {0.0f, 0.0f}, {300.0f, 18.0f}, 14.0f);
  progress.SetAlignment(engine::TextAlign::Center);
  entry.m_TextQuestProgress = &progress;
  // A child of the root and not of either holder, so the mark does not depend on which look is
  // shown.
  engine::Object& equipped = kit::Panel(root, C::kEquipped, {190.0f, 35.0f}, {24.0f, 24.0f}, false);
  equipped.Add<engine::Image>().SetColor(kReadyMarkColour);
  entry.m_EquippedImage = equipped;
}

}  // namespace

// Every measure is a share of `size`, so one function serves the entry's slot of 84 and the
// template's of 64. The icon, for example, is 58.8 or 44.8 wide.
void BuildPerkSlot(engine::Object& root, float size) {
  using C = PerkSlotControls;
  const engine::Vec2 full{size, size};
  if (root.Get<engine::RectNode>() == nullptr) root.Add<engine::RectNode>().SetSizeDelta(full);
  // The handler is added before any child because the press button takes it as its target. The
  // button names the method OpenPerkDetails in a string, so renaming that method means changing
  // the string too.
  auto& slot = root.Add<fight::PerkSlotHandler>(fight::PerkSlotServicesOf(fight::FindCardSeats(root.GetEngine())));
  slot.m_SpriteEmpty = "sprite_perk_empty";
  slot.m_SpriteFrameEmpty = "sprite_perk_slot_empty";
  // The press first, under the looks, so that the whole square takes it.
  kit::Button(root, "Press", "", {0.0f, 0.0f}, full, slot, "OpenPerkDetails");
  // The frame hangs on the root, outside both holders, and so stays visible whether the slot is
  // locked or not.
  slot.m_ImageSlot = &Decor(kit::Image(root, C::kFrame, {0.0f, 0.0f}, full));
  engine::Object& unlocked = kit::Panel(root, C::kUnlocked, {0.0f, 0.0f}, full);
  slot.m_ContainerUnlocked = unlocked;
  slot.m_ImagePerk = &Decor(kit::Image(unlocked, "Icon", {0.0f, 0.0f}, {size * 0.7f, size * 0.7f}));
  slot.m_ImageRarity = &Decor(kit::Image(unlocked, "Rarity", {0.0f, -size * 0.4f}, {size * 0.5f, size * 0.16f}));
  // The badge ends exactly at the slot's upper right corner: at size 64 its centre is at 22.4 and
  // its half width is 9.6, together 32, half the slot. It starts hidden.
  engine::Object& rune = kit::Panel(unlocked, "Rune", {size * 0.35f, size * 0.35f}, {size * 0.3f, size * 0.3f}, false);
  slot.m_ContainerRune = rune;
  slot.m_ImageRune = &Decor(kit::Image(rune, "Badge", {0.0f, 0.0f}, {size * 0.3f, size * 0.3f}));
  engine::Object& locked = kit::Panel(root, C::kLocked, {0.0f, 0.0f}, full, false);
  slot.m_ContainerLocked = locked;
  Decor(kit::Image(locked, "Lock", {0.0f, size * 0.1f}, {size * 0.4f, size * 0.4f})).SetColor(kLockColour);
  // The text is empty until the handler writes the level through m_TextUnlockLevel.
  engine::Label& level = Decor(kit::Label(locked, "Level", "", {0.0f, -size * 0.3f}, {size, size * 0.25f}));
  level.SetFontSize(size * 0.16f);
  level.SetAlignment(engine::TextAlign::Center);
  slot.m_TextUnlockLevel = &level;
  // A tenth larger than the slot, so it stands out by 4.2 units on each side at size 84. It lies
  // over the looks, and its low alpha lets them show through.
  engine::Object& glow = kit::Panel(root, C::kGlow, {0.0f, 0.0f}, {size * 1.1f, size * 1.1f}, false);
  Decor(glow.Add<engine::Image>()).SetColor(kGlowColour);
  slot.m_PerkGlow = glow;
  engine::Object& selected = kit::Panel(root, "Selected", {0.0f, 0.0f}, full, false);
  slot.m_ImageSelected = selected;
  // The perk's text on hover; off until a perk is shown.
  auto& tooltip = root.Add<ui::InfoTooltipProvider>();
  tooltip.SetEnabled(false);
  slot.m_TooltipProvider = &tooltip;
}

// Without drag services the entry can be read and pressed but not dragged.
void BuildPerkEntry(engine::Object& root) { BuildEntry(root, nullptr); }

void BuildDraggablePerkEntry(engine::Object& root, const PerkDragControllerServices& drag) { BuildEntry(root, &drag); }

// Follows the perk slot's pattern with shares of `size`, but creates no button and no tooltip, and
// its images do not go through Decor.
void BuildMasterySlot(engine::Object& root, float size) {
  const engine::Vec2 full{size, size};
  if (root.Get<engine::RectNode>() == nullptr) root.Add<engine::RectNode>().SetSizeDelta(full);
  auto& slot = root.Add<MasterySlot>();
  slot.m_SpritePerkEmpty = "sprite_perk_empty";
  slot.m_SpriteFrameDefault = "sprite_perk_slot_empty";
  slot.m_ImageFrame = &kit::Image(root, "Frame", {0.0f, 0.0f}, full);
  engine::Object& unlocked = kit::Panel(root, "Unlocked", {0.0f, 0.0f}, full);
  slot.m_ContainerUnlocked = unlocked;
  slot.m_ImageMain = &kit::Image(unlocked, "Picture", {0.0f, 0.0f}, {size * 0.75f, size * 0.75f});
  engine::Object& mastery =
      kit::Panel(unlocked, "SpellMastery", {size * 0.35f, size * 0.35f}, {size * 0.3f, size * 0.3f}, false);
  slot.m_ContainerSpellMastery = mastery;
  slot.m_ImageSpellMastery = &kit::Image(mastery, "Badge", {0.0f, 0.0f}, {size * 0.3f, size * 0.3f});
  engine::Object& locked = kit::Panel(root, "Locked", {0.0f, 0.0f}, full, false);
  slot.m_ContainerLocked = locked;
  kit::Image(locked, "Lock", {0.0f, 0.0f}, {size * 0.4f, size * 0.4f}).SetColor(kLockColour);
  // Lies inside the locked holder, so it can be seen only while the slot shows its locked look.
  // The handler has to switch on both.
  engine::Object& unlockable = kit::Panel(locked, "Unlockable", {0.0f, -size * 0.35f}, {size, size * 0.2f}, false);
  slot.m_ContainerUnlockable = unlockable;
  unlockable.Add<engine::Image>().SetColor(kReadyMarkColour);
}

// Puts the builders under keys that the fight defines, so fight code can create these widgets
// without including the menus. It must run before the fight first asks for one of the templates.
void RegisterPerkTemplates(engine::Engine& engine) {
  engine::Assets& assets = engine.Facility<engine::Assets>();
  assets.RegisterTemplate(fight::PerkTemplates::kPerkSlot, {},
                          [](engine::Object& root) { BuildPerkSlot(root, 64.0f); });
  // Registers the entry without a drag controller. The lambda captures nothing, so it stays valid
  // for as long as the registry keeps it.
  assets.RegisterTemplate(fight::PerkTemplates::kPerkEntry, {}, [](engine::Object& root) { BuildPerkEntry(root); });
}

}  // namespace menus
