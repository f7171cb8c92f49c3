/*
 * Builds the quests popup and its rows out of engine objects and binds the resulting widgets to
 * the handlers that drive them. BuildQuestsPopupLayout creates the popup's handler, then the tabs,
 * two columns of fixed task slots, two scrolling lists and a pair of hidden row templates. The
 * slots and the templates all go through BuildQuestRow, which can also build a row for the end of
 * a match. Buttons and animation events reach the handlers by method name, so those strings must
 * match the names registered there. Widgets that share a place are built together with all but one
 * hidden, and the handlers switch between them later.
 */
#include "menus/quests/quests_layout.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_group.h"
#include "menus/quests/popup_quests_handler.h"
#include "menus/quests/quest_entry_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = QuestsControls;

constexpr engine::Vec2 kWindow{1600.0f, 940.0f};
constexpr engine::Vec2 kTaskRow{720.0f, 100.0f};
constexpr engine::Vec2 kListRow{1400.0f, 100.0f};
// Also the time a row with an animator waits after a successful claim or reroll before its popup
// is refreshed, because the callbacks sit at the end of the clips.
constexpr float kClipSeconds = 0.4f;
constexpr engine::Color kBackground{0.08f, 0.09f, 0.16f, 0.98f};
constexpr engine::Color kRowColour{0.14f, 0.16f, 0.26f, 1.0f};
constexpr engine::Color kHoveredTint{1.0f, 1.0f, 1.0f, 0.08f};

engine::Button& Coloured(engine::Button& button) {
  // The colour is applied only if the button's own object carries an image. The same button is
  // returned, so the call can wrap the one that creates it.
  if (auto* background = button.GetObject().Get<engine::Image>()) background->SetColor(kit::palette::kConfirmButton);
  return button;
}

// Works through the whole subtree, so it reaches only what has been built by the time it is
// called. Children added later keep taking hits.
void NotATarget(engine::Object& object) {
  if (auto* graphic = object.Get<engine::Graphic>()) graphic->SetRaycastTarget(false);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) NotATarget(object.Child(i));
}

engine::Label& Line(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size, float font,
                    engine::TextAlign align = engine::TextAlign::Center) {
  engine::Label& label = kit::TextLine(parent, id, at, size, font, align);
  // Rich text is switched on for all lines made here, so markup in their text is interpreted and
  // not shown literally.
  label.SetRichText(true);
  return label;
}

// The claim and reroll animations, whose ends call the row back.
std::shared_ptr<const engine::AnimatorController> RowController() {
  // Made at the first call and then shared by all rows. It must stay unchanged after that, which
  // the const pointer enforces; what differs between rows belongs in their own Animator.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "QuestRow";
    // The parameters take their names from the constants the row fires, so a renamed trigger can't
    // drift apart from the controller.
    for (const char* trigger : {QuestEntryHandler::kClaimTrigger, QuestEntryHandler::kRerollTrigger}) {
      engine::AnimatorParameter parameter;
      parameter.name = trigger;
      parameter.type = engine::ParameterType::Trigger;
      made->parameters.push_back(parameter);
    }
    auto claim = std::make_shared<engine::AnimationClip>("QuestRowClaim", kClipSeconds);
    // Placed at the very end of the clip, so the row is emptied only after its animation has
    // played. OnAnimationClaimEnded also lifts the popup's claim lock; without this event no
    // further claim could start.
    claim->AddEvent(kClipSeconds, "OnAnimationClaimEnded");
    auto reroll = std::make_shared<engine::AnimationClip>("QuestRowReroll", kClipSeconds);
    // This event reopens the row's UI group after a reroll. Without it the row would stay
    // unresponsive.
    reroll->AddEvent(kClipSeconds, "OnAnimationRerollEnded");
    const auto state = [&made](const char* name, engine::ClipRef clip) {
      engine::AnimatorState added;
      added.name = name;
      added.clip = std::move(clip);
      made->states.push_back(added);
    };
    state("Idle", std::make_shared<engine::AnimationClip>("QuestRowIdle", 1.0f, true));
    state("Claim", claim);
    state("Reroll", reroll);
    const auto fromAny = [&made](const char* trigger, const char* target) {
      engine::AnimatorTransition transition;
      transition.to = target;
      engine::AnimatorCondition condition;
      condition.parameter = trigger;
      transition.conditions = {condition};
      // No transition leads back to Idle, so a row stays in Reroll after its first reroll.
      // Entering the same state again is what lets a later reroll replay the clip and reach its
      // end event; without it the row would remain closed.
      transition.canTransitionToSelf = true;
      made->transitions.push_back(transition);
    };
    fromAny(QuestEntryHandler::kClaimTrigger, "Claim");
    fromAny(QuestEntryHandler::kRerollTrigger, "Reroll");
    return made;
  }();
  return controller;
}

// Fills the two handles passed in and returns the container, so one call binds the three parts of
// a reward that the row needs: the place to show or hide, the picture and the amount.
engine::Object& RewardPlace(engine::Object& parent, const char* id, engine::Vec2 at, engine::Ref<engine::Image>& image,
                            engine::Ref<engine::Label>& amount) {
  engine::Object& place = kit::Panel(parent, id, at, {80.0f, 80.0f});
  image = &kit::Image(place, "Picture", {0.0f, 0.0f}, {70.0f, 70.0f});
  amount = &Line(place, C::kRewardAmount, {20.0f, -28.0f}, {60.0f, 26.0f}, 20.0f);
  return place;
}

// A task slot's or a list's row template, hidden until set up.
void TaskColumn(engine::Object& page, PopupQuestsHandler& h, bool weekly, float x) {
  // One function builds both columns, and the weekly flag selects which of the handler's fields
  // receive the widgets. It has to run once with each value, or half of those fields stay unbound.
  engine::Object& column = kit::Panel(page, weekly ? "Weekly" : "Daily", {x, 0.0f}, {740.0f, 760.0f});
  kit::Label(column, "Title", weekly ? "QUESTS/TID_WEEKLY" : "QUESTS/TID_DAILY", {-200.0f, 350.0f}, {300.0f, 50.0f});
  (weekly ? h.m_TextQuestsCompletedWeekly : h.m_TextQuestsCompletedDaily) =
      &Line(column, weekly ? C::kWeeklyCounter : C::kDailyCounter, {80.0f, 350.0f}, {200.0f, 50.0f}, 26.0f);
  (weekly ? h.m_TextTimeForResetWeekly : h.m_TextTimeForResetDaily) =
      &Line(column, weekly ? C::kWeeklyReset : C::kDailyReset, {270.0f, 350.0f}, {200.0f, 50.0f}, 24.0f);
  engine::Label& done = kit::Label(column, weekly ? C::kWeeklyDone : C::kDailyDone, "QUESTS/TID_ALL_COMPLETED",
                                   {0.0f, 0.0f}, {700.0f, 60.0f});
  // Hidden at first, since it lies in the middle of the column over the area of the task slots.
  done.GetObject().SetActive(false);
  (weekly ? h.m_TextAllQuestsCompletedWeekly : h.m_TextAllQuestsCompletedDaily) = done.GetObject();
  // Slots go downwards in steps of 110, a row's height of 100 plus a gap of 10: slot 0 sits at
  // 270, slot 1 at 160 and slot 2 at 50. They start inactive, and the row's Setup activates its
  // own object. The entries are added in index order, so their position in the vector matches the
  // slot's number.
  for (int i = 0; i < PopupQuestsHandler::kTaskSlots; ++i) {
    engine::Object& slot =
        kit::Panel(column, QuestSlotName(weekly, i), {0.0f, 270.0f - 110.0f * static_cast<float>(i)}, kTaskRow, false);
    (weekly ? h.m_WeeklyEntries : h.m_DailyEntries).emplace_back(&BuildQuestRow(slot, kTaskRow, false, h.m_Rows));
  }
}

// Returns the content and not the scroll view, because rows have to be added under the grid. A
// caller that needs the view takes the content's parent.
engine::Object& List(engine::Object& page, const char* id) {
  engine::Object& view = kit::Panel(page, id, {0.0f, -20.0f}, {1450.0f, 640.0f});
  auto& scroll = view.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetViewport(view.Get<engine::RectNode>());
  engine::Object& content = kit::Panel(view, "Content", {0.0f, 0.0f}, {1450.0f, 640.0f});
  auto& rect = *content.Get<engine::RectNode>();
  // Anchors and pivot sit at the middle of the top edge, so the content hangs from the top of the
  // view, and a change of its height extends it downwards without moving the first row.
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  auto& grid = content.Add<engine::GridLayout>();
  // One column of fixed cells: with the spacing of 10, five rows take 540 of the view's 640, and a
  // sixth brings them to 650, which needs scrolling.
  grid.SetCellSize(kListRow);
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
  grid.SetConstraintCount(1);
  grid.SetSpacing({0.0f, 10.0f});
  scroll.SetContent(&rect);
  return content;
}

}  // namespace

// Names count from 0, so the third weekly slot is WeeklySlot2.
std::string QuestSlotName(bool weekly, int index) {
  return std::string(weekly ? "WeeklySlot" : "DailySlot") + std::to_string(index);
}

QuestEntryHandler& BuildQuestRow(engine::Object& root, engine::Vec2 size, bool endOfMatch,
                                 const QuestEntryServices& services) {
  // A root that already has a rect keeps its size. The children are still laid out by the size
  // parameter, so the two should agree.
  if (root.Get<engine::RectNode>() == nullptr) root.Add<engine::RectNode>().SetSizeDelta(size);
  // The handler comes first because the buttons below are bound to it as their target.
  auto& row = root.Add<QuestEntryHandler>(services);
  row.m_EndOfMatchEntry = endOfMatch;
  row.m_CanvasGroup = &root.Add<engine::UiGroup>();
  auto& animator = root.Add<engine::Animator>();
  animator.SetController(RowController());
  row.m_Animator = &animator;
  row.m_SpriteXP = engine::Sprite::Make("sprite_bp_experience", 70.0f, 70.0f);
  row.m_SpriteRunestones = engine::Sprite::Make("sprite_currency_soft", 70.0f, 70.0f);
  row.m_SpriteElementalCrystals = engine::Sprite::Make("sprite_currency_hard", 70.0f, 70.0f);
  row.m_SpriteHeroOrb = engine::Sprite::Make("sprite_hero_orbs", 70.0f, 70.0f);
  // The press area covers the whole row and is made before the quest panel, so the panel's
  // contents are drawn over it.
  engine::Button& press = kit::Button(root, C::kPress, "", {0.0f, 0.0f}, size, row, "OnPointerClick");
  if (auto* background = press.GetObject().Get<engine::Image>()) background->SetColor(kRowColour);

  engine::Object& quest = kit::Panel(root, "Quest", {0.0f, 0.0f}, size);
  row.m_ContainerQuest = quest;
  // Positions are taken from the row's edges, so one layout serves both widths. For a task row of
  // 720 the left edge is -360, which puts the picture at -310 and the rewards at 110 and 200.
  const float left = -size.x * 0.5f;
  engine::Image& picture = kit::Image(quest, C::kQuestPicture, {left + 50.0f, 0.0f}, {70.0f, 70.0f});
  // Stays hidden for tasks and achievements; only a battle pass quest with a picture turns it on.
  picture.GetObject().SetActive(false);
  row.m_ImageQuest = &picture;
  row.m_TextQuestDescription =
      &Line(quest, C::kDescription, {-40.0f, 22.0f}, {size.x - 380.0f, 40.0f}, 22.0f, engine::TextAlign::Left);
  // Has the same place and size as the claim panel below. SetupProgress shows one or the other,
  // which is why the claim panel starts hidden.
  engine::Object& main = kit::Panel(quest, C::kMain, {-40.0f, -22.0f}, {size.x - 380.0f, 30.0f});
  row.m_ContainerMain = main;
  engine::Image& bar = kit::Image(main, C::kBar, {0.0f, 0.0f}, {size.x - 380.0f, 20.0f});
  // The fill amount only has an effect on a filled image. On a task row the bar is 340 wide, so a
  // fill of 0.5 covers 170.
  bar.SetType(engine::ImageType::Filled);
  bar.SetFillMethod(engine::FillMethod::Horizontal);
  bar.SetFillOrigin(0);
  row.m_ImageProgressBar = &bar;
  row.m_TextProgressValue = &Line(main, C::kProgress, {0.0f, 0.0f}, {200.0f, 30.0f}, 20.0f);
  // The handler drives the same bar and label that the row itself writes to. In other rows the
  // handle stays empty, which the row's refs allow by listing it as optional.
  if (endOfMatch) {
    auto& handler = main.Add<ui::ImageProgressBarHandler>();
    handler.m_MainProgressImage = &bar;
    handler.m_Text = row.m_TextProgressValue;
    row.m_ImageProgressBarHandler = &handler;
  }
  engine::Object& claim = kit::Panel(quest, C::kClaim, {-40.0f, -22.0f}, {size.x - 380.0f, 30.0f}, false);
  kit::Label(claim, "Text", "QUESTS/TID_CLAIM", {0.0f, 0.0f}, {size.x - 380.0f, 30.0f}).SetFontSize(22.0f);
  row.m_ContainerClaim = claim;
  row.m_ContainerReward1 =
      RewardPlace(quest, C::kReward1, {size.x * 0.5f - 250.0f, 0.0f}, row.m_ImageReward1, row.m_TextReward1);
  row.m_ContainerReward2 =
      RewardPlace(quest, C::kReward2, {size.x * 0.5f - 160.0f, 0.0f}, row.m_ImageReward2, row.m_TextReward2);
  engine::Object& hovered = kit::Panel(quest, "Hovered", {0.0f, 0.0f}, size, false);
  hovered.Add<engine::Image>().SetColor(kHoveredTint);
  row.m_ContainerHoveredClaimVisuals = hovered;
  // Lets presses fall through the texts and pictures to the button behind them; otherwise they
  // would cover most of it. This must run before the reroll button is added, or that button would
  // stop reacting as well.
  NotATarget(quest);
  // A row for the end of a match gets no reroll widgets, and their handles stay empty.
  if (!endOfMatch) {
    engine::Object& reroll = kit::Panel(quest, C::kReroll, {size.x * 0.5f - 55.0f, 0.0f}, {80.0f, 80.0f});
    engine::Button& button = kit::Button(reroll, C::kRerollButton, "", {0.0f, 0.0f}, {80.0f, 80.0f}, row, "OnReroll");
    engine::Image& icon = kit::Image(reroll, "Icon", {0.0f, 0.0f}, {60.0f, 60.0f});
    icon.SetSprite(engine::Sprite::Make("sprite_quest_reroll", 60.0f, 60.0f));
    // The icon lies on top of the reroll button and would otherwise take its presses.
    icon.SetRaycastTarget(false);
    row.m_ImageReroll = &icon;
    row.m_ButtonReroll = &button;
    auto& tooltip = button.GetObject().Add<ui::InfoTooltipProvider>();
    tooltip.m_TidTag = "QUESTS/TID_REROLL_TOOLTIP";
    row.m_RerollTooltip = &tooltip;
    row.m_ContainerReroll = reroll;
  }
  // A sibling of the quest panel and not its child, so that either can be shown while the other is
  // hidden.
  engine::Object& empty = kit::Panel(root, C::kEmpty, {0.0f, 0.0f}, size, false);
  row.m_ContainerEmpty = empty;
  return row;
}

void BuildQuestsPopupLayout(engine::Object& root, const PopupQuestsServices& services) {
  auto& h = root.Add<PopupQuestsHandler>(services);
  // Nothing below switches the root on again, so the popup is still hidden when this function
  // returns.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kWindow);
  root.Add<engine::Image>().SetColor(kBackground);
  Coloured(kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {660.0f, 420.0f}, {220.0f, 80.0f}, h, "Close"));
  // Shares its position with the achievements tab group built below, which starts hidden; the two
  // are meant to replace each other.
  engine::Object& challenges = kit::Panel(root, C::kChallenges, {-360.0f, 420.0f}, {800.0f, 80.0f});
  Coloured(kit::Button(challenges, C::kTasksTab, "QUESTS/TID_TASKS", {-200.0f, 0.0f}, {360.0f, 80.0f}, h,
                       "OnTasksButtonClicked"));
  h.m_ChallengesButton = challenges;
  engine::Button& battlePass =
      Coloured(kit::Button(root, C::kBattlePassTab, "MAIN_MENU/TID_TEXT_BATTLEPASS", {20.0f, 420.0f}, {360.0f, 80.0f},
                           h, "OnBattlePassQuestsButtonClicked"));
  h.m_BattlePassButton = battlePass.GetObject();
  engine::Object& achievements = kit::Panel(root, C::kAchievements, {-360.0f, 420.0f}, {800.0f, 80.0f}, false);
  Coloured(kit::Button(achievements, C::kJourneyTab, "QUESTS/TID_JOURNEY", {-200.0f, 0.0f}, {360.0f, 80.0f}, h,
                       "OnJourneyButtonClicked"));
  h.m_AchievmentsButton = achievements;

  engine::Object& tasks = kit::Panel(root, C::kTasks, {0.0f, -40.0f}, {1560.0f, 800.0f});
  // With a width of 740 the columns reach from -760 to -20 and from 20 to 760, which leaves a gap
  // of 40 between them and fits the panel's 1560.
  TaskColumn(tasks, h, false, -390.0f);
  TaskColumn(tasks, h, true, 390.0f);
  h.m_PanelTasks = tasks;

  // The tasks, journey and battle pass panels occupy the same rectangle. Only the tasks panel
  // starts visible, so the popup needs no tab switch to have a valid first page.
  engine::Object& journey = kit::Panel(root, C::kJourney, {0.0f, -40.0f}, {1560.0f, 800.0f}, false);
  h.m_TextQuestsCompletedJourney = &Line(journey, C::kJourneyCounter, {0.0f, 350.0f}, {800.0f, 50.0f}, 26.0f);
  engine::Label& journeyDone =
      kit::Label(journey, C::kJourneyDone, "QUESTS/TID_ALL_COMPLETED", {0.0f, 0.0f}, {700.0f, 60.0f});
  journeyDone.GetObject().SetActive(false);
  h.m_TextAllQuestsCompletedJourney = journeyDone.GetObject();
  engine::Object& journeyList = List(journey, C::kJourneyList);
  h.m_ContainerJourneyQuests = journeyList;
  // The handler needs both ends of the list: the content to put rows in and the scroll view around
  // it, found here as the content's parent.
  if (engine::Object* view = journeyList.Parent()) h.m_RectJourneyQuests = view->Get<engine::ScrollView>();
  h.m_PanelJourney = journey;

  engine::Object& pass = kit::Panel(root, C::kBattlePass, {0.0f, -40.0f}, {1560.0f, 800.0f}, false);
  engine::Label& passDone = Line(pass, C::kBattlePassDone, {0.0f, 350.0f}, {800.0f, 50.0f}, 26.0f);
  h.m_TextAllQuestsCompletedBattlePass = &passDone;
  h.m_ContainerBattlePassQuests = List(pass, C::kBattlePassList);
  h.m_PanelBattlePass = pass;

  engine::Button& buy = kit::Button(root, C::kBuyQuest, "BATTLEPASS/TID_BUY_QUEST", {560.0f, -420.0f}, {360.0f, 80.0f},
                                    h, "OnBuyQuestClicked");
  engine::Image* background = buy.GetObject().Get<engine::Image>();
  if (background != nullptr) background->SetColor(kit::palette::kConfirmButton);
  // The visuals get the same base colour that was just set on the background, so the button looks
  // the same before and after they take over; the disabled colour marks it as spent.
  auto& visuals = buy.GetObject().Add<ui::ButtonVisuals>();
  visuals.m_Button = &buy;
  visuals.m_ButtonBackground = background;
  visuals.m_ChangeBaseColor = true;
  visuals.m_BaseColorBackground = kit::palette::kConfirmButton;
  visuals.m_DisabledColorBackground = kit::palette::kSpentButton;
  // Starts hidden and is handed over by its object, so the handler can show or hide the whole
  // button.
  buy.GetObject().SetActive(false);
  h.m_PurchaseQuestButton = buy.GetObject();

  // The templates are active themselves and hidden only through this inactive parent, so a copy
  // placed under a visible parent doesn't have to be switched on separately.
  engine::Object& templates = kit::Panel(root, "Templates", {0.0f, 0.0f}, {0.0f, 0.0f}, false);
  h.m_PrefabQuestEntry = kit::Panel(templates, "QuestEntryTemplate", {0.0f, 0.0f}, kListRow);
  BuildQuestRow(*h.m_PrefabQuestEntry.Get(), kListRow, false, services.m_Rows);
  // Built exactly like the other template but kept as an object of its own, so that the handler
  // can treat the two kinds of list entry separately.
  h.m_PrefabBattlePassQuestEntry = kit::Panel(templates, "BattlePassQuestEntryTemplate", {0.0f, 0.0f}, kListRow);
  BuildQuestRow(*h.m_PrefabBattlePassQuestEntry.Get(), kListRow, false, services.m_Rows);
}

}  // namespace menus
