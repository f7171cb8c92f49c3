/*
 * Builds the home section's control tree in one pass and hands the handler references to the
 * controls it later drives. BuildHomeLayout adds the handler first, because buttons are bound to
 * it as they are created, and then fills its members one by one, with helpers for the skull bar
 * and the play-mode picker. Positions are offsets from the parent's centre, and siblings added
 * later lie over earlier ones, so the order of the calls is also the drawing order. Control names
 * form the paths in HomeControls, so renaming one here means changing it there too.
 */
#include "menus/home/home_layout.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/badges/todo_layout.h"
#include "menus/home/home_handler.h"
#include "menus/home/ranking_mode_slot.h"
#include "menus/home/skull_bar_handler.h"
#include "menus/playmodes/play_mode_handler.h"
#include "menus/playmodes/playmode_slot.h"
#include "menus/playmodes/playmode_slot_layout.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = HomeControls;

// The right-hand buttons use this size in columns at x 590 and 830, which leaves 20 between them.
// Their upper rows are 140 apart, which leaves 30.
constexpr engine::Vec2 kTile{220.0f, 110.0f};
// The picker's grid has a pitch of 220 both ways, so these tiles stand 10 apart sideways and 20
// apart vertically.
constexpr engine::Vec2 kModeTile{210.0f, 200.0f};

// A button with its visuals (the highlight effect and the tutorial
// highlight the badges and milestones switch).
engine::Object& VisualButton(engine::Object& parent, const char* id, const char* textId, engine::Vec2 at,
                             engine::Vec2 size, HomeHandler& h, const char* call) {
  // `call` names a method of the handler as text, so the strings passed in have to change together
  // with the handler's names.
  engine::Button& button = kit::Button(parent, id, textId, at, size, h, call);
  engine::Object& object = button.GetObject();
  auto& visuals = object.Add<ui::ButtonVisuals>();
  visuals.m_GrowWhileHovered = false;
  visuals.m_Button = &button;
  // Both effect panels are children of the same size as the button, so they cover it exactly and
  // move with it.
  visuals.m_ClickableFX = &kit::Panel(object, "ClickableFX", {0.0f, 0.0f}, size, false);
  visuals.m_TutorialHighlight = &kit::Panel(object, "Highlight", {0.0f, 0.0f}, size, false);
  return object;
}

// The controller holds two flags and no states are added to it. Every call makes a new one, so the
// reward marks do not share a controller.
std::shared_ptr<engine::AnimatorController> RewardMarkController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"Close", engine::ParameterType::Bool});
  controller->parameters.push_back({"Claimed", engine::ParameterType::Bool});
  return controller;
}

// Builds the bar from the left: one segment per skull, the value text, and a mark over each skull
// count that brings a reward. Segments and marks use the same `step`, so they stay aligned if the
// width or the number of skulls changes.
SkullBarHandler& SkullBar(engine::Object& parent, engine::Vec2 at) {
  constexpr float kWidth = 600.0f;
  engine::Object& bar = kit::Panel(parent, C::kSkullBar, at, {kWidth, 70.0f});
  kit::Image(bar, "Background", {0.0f, 0.0f}, {kWidth, 70.0f});
  auto& handler = bar.Add<SkullBarHandler>();
  engine::Object& segments = kit::Panel(bar, "Segments", {0.0f, 10.0f}, {kWidth - 20.0f, 24.0f});
  // The segments share 580 units, which is the bar's width less a margin of 10 on each side.
  const float step = (kWidth - 20.0f) / SkullBarHandler::kMaxSkulls;
  for (int i = 0; i < SkullBarHandler::kMaxSkulls; ++i) {
    // Positions count from the centre, so the row starts at -290 and the half step moves each
    // image to the middle of its share. Being 4 narrower than the step, neighbours keep a gap of
    // 4. Names count from 1, while the index counts from 0.
    engine::Image& image =
        kit::Image(segments, "Segment" + std::to_string(i + 1),
                   {-(kWidth - 20.0f) / 2.0f + step * (static_cast<float>(i) + 0.5f), 0.0f}, {step - 4.0f, 20.0f});
    auto& segment = image.GetObject().Add<SkullBarSegmentHandler>();
    segment.m_Image = &image;
    segment.Setup(false);
    // Appended from left to right, so entry i stands for skull i + 1.
    handler.m_Segments.emplace_back(&segment);
  }
  handler.m_TextValue = &kit::Label(bar, "Value", "", {0.0f, -20.0f}, {200.0f, 30.0f});
  // The skull counts that carry a reward mark. The loop takes its length from m_SkullRewards, so
  // that array must not hold more entries than this one.
  const int thresholds[] = {3, 8, 15};
  for (std::size_t i = 0; i < handler.m_SkullRewards.size(); ++i) {
    // The mark sits over the middle of the segment that reaches the threshold: for 3 this is -290
    // plus 2.5 steps, the centre of Segment3.
    const float x = -(kWidth - 20.0f) / 2.0f + step * static_cast<float>(thresholds[i]) - step / 2.0f;
    engine::Object& mark = kit::Panel(bar, "Reward" + std::to_string(thresholds[i]), {x, 32.0f}, {30.0f, 30.0f});
    kit::Image(mark, "Icon", {0.0f, 0.0f}, {30.0f, 30.0f});
    auto& animator = mark.Add<engine::Animator>();
    animator.SetController(RewardMarkController());
    handler.m_SkullRewards[i] = &animator;
  }
  // The bar explains itself: on hover on the desktop, on a tap on phones.
  auto& tooltip = bar.Add<ui::InfoTooltipProvider>();
  // The tooltip's wording is put together at run time, with a countdown in place of a placeholder,
  // so a bare text id would not be enough.
  tooltip.m_TidIsText = true;
  tooltip.m_ToTop = true;
  tooltip.m_ToRight = true;
  handler.m_InfoTooltipProvider = &tooltip;
  // The first text is for a day without skulls or with a first skull from today, the second for
  // skulls that began on an earlier day.
  handler.m_TooltipTID1 = "MAIN_MENU/TID_SKULL_BAR_TOOLTIP_TODAY";
  handler.m_TooltipTID2 = "MAIN_MENU/TID_SKULL_BAR_TOOLTIP_EARLIER";
  return handler;
}

// A ranking button over a mode's tile, lit under the pointer, opening the
// ranking of its mode; hidden until the picker shows the rankings.
engine::Object& RankingButton(engine::Object& parent, const char* id, ui::PopupKind popup, engine::Vec2 at,
                              const RankingModeSlotServices& services) {
  // The same width as a mode's tile, so the button lines up with the tile below it.
  constexpr engine::Vec2 kSize{210.0f, 40.0f};
  engine::Object& button = kit::Panel(parent, id, at, kSize, false);
  auto& slot = button.Add<RankingModeSlot>(services);
  slot.m_PopupOnClick = popup;
  slot.m_ImageBackground = &button.Add<engine::Image>();
  // The caption covers the whole button, so it must let the pointer through to the slot's own
  // image.
  kit::CentredLabel(button, "Caption", "GAMEPLAY/TID_BUTTON_RANKING", {0.0f, 0.0f}, kSize, 24.0f)
      .SetRaycastTarget(false);
  return button;
}

// Lays out two rows of three around the picker's centre: arena, raids and event above, training,
// local and friendly matches below. The handler gets a reference to every slot and decides later
// what is shown.
PlayModeHandler& PlayModes(engine::Object& parent, engine::Vec2 at, const HomeServices& services) {
  // Three columns of tiles that stay clear of the pedestal in the middle.
  engine::Object& picker = kit::Panel(parent, C::kPlayModes, at, {3 * 220.0f, 2 * 220.0f});
  auto& h = picker.Add<PlayModeHandler>(services.m_PlayModePicker);
  const float left = -220.0f;
  const float right = 220.0f;
  const float top = 110.0f;
  h.m_Arena = &BuildPlaymodeSlot(picker, "Arena", PlayMode::ARENA, "MAIN_MENU/TID_TEXT_ARENA", {left, top}, kModeTile,
                                 services.m_PlayModePicker.m_Slots);
  h.m_Raids = &BuildPlaymodeSlot(picker, "Raids", PlayMode::RAIDS, "MAIN_MENU/TID_TEXT_RAID", {0.0f, top}, kModeTile,
                                 services.m_PlayModePicker.m_Slots);
  // The event tile sits in a container of its own together with its name and duration, so the
  // three can be moved or hidden as one. That is why the tile itself is placed at 0, 0.
  engine::Object& eventSlot = kit::Panel(picker, "EventSlot", {right, top}, kModeTile);
  h.m_ContainerEventSlot = &eventSlot;
  h.m_Event = &BuildPlaymodeSlot(eventSlot, "Event", PlayMode::EVENT, "MAIN_MENU/TID_EVENT", {0.0f, 0.0f}, kModeTile,
                                 services.m_PlayModePicker.m_Slots);
  engine::Object& extra = kit::Panel(eventSlot, "ExtraInfo", {0.0f, -80.0f}, {210.0f, 40.0f}, false);
  h.m_ContainerExtraInfo = &extra;
  h.m_EventName = &kit::Label(extra, "Name", "", {0.0f, 0.0f}, {210.0f, 40.0f});
  h.m_EventDuration = &kit::Panel(eventSlot, "Duration", {0.0f, 80.0f}, {210.0f, 30.0f}, false);
  h.m_Training = &BuildPlaymodeSlot(picker, "Training", PlayMode::TRAINING, "MAIN_MENU/TID_TEXT_TRAINING", {left, -top},
                                    kModeTile, services.m_PlayModePicker.m_Slots);
  h.m_LocalPVP = &BuildPlaymodeSlot(picker, "LocalPvp", PlayMode::FAKE_PVP, "MAIN_MENU/TID_SANDBOX", {0.0f, -top},
                                    kModeTile, services.m_PlayModePicker.m_Slots);
  h.m_FriendlyPVP = &BuildPlaymodeSlot(picker, "FriendlyPvp", PlayMode::FRIENDLY_PVP, "MAIN_MENU/TID_VS_FRIENDS",
                                       {right, -top}, kModeTile, services.m_PlayModePicker.m_Slots);
  RankingModeSlotServices rankings;
  rankings.m_Popups = services.m_Popups;
  // The ranking buttons stand at y 235: the tiles end at 210 and the buttons begin at 215. They
  // reach up to 255, beyond the picker's own upper edge at 220.
  h.m_RankingArena = &RankingButton(picker, C::kRankingArena, ui::PopupKind::RANKING, {left, top + 125.0f}, rankings);
  h.m_RankingRaid = &RankingButton(picker, C::kRankingRaid, ui::PopupKind::RANKING_PVE, {0.0f, top + 125.0f}, rankings);
  return h;
}

}  // namespace

// Expects a root without a RectNode or HomeHandler, as it adds both. The controls are placed for
// an area of 1920 by 860, so x runs from -960 to 960 and y from -430 to 430.
void BuildHomeLayout(engine::Object& root, const HomeServices& services) {
  root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 860.0f});
  auto& h = root.Add<HomeHandler>(services);

  h.m_DioramaImage = &kit::Image(root, C::kDiorama, {0.0f, 130.0f}, {520.0f, 380.0f});
  // The two icon panels are empty and only mark a place; HomeLink passes them on to the toolkit.
  h.m_TrophiesIcon = &kit::Panel(root, "TrophiesIcon", {-380.0f, -200.0f}, {40.0f, 40.0f});
  h.m_SkullIcon = &kit::Panel(root, "SkullIcon", {-300.0f, -330.0f}, {40.0f, 40.0f});
  // Under the buttons, over the rest: the tutorial dims the screen and
  // leaves its buttons readable.
  for (auto [ref, id] : {std::pair{&h.m_TutorialForeground, "TutorialForeground"},
                         std::pair{&h.m_TutorialForeground2, "TutorialForeground2"}}) {
    // Each layer covers the whole section at 60 percent black. It starts switched off and takes no
    // pointer input, so controls beneath it would still receive their taps.
    engine::Image& dim = kit::Image(root, id, {0.0f, 0.0f}, {1920.0f, 860.0f});
    dim.SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    dim.SetRaycastTarget(false);
    dim.GetObject().SetActive(false);
    *ref = &dim.GetObject();
  }

  h.m_PlayButton = &VisualButton(root, C::kPlay, "MAIN_MENU/TID_BUTTON_PLAY", {0.0f, -280.0f}, {420.0f, 110.0f}, h,
                                 "OnPlayButtonClicked");
  engine::Object& progression =
      VisualButton(root, C::kProgression, "", {0.0f, -170.0f}, {700.0f, 90.0f}, h, "OnProgressionClicked");
  h.m_ProgressionButton = &progression;
  h.m_CurrentArenaText = &kit::Label(progression, "ArenaName", "", {-220.0f, 0.0f}, {240.0f, 60.0f});
  engine::Object& barObject = kit::Panel(progression, "ArenaBar", {120.0f, 0.0f}, {420.0f, 40.0f});
  auto& bar = barObject.Add<ui::ImageProgressBarHandler>();
  // Added before the main fill, so the main fill covers it and only the part reaching further is
  // seen. Both are filled horizontally, which shows progress by the share drawn and not by
  // resizing.
  engine::Image& secondary = kit::Image(barObject, "Secondary", {0.0f, 0.0f}, {420.0f, 30.0f});
  secondary.SetType(engine::ImageType::Filled);
  secondary.SetFillMethod(engine::FillMethod::Horizontal);
  engine::Image& main = kit::Image(barObject, "Main", {0.0f, 0.0f}, {420.0f, 30.0f});
  main.SetType(engine::ImageType::Filled);
  main.SetFillMethod(engine::FillMethod::Horizontal);
  bar.m_SecondaryProgressImage = &secondary;
  bar.m_MainProgressImage = &main;
  bar.m_Text = &kit::Label(barObject, "Text", "", {0.0f, 0.0f}, {420.0f, 40.0f});
  h.m_ELOProgressBar = &bar;
  // It takes the same place as the bar, so only one of them may be visible. The bar is the
  // starting state, and the handler swaps them at the league.
  engine::Label& completed = kit::Label(progression, "Completed", "", {120.0f, 0.0f}, {420.0f, 60.0f});
  completed.GetObject().SetActive(false);
  h.m_CompletedText = &completed;
  BuildToDo(progression, ToDoType::PROGRESSION, {340.0f, 35.0f}, services.m_Badges);

  // The bar's lower edge is at -425, just inside the root. Its reward marks reach up to -343, 8
  // below the play button, so there is little room to move either.
  h.m_SkullBarHandler = &SkullBar(root, {0.0f, -390.0f});

  h.m_RaidButton =
      &VisualButton(root, C::kRaid, "MAIN_MENU/TID_TEXT_RAID", {590.0f, 250.0f}, kTile, h, "OnRaidButtonClicked");
  h.m_TreasureRoomButton =
      &VisualButton(root, C::kChestRoom, "MAIN_MENU/TID_TEXT_CHESTS", {590.0f, 110.0f}, kTile, h, "OnChestRoomClicked");
  // The badge hangs on the button through the reference set just above, so that assignment has to
  // come first.
  BuildToDo(*h.m_TreasureRoomButton.Get(), ToDoType::TREASURE_ROOM, {110.0f, 40.0f}, services.m_Badges);
  // The loot button makes the same call as the chest room button; it has its own reference because
  // its look depends on the chests owned.
  engine::Object& loot =
      VisualButton(root, C::kLoot, "MAIN_MENU/TID_TEXT_LOOT", {590.0f, -30.0f}, kTile, h, "OnChestRoomClicked");
  h.m_LootButton = &loot;
  h.m_ChestImageLootButton = &kit::Image(loot, "Chest", {60.0f, -10.0f}, {70.0f, 70.0f});
  h.m_BattlePassButton = &VisualButton(root, C::kBattlePass, "MAIN_MENU/TID_TEXT_BATTLEPASS", {830.0f, 250.0f}, kTile,
                                       h, "OnBattlepassButtonClicked");
  BuildToDo(*h.m_BattlePassButton.Get(), ToDoType::BATTLEPASS, {110.0f, 40.0f}, services.m_Badges);
  h.m_QuestButton = &VisualButton(root, C::kQuests, "MAIN_MENU/TID_BUTTON_QUESTS", {830.0f, 110.0f}, kTile, h,
                                  "OnQuestsButtonClicked");
  BuildToDo(*h.m_QuestButton.Get(), ToDoType::QUEST, {110.0f, 40.0f}, services.m_Badges);
  // The handler keeps no reference to this button or to the daily rewards one; the local is only
  // needed to attach the badge.
  engine::Object& guilds =
      VisualButton(root, C::kGuilds, "MAIN_MENU/TID_TEXT_GUILD", {830.0f, -30.0f}, kTile, h, "OnGuildsButtonClicked");
  BuildToDo(guilds, ToDoType::GUILD, {110.0f, 40.0f}, services.m_Badges);
  VisualButton(root, C::kDailyRewards, "MAIN_MENU/TID_BUTTON_DAILY_REWARDS", {830.0f, -170.0f}, kTile, h,
               "OpenDailyRewards");

  // The picker is 660 wide, so at x -610 its right edge is at -280, 20 short of the diorama, which
  // starts at -260.
  h.m_PlayModes = &PlayModes(root, {-610.0f, 110.0f}, services);
}

}  // namespace menus
