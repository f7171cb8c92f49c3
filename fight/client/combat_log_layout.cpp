/*
 * Builds the combat log's widgets in code and binds them to the CombatLogManager that it returns.
 * Four entry templates are registered first, one background colour each, and handed to the manager
 * at the end as the patterns for its lines. In between come the phone log, the desktop log and the
 * banner for a played card, all under one root panel.
 */
#include "fight/client/combat_log_layout.h"

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/client/combat_log_manager.h"
#include "fight/hud/card_played_handler.h"
#include "fight/hud/combat_log_entries.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using C = CombatLogControls;

constexpr engine::Vec2 kEntrySize{440.0f, 44.0f};
constexpr engine::Color kPanelColour{0.05f, 0.06f, 0.1f, 0.85f};
constexpr engine::Color kRoundColour{0.35f, 0.27f, 0.1f, 1.0f};
constexpr engine::Color kSkillColour{0.14f, 0.17f, 0.24f, 1.0f};
constexpr engine::Color kPassiveColour{0.12f, 0.24f, 0.18f, 1.0f};
constexpr engine::Color kCustomColour{0.26f, 0.14f, 0.14f, 1.0f};

// Entry is the handler component of the line; it needs an m_Text that can point at the label made
// here.
template <class Entry>
void EntryTemplate(engine::Object& root, engine::Color colour) {
  root.Add<engine::RectNode>().SetSizeDelta(kEntrySize);
  ui::kit::Image(root, "Background", {0.0f, 0.0f}, kEntrySize).SetColor(colour);
  // The text is 20 units narrower than the entry, 420 of 440, which leaves a margin of 10 at each
  // side when centred.
  engine::Label& text = ui::kit::Label(root, C::kEntryText, "", {0.0f, 0.0f}, {kEntrySize.x - 20.0f, kEntrySize.y});
  text.SetFontSize(26.0f);
  text.SetVerticalAlign(engine::VerticalAlign::Middle);
  root.Add<Entry>().m_Text = &text;
}

// The layout neither stretches nor sets the entries' height, so they keep their own 44 units. With
// the spacing of 4, a list 740 high has room for 15 entries (15 * 44 + 14 * 4 = 716), and one 580
// high for 12 (572).
engine::Object& List(engine::Object& panel, const char* id, engine::Vec2 size) {
  engine::Object& list = ui::kit::Panel(panel, id, {0.0f, 0.0f}, size);
  engine::VerticalLayout& layout = list.Add<engine::VerticalLayout>();
  layout.SetChildForceExpandHeight(false);
  layout.SetChildControlHeight(false);
  layout.SetSpacing(4.0f);
  layout.SetChildAlignment(engine::Alignment::UpperCenter);
  return list;
}

}  // namespace

void RegisterCombatLogEntryTemplates(engine::Templates& templates) {
  // The round entry stands for all four, since they are registered together. This makes a second
  // call harmless, as when the layout is built twice in one engine.
  if (templates.IsRegistered(C::kRoundEntry)) return;
  templates.Register(C::kRoundEntry, [](engine::Object& r) { EntryTemplate<RoundLogHandler>(r, kRoundColour); });
  templates.Register(C::kSkillEntry, [](engine::Object& r) { EntryTemplate<SkillLogEntryHandler>(r, kSkillColour); });
  // Passives use the same handler as skills and differ only in colour.
  templates.Register(C::kPassiveEntry,
                     [](engine::Object& r) { EntryTemplate<SkillLogEntryHandler>(r, kPassiveColour); });
  templates.Register(C::kCustomEntry, [](engine::Object& r) { EntryTemplate<CustomLogHandler>(r, kCustomColour); });
}

CombatLogManager& BuildCombatLogLayout(engine::Object& parent) {
  engine::Templates& templates = parent.GetEngine().GetTemplates();
  // Must come before the templates.Get calls at the end, which look the entries up by these names.
  RegisterCombatLogEntryTemplates(templates);

  engine::Object& root = ui::kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  CombatLogManager& log = root.Add<CombatLogManager>();

  // The phone log: a button top left opening a tall panel beside it.
  log.m_LogButton =
      &ui::kit::Button(root, C::kLogButton, "GAMEPLAY/TID_COMBAT_LOG", {-800.0f, 250.0f}, {240.0f, 60.0f});
  engine::Object& panel = ui::kit::Panel(root, C::kLogPanel, {-650.0f, 0.0f}, {480.0f, 760.0f}, false);
  ui::kit::Image(panel, "Background", {0.0f, 0.0f}, {480.0f, 760.0f}).SetColor(kPanelColour);
  log.m_ContainerCombatLog = &panel;
  log.m_ContainerSkillsLog = &List(panel, C::kLogList, {460.0f, 740.0f});

  // The desktop log: a small panel, always shown, right of the board.
  engine::Object& small = ui::kit::Panel(root, C::kSmallLog, {700.0f, 120.0f}, {480.0f, 600.0f});
  engine::Image& background = ui::kit::Image(small, C::kSmallLogBackground, {0.0f, 0.0f}, {480.0f, 600.0f});
  background.SetColor(kPanelColour);
  // The manager keeps the background's object rather than its image, apart from the panel, so the
  // two can be handled separately.
  log.m_BackgroundDesktopLog = &background.GetObject();
  log.m_ContainerCombatLogSmall = &small;
  log.m_ContainerSkillsLogSmall = &List(small, C::kSmallLogList, {460.0f, 580.0f});

  engine::Object& played = ui::kit::Panel(root, C::kCardPlayed, {-650.0f, 420.0f}, {440.0f, 80.0f}, false);
  ui::kit::Image(played, "Background", {0.0f, 0.0f}, {440.0f, 80.0f}).SetColor(kSkillColour);
  CardPlayedHandler& card = played.Add<CardPlayedHandler>();
  card.m_Text = &ui::kit::Label(played, C::kEntryText, "", {0.0f, 0.0f}, {420.0f, 60.0f});
  log.m_CombatLogCardPlayed = &card;

  log.m_SkillEntryTemplate = templates.Get(C::kSkillEntry);
  log.m_PassiveEntryTemplate = templates.Get(C::kPassiveEntry);
  log.m_RoundEntryTemplate = templates.Get(C::kRoundEntry);
  log.m_CustomEntryTemplate = templates.Get(C::kCustomEntry);
  return log;
}

}  // namespace fight
