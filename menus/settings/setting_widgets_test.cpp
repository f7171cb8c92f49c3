// The small components of the options screens on their own: dependent
// toggles, radio groups, the menu buttons and the category rules, each
// over a few bare controls.
#include <gtest/gtest.h>

#include "core/testing/recording_settings.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "engine/testing/the.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "menus/settings/button_settings_handler.h"
#include "menus/settings/dependency_checkbox.h"
#include "menus/settings/dropdown_dependencies.h"
#include "menus/settings/options_handler.h"
#include "menus/settings/settings_radio_button.h"
#include "menus/settings/settings_toggle.h"

namespace menus {
namespace {

// Gives each test an engine with recording slots and settings, so what a widget stores can be read
// back from settings_.applied instead of reaching a real settings manager.
class SettingWidgetsTest : public ::testing::Test {
 protected:
  SettingWidgetsTest() {
    slots_.FillAll(harness_.GetEngine());
    // The widgets reach settings only through this slot, by way of setters_, so seating settings_
    // here is what makes their writes visible to the tests.
    SlotsOf(harness_.GetEngine()).settings.Fill(settings_);
    setters_.m_Settings = &SlotsOf(harness_.GetEngine()).settings;
  }
  // Without a parent the object hangs directly under the canvas, so no group stands above it
  // unless the test adds one.
  engine::Object& Make(const std::string& name, engine::Object* parent = nullptr) {
    engine::Object& object = harness_->CreateObject(name, parent != nullptr ? parent : canvas_);
    object.Add<engine::RectNode>();
    return object;
  }
  // The initial state is set without notifying, so preparing a control can't run a listener or a
  // bound SaveValue.
  engine::Toggle& MakeToggle(const std::string& name, bool on, engine::Object* parent = nullptr) {
    engine::Toggle& toggle = Make(name, parent).Add<engine::Toggle>();
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
  }

  // Must stay above canvas_, whose initialiser already creates an object through it; members are
  // initialised in the order of declaration.
  engine::Harness harness_;
  core_testing::RecordingSlots slots_;
  core_testing::RecordingSettings settings_;
  // The widgets' settings, as the options screen hands them in.
  SettingsValueSetterServices setters_;
  engine::Object* canvas_ = &harness_->CreateObject("Canvas");
};

// A master that is on turns its dependents on, makes them unusable and fades the group above each;
// turning it off lifts the lock but leaves their values.
TEST_F(SettingWidgetsTest, AMasterToggleForcesAndLocksItsDependents) {
  engine::Toggle& master = MakeToggle("Master", true);
  engine::Object& groupA = Make("GroupA");
  engine::UiGroup& fadeA = groupA.Add<engine::UiGroup>();
  engine::Object& groupB = Make("GroupB");
  engine::UiGroup& fadeB = groupB.Add<engine::UiGroup>();
  // A starts off and B starts on, so only A has a value to change when the master forces both on.
  engine::Toggle& a = MakeToggle("A", false, &groupA);
  engine::Toggle& b = MakeToggle("B", true, &groupB);
  engine::Toggle& bare = MakeToggle("Bare", false);  // no group anywhere above
  int aChanges = 0;
  int bChanges = 0;
  a.OnValueChanged().AddListener([&](bool) { ++aChanges; });
  b.OnValueChanged().AddListener([&](bool) { ++bChanges; });
  auto& dependency = master.GetObject().Add<DependencyCheckbox>();
  dependency.m_DependentCheckboxes = {a, b, bare};
  dependency.UpdateDependentCheckboxes();  // before its start: no master yet
  EXPECT_FALSE(a.IsOn());
  // The step runs the pending start, in which the dependency finds the toggle on its own object;
  // from here on an update takes effect.
  harness_.Step();

  dependency.UpdateDependentCheckboxes();
  // The bare toggle is included to show that a dependent without a group is still forced and
  // locked, with just the fade left out.
  for (engine::Toggle* t : {&a, &b, &bare}) {
    EXPECT_TRUE(t->IsOn());
    EXPECT_FALSE(t->Interactable());
  }
  EXPECT_FLOAT_EQ(fadeA.GetAlpha(), 0.4f);
  EXPECT_FLOAT_EQ(fadeB.GetAlpha(), 0.4f);
  // A went from off to on and notified once, and the repeated update added nothing; B was on
  // already, so its listener never ran.
  EXPECT_EQ(aChanges, 1);
  EXPECT_EQ(bChanges, 0);

  master.SetIsOn(false);
  dependency.UpdateDependentCheckboxes();
  // A began off but stays on: the forced value replaces the old one, and unlocking doesn't bring
  // the old one back.
  EXPECT_TRUE(a.IsOn());
  EXPECT_TRUE(a.Interactable());
  EXPECT_FLOAT_EQ(fadeA.GetAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(fadeB.GetAlpha(), 1.0f);
}

// Unlike a dependent toggle, a dependent drop-down is only locked, and its choice is left alone.
TEST_F(SettingWidgetsTest, ADropDownIsLockedWhileItsToggleIsOnAndKeepsItsChoice) {
  engine::Toggle& master = MakeToggle("Master", true);
  engine::Dropdown& dropdown = Make("List").Add<engine::Dropdown>();
  dropdown.AddOptions(std::vector<std::string>{"a", "b", "c"});
  // Index 2 is the last of the three options, so a reset to the first would show up in the check
  // below.
  dropdown.SetValueWithoutNotify(2);
  auto& lock = master.GetObject().Add<DropdownDependencies>();
  // The toggle is bound by hand here, so the lock works without a step to run its start first.
  lock.m_Toggle = master;
  lock.m_DependentDropdowns = {dropdown};
  lock.UpdateDependentDropdowns();
  EXPECT_FALSE(dropdown.Interactable());
  EXPECT_EQ(dropdown.Value(), 2);
  master.SetIsOn(false);
  lock.UpdateDependentDropdowns();
  EXPECT_TRUE(dropdown.Interactable());
}

// Covers the start of a bound toggle: the stored value reaches the control and its dependents
// without being written back, and only a later change is stored.
TEST_F(SettingWidgetsTest, ATogglesStartShowsTheValueWritesNothingThenLocksItsDependents) {
  // The stored value is on while both toggles start off, so finding them on can only come from the
  // widget's start.
  settings_.values[SettingId::QUICK_COMBAT] = true;
  engine::Toggle& master = MakeToggle("Master", false);
  engine::Toggle& dependent = MakeToggle("Dependent", false);
  auto& widget = master.GetObject().Add<SettingsToggle>(setters_);
  widget.m_SettingID = SettingId::QUICK_COMBAT;
  widget.m_Toggle = master;
  // Bound before the start on purpose: if the start set the toggle with notification, SaveValue
  // would run and `applied` would not be empty.
  master.OnValueChanged().AddCall(widget, "SaveValue");
  auto& dependency = master.GetObject().Add<DependencyCheckbox>();
  dependency.m_DependentCheckboxes = {dependent};
  // The dependency starts first here, so the widget's start finds its master.
  dependency.OnStart();
  harness_.Step();
  EXPECT_TRUE(master.IsOn());
  EXPECT_TRUE(dependent.IsOn());
  EXPECT_TRUE(settings_.applied.empty());
  // This change does notify, as a player's would, so SaveValue runs once and hands over the new
  // value with the widget as its handler, not silent.
  master.SetIsOn(false);
  ASSERT_EQ(settings_.applied.size(), 1u);
  EXPECT_EQ(settings_.applied[0].value, SettingValue(false));
  EXPECT_EQ(settings_.applied[0].handler, &widget);
  EXPECT_FALSE(settings_.applied[0].silent);
}

// A toggle widget given a setting that holds a number logs an error and leaves its control as it
// was, rather than converting the value.
TEST_F(SettingWidgetsTest, AWidgetOfAnotherKindStopsItsStartAndKeepsTheControl) {
  engine::Toggle& toggle = MakeToggle("Toggle", true);
  auto& widget = toggle.GetObject().Add<SettingsToggle>(setters_);
  widget.m_SettingID = SettingId::MUSIC;
  widget.m_Toggle = toggle;
  // The stored 10.0f is a float where the toggle needs a bool.
  settings_.values[SettingId::MUSIC] = 10.0f;
  // The journal may already hold entries, so the test compares against the count before the start.
  const std::size_t errors = harness_.GetJournal().Find("game").size();
  harness_.Step();
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_GT(harness_.GetJournal().Find("game").size(), errors);
  EXPECT_TRUE(settings_.applied.empty());
}

// In a two-option group the first handler stands for true and the second for false, both when
// loading and when saving.
TEST_F(SettingWidgetsTest, AnOnOffGroupSelectsByTheStoredValueAndStoresAClick) {
  settings_.values[SettingId::EMOTES] = true;
  engine::Object& groupObject = Make("Group");
  // Kept inactive while the handlers are wired, so that the group doesn't load its value before it
  // knows its buttons.
  groupObject.SetActive(false);
  auto& group = groupObject.Add<SettingsRadioButton>(setters_);
  group.m_SettingID = SettingId::EMOTES;
  group.m_IsTwoOptions = true;
  RadioButtonHandler& on = Make("On", &groupObject).Add<RadioButtonHandler>();
  RadioButtonHandler& off = Make("Off", &groupObject).Add<RadioButtonHandler>();
  on.m_OtherRadioButtons = {off};
  off.m_OtherRadioButtons = {on};
  on.m_SettingsRadioButton = group;
  off.m_SettingsRadioButton = group;
  group.m_RadioButtonHandler = {on, off};
  // Activation alone loads the value, with no step in between; the stored true selects the first
  // handler and writes nothing.
  groupObject.SetActive(true);
  EXPECT_TRUE(on.IsSelected());
  EXPECT_FALSE(off.IsSelected());
  EXPECT_TRUE(settings_.applied.empty());
  engine::PointerEvent click;
  // The click selects Off, which deselects On through the sister list, and then the group saves
  // false, the value of its second handler.
  off.OnPointerClick(click);
  EXPECT_TRUE(off.IsSelected());
  EXPECT_FALSE(on.IsSelected());
  ASSERT_EQ(settings_.applied.size(), 1u);
  EXPECT_EQ(settings_.applied[0].value, SettingValue(false));
  off.OnPointerClick(click);  // the selected one again: the same value again
  EXPECT_EQ(settings_.applied.size(), 2u);
}

// A radio group refuses a setting it has no mapping for: loading and saving both log, no button is
// selected and nothing is stored.
TEST_F(SettingWidgetsTest, ARadioGroupForAnotherSettingLogsAndSelectsNothing) {
  auto& group = Make("Group").Add<SettingsRadioButton>(setters_);
  group.m_SettingID = SettingId::RESOLUTION;
  RadioButtonHandler& first = Make("First").Add<RadioButtonHandler>();
  group.m_RadioButtonHandler = {first};
  const std::size_t errors = harness_.GetJournal().Find("game").size();
  group.LoadValue();
  group.SaveValue();
  const auto logged = harness_.GetJournal().Find("game");
  // At least two new entries are required. With none logged before, for example, the size must be
  // 2 or more, and entry 0 is the one LoadValue wrote.
  ASSERT_GT(logged.size(), errors + 1);
  EXPECT_EQ(logged[errors].text,
            "Trying to load the setting value of a radio button for a non-valid setting ID (RESOLUTION)");
  EXPECT_FALSE(first.IsSelected());
  EXPECT_TRUE(settings_.applied.empty());
}

// A menu button is available when it is implemented and the player is signed in or the button
// needs no account.
TEST_F(SettingWidgetsTest, AMenuButtonIsUsableOnlyWithItsAccountRule) {
  struct Case {
    bool signedIn, implemented, withoutAccount, available;
  };
  // The last case is signed in and needs no account, yet it stays unavailable because it isn't
  // implemented.
  const Case cases[] = {
      {true, true, false, true}, {false, true, false, false}, {false, true, true, true}, {true, false, true, false}};
  for (const Case& c : cases) {
    slots_.authentication.authenticated = c.signedIn;
    engine::Object& object = Make("Menu");
    // Inactive until its caption, button and flags are set, so the handler doesn't judge
    // availability by its defaults.
    object.SetActive(false);
    engine::Label& caption = Make("Caption", &object).Add<engine::Label>();
    engine::Button& button = object.Add<engine::Button>();
    auto& menu = object.Add<ButtonSettingsHandler>();
    menu.m_Text = caption;
    menu.m_Button = button;
    menu.m_Implemented = c.implemented;
    menu.m_UsableWithoutAccount = c.withoutAccount;
    object.SetActive(true);
    harness_.Step();
    EXPECT_EQ(menu.m_IsAvailable, c.available);
    EXPECT_EQ(button.Enabled(), c.available);
    // An unavailable caption is dimmed to 80 of 255, an alpha of about 0.31; the tolerance covers
    // rounding.
    EXPECT_NEAR(caption.GetColor().a, c.available ? 1.0f : 80.0f / 255.0f, 1e-5f);
    menu.SelectButton();  // the selected look, available or not
    EXPECT_EQ(caption.GetColor().r, ButtonSettingsHandler::kSelectedCaption.r);
  }
}

// Each flag on a category adds a condition, and all set flags must hold: not mobile, signed in, or
// signed in with the current licence accepted.
TEST_F(SettingWidgetsTest, ACategoryShowsByPlatformSignInAndLicence) {
  struct Case {
    bool mobile, signedIn, eulaAccepted;
    bool onlyDesktop, onlyLogged, eula;
    bool shown;
  };
  const Case cases[] = {
      {true, true, true, true, false, false, false},     // desktop only, on a phone
      {false, true, true, true, false, false, true},     // … on a desktop
      {false, false, false, false, true, false, false},  // signed in only, signed out
      {false, true, false, false, true, false, true},    // … signed in
      {false, true, false, false, true, true, false},    // licence not accepted
      {false, true, true, false, true, true, true},      // licence accepted
      {false, false, false, false, false, true, false},  // licence only, signed out
  };
  for (const Case& c : cases) {
    slots_.orientation.mobile = c.mobile;
    slots_.authentication.authenticated = c.signedIn;
    slots_.serverData.eulaVersion = "3";
    // Acceptance is a comparison of versions: a player who accepted "2" has not accepted the
    // server's "3", so the licence counts as missing.
    slots_.player.eulaVersion = c.eulaAccepted ? "3" : "2";
    auto& category = Make("Category").Add<SettingsCategorySelector>();
    category.m_OnlyDesktop = c.onlyDesktop;
    category.m_OnlyLogged = c.onlyLogged;
    category.m_EulaAccepted = c.eula;
    // Called directly, so the rule is checked without a start or an options screen; a hidden
    // category also has its object switched off.
    category.RefreshVisibility();
    EXPECT_EQ(category.m_IsAvailable, c.shown);
    EXPECT_EQ(category.GetObject().ActiveSelf(), c.shown);
  }
}

// Availability is judged again in SetUp: a category lost by signing out is hidden and can't be
// opened, but its caption colour and sub-window are not reset.
TEST_F(SettingWidgetsTest, AnUnavailableCategoryIgnoresClicksAndKeepsItsLookWhenUnselected) {
  auto& screen = Make("Options").Add<OptionsHandler>();
  engine::Label& title = Make("Title").Add<engine::Label>();
  screen.m_SubcategoryText = title;
  // Builds a category with its own caption, panel and sub-window and links it both ways: it knows
  // the screen, and the screen lists its panel and its handler.
  auto make = [&](const char* name) -> SettingsCategorySelector& {
    engine::Object& object = Make(name);
    auto& category = object.Add<SettingsCategorySelector>();
    engine::Label& caption = Make(std::string(name) + "Caption", &object).Add<engine::Label>();
    caption.SetText(name);
    category.m_Text = caption;
    category.m_Category = Make(std::string(name) + "Panel");
    category.m_SubWindows = {Make(std::string(name) + "Window")};
    category.m_OptionsHandler = screen;
    screen.m_Categories.emplace_back(category.m_Category);
    screen.m_SettingsCategoriesHandlers.emplace_back(category);
    return category;
  };
  SettingsCategorySelector& general = make("General");
  SettingsCategorySelector& profile = make("Profile");
  // General has no condition and is the default, so the screen can fall back to it when Profile
  // goes away.
  profile.m_OnlyLogged = true;
  screen.m_DefaultCategory = general;
  slots_.authentication.authenticated = true;
  screen.SetUp();
  profile.OnClick();
  EXPECT_EQ(title.Text(), "Profile");
  // The same category again keeps its open window.
  profile.OnClick();
  EXPECT_TRUE(engine::testing::The(profile.m_SubWindows[0]).ActiveSelf());
  slots_.authentication.authenticated = false;
  // Signing out alone changes nothing here; this second SetUp hides Profile and moves the title
  // back to the default category.
  screen.SetUp();
  EXPECT_FALSE(profile.GetObject().ActiveSelf());
  // Profile still wears the selected colour although General is now the open category.
  EXPECT_EQ(engine::testing::The(profile.m_Text).GetColor(), SettingsCategorySelector::kSelectedCaption);
  EXPECT_TRUE(engine::testing::The(profile.m_SubWindows[0]).ActiveSelf());
  EXPECT_EQ(title.Text(), "General");
  // The click reaches the handler directly although its object is inactive, so the unchanged title
  // shows that the handler itself refuses it.
  profile.OnClick();
  EXPECT_EQ(title.Text(), "General");
}

}  // namespace
}  // namespace menus
