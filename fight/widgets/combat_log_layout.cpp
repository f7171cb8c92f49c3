/*
 * Builds the combat log's object tree and the templates its rows are copied from. Registration
 * stores builder functions in the engine's templates; the layout then creates both the phone and
 * the desktop panel, binds their parts to the manager, and lastly fetches the templates into the
 * manager's handles. Both panels exist side by side, and the manager's set-up decides which is
 * used. Skill and passive rows share one builder and differ in spark colour, while custom and
 * round rows have their own.
 */
#include "fight/widgets/combat_log_layout.h"

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/templates.h"
#include "engine/render/particle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/hud/card_played_handler.h"
#include "fight/hud/card_played_layout.h"
#include "fight/hud/combat_log_entries.h"
#include "fight/widgets/combat_log_manager.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using C = CombatLogControls;

// A skill, passive or custom row. The lists are 460 wide, which leaves 10 units on each side of a
// row.
constexpr engine::Vec2 kEntrySize{440.0f, 72.0f};
constexpr engine::Color kPanelColour{0.05f, 0.06f, 0.1f, 0.85f};
constexpr engine::Color kRoundColour{0.35f, 0.27f, 0.1f, 1.0f};
constexpr engine::Color kPassiveColour{0.12f, 0.24f, 0.18f, 1.0f};

constexpr float kSquare = 64.0f;
constexpr engine::Color kEntryColour{0.14f, 0.17f, 0.24f, 0.6f};
constexpr engine::Color kSkillSparkColour{1.0f, 0.86f, 0.45f, 1.0f};
constexpr float kSparkSeconds = 0.6f;

// The frame, the skill's square picture, the cancelled mark and the spark
// the entry plays once as it comes into the log, in `spark`'s colour.
SkillLogEntryHandler& SkillEntry(engine::Object& root, engine::Color spark, const CombatLogEntryServices& services) {
  root.Add<engine::RectNode>().SetSizeDelta(kEntrySize);
  // The whole row takes the pointer, not only its picture.
  ui::kit::Image(root, "Background", {0.0f, 0.0f}, kEntrySize).SetColor(kEntryColour);
  SkillLogEntryHandler& entry = root.Add<SkillLogEntryHandler>(services);
  // Centre of the picture, measured from the row's centre: -220 + 32 + 8 = -180. The 64-wide frame
  // then starts at -212, 8 units inside the row's left edge at -220.
  const engine::Vec2 at{-kEntrySize.x / 2.0f + kSquare / 2.0f + 8.0f, 0.0f};
  entry.m_ImageFrame = &ui::kit::Image(root, C::kEntryFrame, at, {kSquare, kSquare});
  // 56 units inside the 64-unit frame, so 4 units of frame stay visible on each side.
  entry.m_ImageSkill = &ui::kit::Image(root, C::kEntryPicture, at, {kSquare - 8.0f, kSquare - 8.0f});
  engine::Image& cancelled = ui::kit::Image(root, C::kEntryCancelled, at, {kSquare - 8.0f, kSquare - 8.0f});
  cancelled.SetSprite(engine::Sprite::Make("log_cancelled", kSquare, kSquare));
  // The mark starts hidden, so a fresh copy of the template reads as a skill that was not
  // cancelled.
  cancelled.GetObject().SetActive(false);
  entry.m_ImageCancelled = &cancelled;
  engine::ParticleSystem& sparkle = root.GetEngine().CreateObject(C::kEntryEffect, &root).Add<engine::ParticleSystem>();
  // Enabling the object does not start the spark; it has to be played explicitly, and without
  // looping it runs its 0.6 seconds once.
  sparkle.playOnEnable = false;
  sparkle.loop = false;
  sparkle.duration = kSparkSeconds;
  sparkle.startColor = spark;
  entry.m_VFX = &sparkle;
  return entry;
}

// Uses the same row size and picture position as a skill row, so the two line up in the list, but
// has neither a cancelled mark nor a spark.
void CustomEntry(engine::Object& root, const CombatLogEntryServices& services) {
  root.Add<engine::RectNode>().SetSizeDelta(kEntrySize);
  ui::kit::Image(root, "Background", {0.0f, 0.0f}, kEntrySize).SetColor(kEntryColour);
  CustomLogHandler& entry = root.Add<CustomLogHandler>(services);
  const engine::Vec2 at{-kEntrySize.x / 2.0f + kSquare / 2.0f + 8.0f, 0.0f};
  entry.m_ImageFrame = &ui::kit::Image(root, C::kEntryFrame, at, {kSquare, kSquare});
  entry.m_ImageLogEntry = &ui::kit::Image(root, C::kEntryPicture, at, {kSquare - 8.0f, kSquare - 8.0f});
  using Kind = CustomLogKind;
  // One picture per kind, stored in the template's handler and keyed by kind. A new CustomLogKind
  // that should have a picture needs a row here.
  for (const auto& [kind, name] :
       {std::pair{Kind::BOMB, "log_bomb"}, std::pair{Kind::STEELSKIN, "log_steelskin"},
        std::pair{Kind::REST, "log_rest"}, std::pair{Kind::START_OF_ROUND, "log_start_of_round"},
        std::pair{Kind::END_OF_ROUND, "log_end_of_round"}}) {
    entry.m_CustomLogSprites[kind] = engine::Sprite::Make(name, kSquare, kSquare);
  }
}

// A header is 40 units high against 72 for an entry and takes no services. Its text starts empty
// and is filled when the manager sets the round on the copy.
void RoundEntry(engine::Object& root) {
  root.Add<engine::RectNode>().SetSizeDelta({kEntrySize.x, 40.0f});
  ui::kit::Image(root, "Background", {0.0f, 0.0f}, {kEntrySize.x, 40.0f}).SetColor(kRoundColour);
  engine::Label& text = ui::kit::Label(root, C::kEntryText, "", {0.0f, 0.0f}, {kEntrySize.x - 20.0f, 40.0f});
  text.SetFontSize(26.0f);
  text.SetVerticalAlign(engine::VerticalAlign::Middle);
  root.Add<RoundLogHandler>().m_RoundText = &text;
}

engine::Object& List(engine::Object& panel, const char* id, engine::Vec2 size) {
  engine::Object& list = ui::kit::Panel(panel, id, {0.0f, 0.0f}, size);
  engine::VerticalLayout& layout = list.Add<engine::VerticalLayout>();
  // Child heights are neither stretched nor set by the group, so 40-unit headers and 72-unit
  // entries keep their own. A header and one entry take 40 + 4 + 72 = 116 units.
  layout.SetChildForceExpandHeight(false);
  layout.SetChildControlHeight(false);
  layout.SetSpacing(4.0f);
  layout.SetChildAlignment(engine::Alignment::UpperCenter);
  return list;
}

}  // namespace

void RegisterCombatLogEntryTemplates(engine::Templates& templates, const CombatLogEntryServices& services) {
  // The round template stands for all four, since they are registered together here. A second call
  // therefore changes nothing, even with different services.
  if (templates.IsRegistered(C::kRoundEntry)) return;
  templates.Register(C::kRoundEntry, RoundEntry);
  // The lambda captures the services by value, because the builder is stored and may run after the
  // caller's reference has gone.
  templates.Register(C::kSkillEntry, [services](engine::Object& r) { SkillEntry(r, kSkillSparkColour, services); });
  // A passive's entry sparks in the passives' own colour.
  templates.Register(C::kPassiveEntry, [services](engine::Object& r) { SkillEntry(r, kPassiveColour, services); });
  templates.Register(C::kCustomEntry, [services](engine::Object& r) { CustomEntry(r, services); });
}

CombatLogManager& BuildCombatLogLayout(engine::Object& parent, const CombatLogServices& services) {
  engine::Templates& templates = parent.GetEngine().GetTemplates();
  // Has to come before the templates are fetched at the end of this function.
  RegisterCombatLogEntryTemplates(templates, services.m_Entries);

  engine::Object& root = ui::kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  CombatLogManager& log = root.Add<CombatLogManager>(services);

  // The phone log: a button top left opening a tall panel beside it.
  log.m_LogButton =
      &ui::kit::Button(root, C::kLogButton, "GAMEPLAY/TID_COMBAT_LOG", {-800.0f, 250.0f}, {240.0f, 60.0f});
  engine::Object& panel = ui::kit::Panel(root, C::kLogPanel, {-650.0f, 0.0f}, {480.0f, 760.0f}, false);
  ui::kit::Image(panel, "Background", {0.0f, 0.0f}, {480.0f, 760.0f}).SetColor(kPanelColour);
  log.m_ContainerCombatLog = &panel;
  // Ten units smaller than the panel on each side. The 740-unit height fits nine 72-unit entries
  // with their gaps (680), while ten would need 756.
  log.m_ContainerSkillsLog = &List(panel, C::kLogList, {460.0f, 740.0f});

  // The desktop log: a small panel, always shown, right of the board.
  engine::Object& small = ui::kit::Panel(root, C::kSmallLog, {700.0f, 120.0f}, {480.0f, 600.0f});
  engine::Image& background = ui::kit::Image(small, C::kSmallLogBackground, {0.0f, 0.0f}, {480.0f, 600.0f});
  background.SetColor(kPanelColour);
  log.m_BackgroundDesktopLog = &background.GetObject();
  log.m_ContainerCombatLogSmall = &small;
  // The 580-unit height fits seven entries with their gaps (528); eight would need 604.
  log.m_ContainerSkillsLogSmall = &List(small, C::kSmallLogList, {460.0f, 580.0f});

  // The card display the entries fill, beside the log; the log lists'
  // holders close it when they are hidden.
  engine::Object& played = ui::kit::Panel(root, C::kCardPlayed, {-100.0f, 120.0f}, {620.0f, 380.0f}, false);
  log.m_CombatLogCardPlayed = &BuildCardPlayedPanel(played);
  panel.Add<SkillLogHolder>(services.m_Entries);
  small.Add<SkillLogHolder>(services.m_Entries);

  // The manager copies these for each new row; with an empty handle it logs an error and adds no
  // row.
  log.m_SkillEntryTemplate = templates.Get(C::kSkillEntry);
  log.m_PassiveEntryTemplate = templates.Get(C::kPassiveEntry);
  log.m_RoundEntryTemplate = templates.Get(C::kRoundEntry);
  log.m_CustomEntryTemplate = templates.Get(C::kCustomEntry);
  return log;
}

}  // namespace fight
