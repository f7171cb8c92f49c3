/*
 * Builds the level-up panel and the button with a cost line that it uses for confirming. The panel
 * builder creates each section as its own object and stores it in the handler's references, and
 * the handler later shows or hides whole sections through them. Sections that exclude each other
 * share a place. A hidden perk entry is built once as a template, which the handler copies when
 * its list needs more rows. The button builder is separate and takes its caption and the name of
 * the call it makes, so it can serve other places too.
 */
#include "menus/hero_details/panel_hero_level_up_layout.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/hero_details/button_level_up_hero_handler.h"
#include "menus/hero_details/panel_hero_level_up_handler.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/perks/perk_slot_layout.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = PanelHeroLevelUpControls;

// Offsets in this layout count from the centre: the background at {0, 0} with this size covers the
// panel, whose top edge is thus at 450.
constexpr engine::Vec2 kPanelSize{700.0f, 900.0f};
constexpr engine::Vec2 kButtonSize{220.0f, 60.0f};
constexpr float kSlotSide = 80.0f;
constexpr engine::Color kPanelColour{0.08f, 0.09f, 0.13f, 1.0f};
constexpr engine::Color kGainColour{0.45f, 0.85f, 0.4f, 1.0f};

engine::Label& Caption(engine::Object& parent, const char* id, const char* textId, engine::Vec2 at, engine::Vec2 size,
                       float font) {
  engine::Label& label = kit::Label(parent, id, textId, at, size);
  label.SetFontSize(font);
  return label;
}

// BuildPerkSlot() has to put the slot handler on the holder itself, because the result is
// dereferenced without a test.
fight::PerkSlotHandler& Slot(engine::Object& row, const char* id, float x) {
  engine::Object& holder = kit::Panel(row, id, {x, -20.0f}, {kSlotSide, kSlotSide});
  BuildPerkSlot(holder, kSlotSide);
  return *holder.Get<fight::PerkSlotHandler>();
}

// A row with a caption and two slots, "before" and "after" the level.
engine::Object& SlotRow(engine::Object& panel, const char* id, const char* textId, float y,
                        fight::PerkSlotHandler*& before, fight::PerkSlotHandler*& after) {
  // The slots span -60 to 20 and the caption 30 to 60, within the row's half height of 65. Slots
  // centred at -90 and 90 leave 20 units on either side of the arrow.
  engine::Object& row = kit::Panel(panel, id, {0.0f, y}, {660.0f, 130.0f}, false);
  Caption(row, "Caption", textId, {0.0f, 45.0f}, {600.0f, 30.0f}, 22.0f);
  before = &Slot(row, "Before", -90.0f);
  Caption(row, "Arrow", "HERO/TID_LEVEL_UP_ARROW", {0.0f, -20.0f}, {60.0f, 40.0f}, 28.0f);
  after = &Slot(row, "After", 90.0f);
  return row;
}

}  // namespace

ButtonLevelUpHeroHandler& BuildLevelUpButton(engine::Object& parent, const char* id, const char* textId,
                                             engine::Vec2 at, PopupCharacterDetailsHandler& details, const char* call) {
  // The container is 40 units taller than the button to make room for the cost. With a height of
  // 100, the button fills -10 to 50 and the cost line -43 to -13, so they do not overlap.
  engine::Object& container = kit::Panel(parent, id, at, {kButtonSize.x, kButtonSize.y + 40.0f}, false);
  // The handler sits on the container and not on the pressable button, so it can hide the button
  // and its cost together through m_ContainerButton.
  auto& handler = container.Add<ButtonLevelUpHeroHandler>(details.m_LevelUp);
  handler.m_CharacterDetailsHandler = &details;
  handler.m_ContainerButton = container;
  engine::Button& press = kit::Button(container, C::kPress, textId, {0.0f, 20.0f}, kButtonSize, handler, call);
  engine::Image* background = press.GetObject().Get<engine::Image>();
  if (background != nullptr) background->SetColor(kit::palette::kButton);
  if (auto* caption = press.GetObject().GetInChildren<engine::Label>(true)) caption->SetFontSize(26.0f);
  // Greyed while the player cannot pay; the press still explains why.
  auto& visuals = press.GetObject().Add<ui::ButtonVisuals>();
  visuals.m_Button = &press;
  visuals.m_ButtonBackground = background;
  visuals.m_ChangeBaseColor = true;
  visuals.m_BaseColorBackground = kit::palette::kButton;
  visuals.m_DisabledColorBackground = kit::palette::kGreyed;
  handler.m_Button = &press;
  engine::Label& cost = Caption(container, C::kCost, "", {0.0f, -28.0f}, {kButtonSize.x + 60.0f, 30.0f}, 20.0f);
  // The cost text carries <sprite> tags for the currencies, which would show as plain characters
  // without rich text.
  cost.SetRichText(true);
  handler.m_Text = &cost;
  return handler;
}

// Every reference the handler uses is bound here, before the first Setup(). A section added to the
// handler needs its object built and assigned in this function as well.
PanelHeroLevelUpHandler& BuildPanelHeroLevelUp(engine::Object& parent, const char* id, engine::Vec2 at,
                                               PopupCharacterDetailsHandler& details) {
  engine::Object& root = kit::Panel(parent, id, at, kPanelSize, false);
  kit::Image(root, "Background", {0.0f, 0.0f}, kPanelSize).SetColor(kPanelColour);
  auto& panel = root.Add<PanelHeroLevelUpHandler>();
  panel.m_TextNextLevel = &Caption(root, C::kTitle, "", {0.0f, 400.0f}, {600.0f, 60.0f}, 36.0f);

  engine::Object& health = kit::Panel(root, C::kHealth, {0.0f, 320.0f}, {600.0f, 50.0f}, false);
  Caption(health, "Caption", "HERO/TID_STAT_HEALTH", {-180.0f, 0.0f}, {220.0f, 40.0f}, 24.0f);
  panel.m_TextFinalHealth = &Caption(health, "Final", "", {40.0f, 0.0f}, {140.0f, 40.0f}, 26.0f);
  engine::Label& gained = Caption(health, "Gained", "", {180.0f, 0.0f}, {140.0f, 40.0f}, 24.0f);
  gained.SetColor(kGainColour);
  panel.m_TextGainedHealth = &gained;
  // The whole row is bound, so hiding it takes the caption and both numbers away together.
  panel.m_ContainerHealth = health;

  engine::Object& ultimate = kit::Panel(root, C::kUltimate, {0.0f, 200.0f}, {600.0f, 160.0f}, false);
  Caption(ultimate, "Caption", "HERO/TID_LEVEL_UP_ULTIMATE", {-160.0f, 0.0f}, {260.0f, 40.0f}, 22.0f);
  // The variable shares its name with the namespace. A name before `::` is not looked up among
  // variables, so `engine::Instantiate` still means the namespace, while `engine.GetTemplates()`
  // means this object.
  engine::Engine& engine = root.GetEngine();
  // The templates are registered before the lookup below. If the menu card is still not found,
  // m_SkillUltimate stays unset, and the handler then shows the section without filling a card.
  fight::RegisterCardTemplates(engine);
  if (const engine::Object* menuCard = engine.GetTemplates().Get(fight::CardTemplates::kMenuCard)) {
    engine::Object& card = engine::Instantiate(*menuCard, &ultimate);
    card.SetName("Card");
    if (auto* rect = card.Get<engine::RectNode>()) rect->SetAnchoredPosition({140.0f, 0.0f});
    card.GetTransform().SetLocalScale({0.45f, 0.45f, 1.0f});
    panel.m_SkillUltimate = card.Get<fight::SkillVisualsHandler>();
  }
  panel.m_ContainerUltimate = ultimate;
  engine::Object& noUltimate = kit::Panel(root, C::kUltimateEmpty, {0.0f, 200.0f}, {600.0f, 60.0f}, false);
  Caption(noUltimate, "Caption", "HERO/TID_LEVEL_UP_NO_ULTIMATE", {0.0f, 0.0f}, {600.0f, 40.0f}, 20.0f);
  // The note lies at the same height as the ultimate's section. This works because the handler
  // shows exactly one of the two.
  panel.m_ContainerUltimateEmpty = noUltimate;

  fight::PerkSlotHandler* before = nullptr;
  fight::PerkSlotHandler* after = nullptr;
  panel.m_ContainerPerkSlotUnlock = SlotRow(root, C::kSlotUnlock, "HERO/TID_LEVEL_UP_SLOT_OPENS", 60.0f, before, after);
  // The next SlotRow() call overwrites `before` and `after`, so this row's slots must be stored
  // first. The rows are 130 high and centred at 60 and -70, so they meet at -5, and both can be
  // visible for a level that opens one slot and raises another.
  panel.m_PerkSlotLocked = before;
  panel.m_PerkSlotUnlocked = after;
  panel.m_ContainerPerkSlotUpgrade =
      SlotRow(root, C::kSlotUpgrade, "HERO/TID_LEVEL_UP_SLOT_RISES", -70.0f, before, after);
  panel.m_PerkSlotOld = before;
  panel.m_PerkSlotNew = after;

  engine::Object& perks = kit::Panel(root, C::kPerks, {0.0f, -235.0f}, {660.0f, 270.0f}, false);
  Caption(perks, "Caption", "HERO/TID_LEVEL_UP_PERKS", {0.0f, 120.0f}, {600.0f, 30.0f}, 22.0f);
  engine::Object& viewport = kit::Panel(perks, "List", {0.0f, -15.0f}, {440.0f, 226.0f});
  // Clips the entries to the list's area, as a long list would otherwise be drawn over the caption
  // and the confirm button.
  viewport.Add<engine::RectClip>();
  auto& scroll = viewport.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetViewport(viewport.Get<engine::RectNode>());
  // This object is both the scrolled content and the container the handler fills. The handler
  // treats each of its children as a perk entry, so nothing else may be placed in it.
  engine::Object& entries = kit::Panel(viewport, "Entries", {0.0f, 0.0f}, {440.0f, 226.0f});
  auto& column = entries.Add<engine::VerticalLayout>();
  column.SetSpacing(6.0f);
  scroll.SetContent(entries.Get<engine::RectNode>());
  panel.m_ContainerPerks = entries;
  panel.m_ScrollRectPerks = scroll;
  panel.m_ContainerPerksUnlocked = perks;
  engine::Object& noPerks = kit::Panel(root, C::kPerksEmpty, {0.0f, -235.0f}, {600.0f, 60.0f}, false);
  Caption(noPerks, "Caption", "HERO/TID_LEVEL_UP_NO_PERKS", {0.0f, 0.0f}, {600.0f, 40.0f}, 20.0f);
  panel.m_ContainerPerksUnlockedEmpty = noPerks;

  // The entry template, kept hidden beside the list.
  engine::Object& entry = engine.CreateObject("PerkEntry", &root);
  BuildPerkEntry(entry);
  // Hidden so that the template never shows as a row of its own. The handler activates each copy
  // explicitly after making it.
  entry.SetActive(false);
  panel.m_PrefabPerk = entry;

  // The named call must be one the button's handler answers to, since the press reaches it by this
  // string.
  panel.m_ButtonLevelUp = &BuildLevelUpButton(root, C::kConfirm, "HERO/TID_BUTTON_LEVEL_UP", {0.0f, -405.0f}, details,
                                              "OnLevelUpHeroClicked");
  return panel;
}

}  // namespace menus
