/*
 * Builds the object trees of the hero overview and the all-perks list and binds their parts to the
 * handler's fields; names, numbers and colours that depend on a character are left for the handler
 * to fill. The handler is added before its children because the buttons need it as their target.
 * Positions are offsets from the parent's centre with y pointing up. Both panels can be built
 * directly under a parent or registered as widget templates, and both ways run through the same
 * building code.
 */
#include "fight/hud/hero_overview_layout.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/hero_overview_all_perks_panel.h"
#include "fight/hud/hero_overview_handler.h"
#include "fight/hud/hud_templates.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/hud/stats_labels.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/hud/tab_item_layout.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using C = HeroOverviewControls;

constexpr engine::Vec2 kPanelSize{520.0f, 420.0f};
constexpr engine::Color kPanelColour{0.08f, 0.1f, 0.15f, 0.96f};
constexpr float kItemSide = 48.0f;

// The text starts empty, since the handler writes it at set-up. The middle alignment keeps a line
// centred in its box whatever the font size.
engine::Label& Text(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size, float fontSize,
                    engine::TextAlign align = engine::TextAlign::Left) {
  engine::Label& label = ui::kit::Label(parent, id, "", at, size);
  label.SetFontSize(fontSize);
  label.SetAlignment(align);
  label.SetVerticalAlign(engine::VerticalAlign::Middle);
  return label;
}

TabItemHandler& ItemSlot(engine::Object& parent, const std::string& id, engine::Vec2 at,
                         const TabItemServices& services) {
  return BuildTabItemSlot(parent, id, at, kItemSide, 8.0f, services);
}

// The icon covers x from -53 to -27 and the number starts at -24, which leaves a gap of 3 between
// them. The handler refers to both parts, while the root's tree holds them.
StatHandler& Stat(engine::Object& parent, const std::string& id, engine::Vec2 at, const char* icon) {
  engine::Object& root = ui::kit::Panel(parent, id, at, {110.0f, 30.0f});
  StatHandler& stat = root.Add<StatHandler>();
  engine::Image& picture = ui::kit::Image(root, "Icon", {-40.0f, 0.0f}, {26.0f, 26.0f});
  picture.SetSprite(engine::Sprite::Make(icon, 26.0f, 26.0f));
  stat.m_icon = &picture;
  stat.m_number = &Text(root, "Number", {16.0f, 0.0f}, {80.0f, 30.0f}, 22.0f);
  return stat;
}

}  // namespace

// Copies pointers and owns nothing, so the slots behind them must outlive the overview that
// receives them.
HeroOverviewServices HeroOverviewServicesOf(const RaidWidgetSeats& seats) {
  HeroOverviewServices services;
  services.m_Controller = seats.m_Controller;
  services.m_HudScreen = seats.m_HudScreen;
  services.m_Item.m_Popups = seats.m_Popups;
  return services;
}

HeroOverviewHandler& BuildHeroOverview(engine::Object& parent, const std::string& id, engine::Vec2 at) {
  return BuildHeroOverview(parent, id, at, HeroOverviewServicesOf(FindRaidWidgetSeats(parent.GetEngine())));
}

HeroOverviewHandler& BuildHeroOverview(engine::Object& parent, const std::string& id, engine::Vec2 at,
                                       const HeroOverviewServices& services) {
  engine::Engine& engine = parent.GetEngine();
  // Both registrations must come before the template lookups further down, which skip their part
  // when a template is not found.
  RegisterHudTemplates(engine);
  RegisterCardTemplates(engine);
  engine::Object& root = ui::kit::Panel(parent, id, {0.0f, 0.0f}, {1920.0f, 1080.0f}, false);
  HeroOverviewHandler& overview = root.Add<HeroOverviewHandler>(services);
  // Only this inner panel takes the given position. The root stays centred over the whole screen,
  // so the panel can later be moved anywhere within it.
  engine::Object& main = ui::kit::Panel(root, C::kMain, at, kPanelSize);
  overview.m_MainContainer = main.Get<engine::RectNode>();
  ui::kit::Image(main, "Background", {0.0f, 0.0f}, kPanelSize).SetColor(kPanelColour);
  // Centred at 170 and 80 high, the band reaches 210, exactly half the panel's height, so it lies
  // flush with the top edge.
  overview.m_Gradient = &ui::kit::Image(main, "Gradient", {0.0f, 170.0f}, {kPanelSize.x, 80.0f});
  overview.m_HeroName = &Text(main, C::kName, {-40.0f, 170.0f}, {400.0f, 70.0f}, 28.0f);
  overview.m_ElementImage = &ui::kit::Image(main, "Element", {215.0f, 185.0f}, {40.0f, 40.0f});
  overview.m_TextLevel = &Text(main, C::kLevel, {215.0f, 145.0f}, {60.0f, 30.0f}, 22.0f, engine::TextAlign::Center);
  engine::Object& minted = ui::kit::Panel(main, C::kMinted, {150.0f, 145.0f}, {70.0f, 30.0f}, false);
  overview.m_ContainerMinted = &minted;
  overview.m_TextCollectibleId =
      &Text(minted, "Number", {0.0f, 0.0f}, {70.0f, 30.0f}, 20.0f, engine::TextAlign::Center);
  // The button finds its action by name, so this string must match the one the handler registers;
  // the same goes for "ShowAllRaidPerks" below.
  ui::kit::Button(main, "CloseButton", "", {235.0f, -185.0f}, {40.0f, 40.0f}, overview, "Close");

  if (const engine::Object* card = engine.GetTemplates().Get(CardTemplates::kSummaryCard)) {
    engine::Object& ultimate = engine::Instantiate(*card, &main);
    ultimate.SetName(C::kUltimate);
    if (engine::RectNode* rect = ultimate.Get<engine::RectNode>()) rect->SetAnchoredPosition({-170.0f, 10.0f});
    // Scales the card as a whole, its contents included, so the shared template can keep its full
    // size.
    ultimate.GetTransform().SetLocalScale({0.55f, 0.55f, 1.0f});
    overview.m_UltimateCard = ultimate.Get<SkillVisualsHandler>();
  }
  // The order is a contract with the handler, which fills the stats by index: attack, healing,
  // critical chance, critical damage.
  const char* icons[] = {"stat_attack", "stat_healing", "stat_crit_chance", "stat_crit_damage"};
  for (int k = 0; k < 4; ++k) {
    // Two columns, filled row by row: the remainder picks the column and the quotient the row. For
    // k = 3 that gives x = -10 + 130 = 120 and y = 90 - 36 = 54.
    const engine::Vec2 stat{-10.0f + 130.0f * static_cast<float>(k % 2), 90.0f - 36.0f * static_cast<float>(k / 2)};
    overview.m_StatHandlers.emplace_back(&Stat(main, "Stat" + std::to_string(k), stat, icons[k]));
  }
  for (int k = 0; k < kOverviewItemSlots; ++k) {
    // A step of 56 with slots 48 wide leaves 8 between them; the third slot sits at x = 102. The
    // perk holders below use the same steps, so the two rows line up.
    const engine::Vec2 item{-10.0f + 56.0f * static_cast<float>(k), -10.0f};
    overview.m_ItemSlots.emplace_back(&ItemSlot(main, C::kItem + std::to_string(k), item, services.m_Item));
  }
  for (int k = 0; k < kOverviewPerkSlots; ++k) {
    const engine::Vec2 perk{-10.0f + 56.0f * static_cast<float>(k), -70.0f};
    // Just an empty holder: the perk widget is not made here. The index in the list is the index
    // of the perk slot.
    overview.m_PerkSlots.emplace_back(&ui::kit::Panel(main, C::kPerk + std::to_string(k), perk, {48.0f, 48.0f}));
  }
  engine::Object& statuses = ui::kit::Panel(main, C::kStatuses, {60.0f, -135.0f}, {380.0f, 48.0f});
  engine::HorizontalLayout& row = statuses.Add<engine::HorizontalLayout>();
  row.SetSpacing(4.0f);
  overview.m_ContainerStatusEffects = &statuses;
  if (const engine::Object* icon = engine.GetTemplates().Get(HudTemplates::kStatusIcon)) {
    // This refers to the template itself and not to a copy, so a change made through it would show
    // in icons made from it later. The cast is needed because the field holds a non-const object.
    overview.m_StatusEffectPrefab = const_cast<engine::Object*>(icon);
  }
  overview.m_ButtonAllPerks =
      &ui::kit::Button(main, C::kAllPerks, "", {-150.0f, -185.0f}, {180.0f, 40.0f}, overview, "ShowAllRaidPerks")
           .GetObject();
  return overview;
}

HeroOverviewAllPerksPanel& BuildAllPerksPanel(engine::Object& parent) {
  return FillAllPerksPanel(ui::kit::Panel(parent, C::kAllPerksPanel, {0.0f, 0.0f}, {480.0f, 640.0f}, false));
}

// Sets the size itself, because a template's root does not come through the builder above. The
// list of entry holders stays empty here; only their container is bound.
HeroOverviewAllPerksPanel& FillAllPerksPanel(engine::Object& root) {
  ui::kit::SizeNode(root, {480.0f, 640.0f});
  ui::kit::Image(root, "Background", {0.0f, 0.0f}, {480.0f, 640.0f}).SetColor(kPanelColour);
  HeroOverviewAllPerksPanel& panel = root.Add<HeroOverviewAllPerksPanel>();
  engine::Object& entries = ui::kit::Panel(root, "Entries", {0.0f, 0.0f}, {440.0f, 600.0f});
  engine::VerticalLayout& column = entries.Add<engine::VerticalLayout>();
  column.SetSpacing(6.0f);
  panel.m_ContainerPerkEntrySlots = &entries;
  return panel;
}

RaidWidget HeroOverviewWidget(const RaidWidgetSeats& seats) {
  // The services are captured by value, so the builder does not depend on the seats still existing
  // when a template is made.
  return {RaidWidgetTemplates::kHeroOverview, [services = HeroOverviewServicesOf(seats)](engine::Object& root) {
            BuildHeroOverview(root, "HeroOverview", {0.0f, 0.0f}, services);
          }};
}

RaidWidget AllPerksPanelWidget(const RaidWidgetSeats& /*seats*/) {
  // Fills the given root directly, without a child of its own. The last entry places the list on
  // the screen layer, and its false keeps it hidden at first.
  return {RaidWidgetTemplates::kAllPerksPanel,
          [](engine::Object& root) { FillAllPerksPanel(root); },
          {{RaidLayer::Screen, HeroOverviewControls::kAllPerksPanel, {0.0f, 0.0f}, false}}};
}

}  // namespace fight
