/*
 * Builds the options screen: a title, then for each entry of `kCategories` a panel, its content
 * and the button that selects it. The functions that fill a panel stack rows in it; toggle,
 * drop-down and slider rows put a settings widget on the control's object through `Bind` and
 * connect changes to its `SaveValue`. `BuildOptionsScreen` ties panels and selectors to one
 * `OptionsHandler` and returns it, leaving the first selection to `SetUp`.
 */
#include "menus/settings/options_screen_layout.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "menus/credits/credits_layout.h"
#include "menus/settings/dropdown_dependencies.h"
#include "menus/settings/options_handler.h"
#include "menus/settings/settings_controls.h"
#include "menus/settings/settings_dropdown.h"
#include "menus/settings/settings_radio_button.h"
#include "menus/settings/settings_slider.h"
#include "menus/settings/settings_toggle.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = SettingsControls;

constexpr engine::Vec2 kScreen{1300.0f, 780.0f};
constexpr engine::Vec2 kPanel{880.0f, 620.0f};
// The title in `BuildOptionsScreen` repeats this x of 190 and the panel's width of 880, so a
// change here has to be made there too.
constexpr engine::Vec2 kPanelAt{190.0f, -60.0f};
constexpr engine::Vec2 kCategory{300.0f, 80.0f};
// Rows are at most 70 high, so a pitch of 80 leaves 10 between neighbours.
constexpr float kRow = 80.0f;
constexpr float kTopRow = 250.0f;
constexpr float kControlX = 180.0f;
constexpr engine::Vec2 kRowLabel{420.0f, 70.0f};
constexpr engine::Vec2 kChoice{300.0f, 70.0f};
constexpr engine::Color kRadioBackground{0.2f, 0.3f, 0.5f, 1.0f};

// Row 0 is at 250 and each further row 80 lower: row 3 is at 250 - 240 = 10, row 6 at -230.
float RowY(int row) { return kTopRow - kRow * static_cast<float>(row); }

// `Widget` must be constructible from the setters and have an `m_SettingID`. The id is set after
// construction, so a widget's constructor can't rely on it.
template <class Widget>
Widget& Bind(engine::Object& object, SettingId id, const OptionsScreenServices& services) {
  auto& widget = object.Add<Widget>(services.m_Setters);
  widget.m_SettingID = id;
  return widget;
}

// The switch takes `textId` itself, so no separate caption label is made. The toggle is returned
// so that a panel can attach more to it, as `FillDisplay` does for V-sync.
engine::Toggle& ToggleRow(engine::Object& panel, const char* id, const char* textId, int row, SettingId setting,
                          const OptionsScreenServices& services) {
  engine::Toggle& toggle = kit::Switch(panel, id, textId, {0.0f, RowY(row)}, {800.0f, 70.0f});
  auto& widget = Bind<SettingsToggle>(toggle.GetObject(), setting, services);
  widget.m_Toggle = toggle;
  kit::OnValueChanged(toggle, widget, "SaveValue");
  return toggle;
}

engine::Dropdown& DropdownRow(engine::Object& panel, const char* id, const char* textId, int row, SettingId setting,
                              const OptionsScreenServices& services) {
  // `kit::Choice` takes no text, so the caption is a label of its own, named after the control:
  // `id` plus "Caption".
  kit::Label(panel, std::string(id) + "Caption", textId, {-190.0f, RowY(row)}, kRowLabel);
  engine::Dropdown& dropdown = kit::Choice(panel, id, {kControlX, RowY(row)}, kChoice);
  auto& widget = Bind<SettingsDropdown>(dropdown.GetObject(), setting, services);
  widget.m_Dropdown = dropdown;
  kit::OnValueChanged(dropdown, widget, "SaveValue");
  return dropdown;
}

void SliderRow(engine::Object& panel, const char* id, const char* textId, int row, SettingId setting,
               const OptionsScreenServices& services) {
  kit::Label(panel, std::string(id) + "Caption", textId, {-190.0f, RowY(row)}, kRowLabel);
  engine::Slider& slider = kit::Slider(panel, id, {kControlX - 20.0f, RowY(row)}, {300.0f, 36.0f});
  auto& widget = Bind<SettingsSlider>(slider.GetObject(), setting, services);
  widget.m_Slider = slider;
  widget.m_MaxValue = 100;
  widget.m_Text = kit::Label(panel, std::string(id) + "Value", "", {kControlX + 200.0f, RowY(row)}, {120.0f, 70.0f});
  kit::OnValueChanged(slider, widget, "SaveValue");
}

// Quality as three radio buttons, level 0 (low) to 2 (high).
void QualityRow(engine::Object& panel, int row, const OptionsScreenServices& services) {
  kit::Label(panel, std::string(C::kQuality) + "Caption", "SETTINGS/TID_QUALITY", {-190.0f, RowY(row)}, kRowLabel);
  engine::Object& group = kit::Panel(panel, C::kQuality, {kControlX + 40.0f, RowY(row)}, {500.0f, 70.0f});
  // One widget on the group serves all three buttons, and each button points back to it.
  auto& widget = Bind<SettingsRadioButton>(group, SettingId::QUALITY, services);
  const char* captions[] = {"SETTINGS/TID_QUALITY_LOW", "SETTINGS/TID_QUALITY_MEDIUM", "SETTINGS/TID_QUALITY_HIGH"};
  std::vector<RadioButtonHandler*> buttons;
  // Offsets come out as -165, 0 and 165; with buttons 160 wide, neighbours are 5 apart.
  for (int level = 0; level < 3; ++level) {
    engine::Image& image = kit::Image(group, std::string(C::kQuality) + std::to_string(level),
                                      {-165.0f + 165.0f * static_cast<float>(level), 0.0f}, {160.0f, 60.0f});
    image.SetColor(kRadioBackground);
    auto& button = image.GetObject().Add<RadioButtonHandler>(services.m_RadioButtons);
    button.m_ButtonImage = image;
    button.m_ButtonText = kit::Label(image.GetObject(), "Caption", captions[level], {0.0f, 0.0f}, {160.0f, 60.0f});
    button.m_SettingsRadioButton = widget;
    buttons.push_back(&button);
  }
  // A second pass, because every button must exist before it can be linked to the others. The
  // widget's list follows level order, so index 2 is high; button 0 gets 1 and 2 as its others,
  // not itself.
  for (RadioButtonHandler* button : buttons) {
    widget.m_RadioButtonHandler.emplace_back(button);
    for (RadioButtonHandler* other : buttons) {
      if (other != button) button->m_OtherRadioButtons.emplace_back(other);
    }
  }
}

struct Category {
  const char* id;
  const char* panelId;
  const char* textId;
  bool onlyDesktop;
};

// An entry's position decides which function in `fill` builds its panel, how far down its button
// sits and, for the first, that it is the default. `onlyDesktop` doesn't stop the building:
// Display's panel is made on phones too, and `RefreshVisibility` hides its button there.
constexpr Category kCategories[] = {
    {C::kGeneral, C::kGeneralPanel, "SETTINGS/TID_CATEGORY_GENERAL", false},
    {C::kDisplay, C::kDisplayPanel, "SETTINGS/TID_CATEGORY_DISPLAY", true},
    {C::kSound, C::kSoundPanel, "SETTINGS/TID_CATEGORY_SOUND", false},
    {C::kInterface, C::kInterfacePanel, "SETTINGS/TID_CATEGORY_INTERFACE", false},
    {C::kCombat, C::kCombatPanel, "SETTINGS/TID_CATEGORY_COMBAT", false},
    {C::kCredits, C::kCreditsPanel, "SETTINGS/TID_CATEGORY_CREDITS", false},
};

// Row numbers start at 0 in each panel and have to differ within it, or two controls land on the
// same spot.
void FillGeneral(engine::Object& panel, const OptionsScreenServices& services) {
  DropdownRow(panel, C::kLanguage, "SETTINGS/TID_LANGUAGE", 0, SettingId::LANGUAGE, services);
  ToggleRow(panel, C::kNotifications, "SETTINGS/TID_NOTIFICATIONS", 1, SettingId::NOTIFICATIONS, services);
  ToggleRow(panel, C::kShowNews, "SETTINGS/TID_SHOW_NEWS", 2, SettingId::SHOW_NEWS_ON_LOGIN, services);
  ToggleRow(panel, C::kCinematics, "SETTINGS/TID_SHOW_CINEMATICS", 3, SettingId::SHOW_CINEMATICS, services);
}

void FillDisplay(engine::Object& panel, const OptionsScreenServices& services) {
  DropdownRow(panel, C::kResolution, "SETTINGS/TID_RESOLUTION", 0, SettingId::RESOLUTION, services);
  ToggleRow(panel, C::kFullscreen, "SETTINGS/TID_FULLSCREEN", 1, SettingId::FULLSCREEN, services);
  engine::Toggle& vSync = ToggleRow(panel, C::kVSync, "SETTINGS/TID_V_SYNC", 2, SettingId::V_SYNC, services);
  engine::Dropdown& frameRate =
      DropdownRow(panel, C::kFrameRate, "SETTINGS/TID_FPS_MAX", 3, SettingId::FPS_MAX, services);
  // With V-sync on the display's refresh sets the pace: no cap to choose.
  auto& lock = vSync.GetObject().Add<DropdownDependencies>();
  // The lock sits on the toggle's object beside its `SettingsToggle`, as a second receiver of the
  // same change. The name used to connect it has to match the one its constructor registers.
  lock.m_Toggle = vSync;
  lock.m_DependentDropdowns.emplace_back(frameRate);
  kit::OnValueChanged(vSync, lock, "UpdateDependentDropdowns");
  QualityRow(panel, 4, services);
}

void FillSound(engine::Object& panel, const OptionsScreenServices& services) {
  SliderRow(panel, C::kMasterVolume, "SETTINGS/TID_MASTER_VOLUME", 0, SettingId::MASTER_VOLUME, services);
  SliderRow(panel, C::kMusic, "SETTINGS/TID_MUSIC", 1, SettingId::MUSIC, services);
  SliderRow(panel, C::kEffects, "SETTINGS/TID_EFFECTS", 2, SettingId::EFFECTS, services);
  SliderRow(panel, C::kVoices, "SETTINGS/TID_VOICES", 3, SettingId::VOICES, services);
}

// Seven rows, from 250 down to -230, span 480 of the panel's height of 620; an eighth would be at
// -310.
void FillInterface(engine::Object& panel, const OptionsScreenServices& services) {
  ToggleRow(panel, C::kEmotes, "SETTINGS/TID_EMOTES", 0, SettingId::EMOTES, services);
  ToggleRow(panel, C::kSkillLevel, "SETTINGS/TID_SKILL_LEVEL", 1, SettingId::SHOW_SKILL_LEVEL_IN_COMBAT, services);
  ToggleRow(panel, C::kCombatNumbers, "SETTINGS/TID_COMBAT_NUMBERS", 2, SettingId::FTEXTS_SHOW_COMBAT_NUMBERS,
            services);
  ToggleRow(panel, C::kEffectsGained, "SETTINGS/TID_EFFECTS_GAINED", 3, SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_GAINED,
            services);
  ToggleRow(panel, C::kEffectsLost, "SETTINGS/TID_EFFECTS_LOST", 4, SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_LOST,
            services);
  ToggleRow(panel, C::kSmallCombatLog, "SETTINGS/TID_SMALL_COMBAT_LOG", 5, SettingId::SMALL_COMBAT_LOG, services);
  ToggleRow(panel, C::kPrediction, "SETTINGS/TID_PREDICTION", 6, SettingId::SHOW_PREDICTION, services);
}

void FillCombat(engine::Object& panel, const OptionsScreenServices& services) {
  ToggleRow(panel, C::kQuickCombat, "SETTINGS/TID_QUICK_COMBAT", 0, SettingId::QUICK_COMBAT, services);
  ToggleRow(panel, C::kCameraShake, "SETTINGS/TID_CAMERA_SHAKE", 1, SettingId::CAMERA_SHAKE, services);
  ToggleRow(panel, C::kCutscenes, "SETTINGS/TID_CUTSCENES", 2, SettingId::SHOW_GAMEPLAY_CUTSCENES, services);
  ToggleRow(panel, C::kItemVfx, "SETTINGS/TID_ITEM_VFX", 3, SettingId::SHOW_ITEM_VFX, services);
  ToggleRow(panel, C::kStatusVfx, "SETTINGS/TID_STATUS_VFX", 4, SettingId::SHOW_STATUS_VFX, services);
}

}  // namespace

OptionsHandler& BuildOptionsScreen(engine::Object& parent, const OptionsScreenServices& services) {
  engine::Object& screen = kit::Panel(parent, C::kOptionsTab, {0.0f, -40.0f}, kScreen, false);
  auto& options = screen.Add<OptionsHandler>();
  // Empty until a category is selected: `RefreshCategoryTitle` copies the chosen button's caption
  // here.
  options.m_SubcategoryText = kit::Label(screen, C::kTitle, "", {190.0f, 320.0f}, {880.0f, 70.0f});
  // Pairs with `kCategories` by index, so both need the same length and order. `BuildCreditsPanel`
  // is called without services; a lambda with no captures adapts it and still converts to the
  // function pointer type.
  void (*const fill[])(engine::Object&, const OptionsScreenServices&) = {
      FillGeneral, FillDisplay,
      FillSound,   FillInterface,
      FillCombat,  [](engine::Object& panel, const OptionsScreenServices&) { BuildCreditsPanel(panel); }};
  for (std::size_t i = 0; i < std::size(kCategories); ++i) {
    const Category& category = kCategories[i];
    engine::Object& panel = kit::Panel(screen, category.panelId, kPanelAt, kPanel, false);
    fill[i](panel, services);
    // Buttons step down by 90 from 250, so the sixth is at 250 - 450 = -200; at a height of 80
    // they are 10 apart.
    engine::Button& button =
        kit::Button(screen, category.id, category.textId, {-480.0f, 250.0f - 90.0f * static_cast<float>(i)}, kCategory);
    auto& selector = button.GetObject().Add<SettingsCategorySelector>();
    selector.m_CategoryTitleTID = category.textId;
    selector.m_Category = panel;
    selector.m_OptionsHandler = options;
    selector.m_Text = button.GetObject().GetInChildren<engine::Label>(true);
    // Every caption starts in the look of a category not chosen.
    if (engine::Label* caption = selector.m_Text.Get()) caption->SetColor(SettingsCategorySelector::kUnselectedCaption);
    selector.m_Image = button.GetObject().Get<engine::Image>();
    // The tint holds through selection, as `Select` and `Unselect` change the sprite and leave the
    // image's colour alone.
    if (engine::Image* image = selector.m_Image.Get()) image->SetColor(kit::palette::kEntry);
    selector.m_OnlyDesktop = category.onlyDesktop;
    kit::OnClick(button, selector, "OnClick");
    options.m_Categories.emplace_back(panel);
    options.m_SettingsCategoriesHandlers.emplace_back(selector);
    // The default is selected without a check of its availability. General meets that: it isn't
    // desktop-only, and the selector's other flags keep their defaults, so it is available on
    // phones and to signed-out players.
    if (i == 0) options.m_DefaultCategory = selector;
  }
  return options;
}

}  // namespace menus
