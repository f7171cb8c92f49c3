/*
 * Builds the character viewer's overlay in code: a panel for each of the two characters, a bar of
 * shared controls and a reloading notice. The side panels wire their controls to a CVUIController
 * each, while the bar wires its controls to the one CVUIManager. Pointers to the controls used
 * later are stored in these two, so the overlay must be built before they work with them.
 * Positions and sizes are in units of a 1920 by 1080 reference screen.
 */
#include "tools/character_viewer/character_viewer_layout.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "tools/character_viewer/cv_ui_controller.h"
#include "tools/character_viewer/cv_ui_manager.h"
#include "ui/kit/layout_kit.h"

namespace tools {

namespace {

namespace kit = ui::kit;
using C = CharacterViewerControls;
using engine::Vec2;

constexpr Vec2 kPanel{380.0f, 900.0f};
// A list and its caption take 46 + 28 = 74 units, which fits the step of 80 between the upper
// lists of a side panel; a larger size here needs a larger step there.
constexpr Vec2 kList{340.0f, 46.0f};
constexpr Vec2 kPanelButton{340.0f, 56.0f};
constexpr Vec2 kCaption{340.0f, 28.0f};
constexpr Vec2 kBar{1900.0f, 120.0f};
constexpr Vec2 kSmallButton{150.0f, 56.0f};
constexpr engine::Color kPanelColour{0.06f, 0.08f, 0.13f, 0.82f};
// The character lists are tinted (white, or the chosen one's highlight):
// their text is dark.
constexpr engine::Color kTintedListText{0.08f, 0.08f, 0.1f, 1.0f};
constexpr float kCaptionFontSize = 20.0f;
constexpr engine::Color kButtonColour{0.16f, 0.3f, 0.55f, 1.0f};

// Returns the same button, so a call can wrap its creation. A button without an image is left as
// it is.
engine::Button& Coloured(engine::Button& button) {
  if (auto* image = button.GetObject().Get<engine::Image>()) image->SetColor(kButtonColour);
  return button;
}

void Caption(engine::Object& parent, const std::string& id, const char* textId, Vec2 at) {
  kit::Label(parent, id, textId, at, kCaption).SetFontSize(kCaptionFontSize);
}

// A list under its small caption; its change calls the panel's list change
// with the list's id.
engine::Dropdown& List(engine::Object& panel, const char* id, const char* captionTextId, float y,
                       CVUIController& controller, const char* dropdownId) {
  // The caption's id is derived from the list's, so it stays unique within the panel as long as
  // the list ids are.
  Caption(panel, std::string(id) + "Caption", captionTextId, {0.0f, y + 38.0f});
  engine::Dropdown& list = kit::Choice(panel, id, {0.0f, y}, kList);
  // A std::string must not be built from a null pointer, so a list without a dropdown id is given
  // an empty text to compare.
  const std::string tinted = dropdownId != nullptr ? dropdownId : "";
  // The four character lists get dark text on a white image, since the tint multiplies into a
  // light base. The aspect list passes an id too but keeps the kit's look.
  if (tinted == CVUIController::kHeroes || tinted == CVUIController::kFireEnemies ||
      tinted == CVUIController::kNatureEnemies || tinted == CVUIController::kWaterEnemies) {
    if (engine::Object* text = list.GetObject().FindChild("Label")) {
      if (auto* label = text->Get<engine::Label>()) label->SetColor(kTintedListText);
    }
    if (auto* image = list.GetObject().Get<engine::Image>()) image->SetColor(engine::Color::White());
  }
  // With a null id the list gets no listener. The skill and animation lists are made this way: the
  // play button under each one calls the controller instead.
  if (dropdownId != nullptr) {
    // The id is copied into a string that the listener owns, and WhileAlive drops the call once
    // the controller is gone.
    const std::string listId = dropdownId;
    list.OnValueChanged().AddListener(
        engine::WhileAlive(controller, [listId](CVUIController& c, const int&) { c.OnDropdownValueChange(listId); }));
  }
  return list;
}

// Builds one side and returns its controller, which lives on the panel object. Both sides share
// this layout and differ in id, title, position and the opponent flag. The controls run from the
// title at 410 down to the animation button at -370, so a new row means shifting those below it.
CVUIController& SidePanel(engine::Object& canvas, const char* id, const char* titleTextId, float x, bool opponent) {
  engine::Object& panel = kit::Panel(canvas, id, {x, 40.0f}, kPanel);
  panel.Add<engine::Image>().SetColor(kPanelColour);
  CVUIController& h = panel.Add<CVUIController>();
  // Set before any list is wired, so a list change already finds the controller knowing its side.
  h.m_Opponent = opponent;
  kit::Label(panel, "Title", titleTextId, {0.0f, 410.0f}, {340.0f, 50.0f});
  h.m_DropdownHeroes = &List(panel, C::kHeroes, "TOOLS/TID_VIEWER_HEROES", 320.0f, h, CVUIController::kHeroes);
  h.m_DropdownFireEnemies =
      &List(panel, C::kFireEnemies, "TOOLS/TID_VIEWER_FIRE_ENEMIES", 240.0f, h, CVUIController::kFireEnemies);
  h.m_DropdownNatureEnemies =
      &List(panel, C::kNatureEnemies, "TOOLS/TID_VIEWER_NATURE_ENEMIES", 160.0f, h, CVUIController::kNatureEnemies);
  h.m_DropdownWaterEnemies =
      &List(panel, C::kWaterEnemies, "TOOLS/TID_VIEWER_WATER_ENEMIES", 80.0f, h, CVUIController::kWaterEnemies);
  h.m_DropdownAspect = &List(panel, C::kAspects, "TOOLS/TID_VIEWER_ASPECTS", 0.0f, h, CVUIController::kAspects);
  engine::TextInput& search =
      kit::Field(panel, C::kSkillSearch, "TOOLS/TID_VIEWER_SEARCH_SKILL", {0.0f, -80.0f}, kList);
  // The method is given by name as a string, which the compiler does not check; renaming it means
  // changing this text as well. The buttons below name theirs in the same way.
  search.OnValueChanged().AddCall(h, "OnInputFieldSkillValueChange");
  h.m_InputFieldSkill = &search;
  h.m_DropdownSkill = &List(panel, C::kSkills, "TOOLS/TID_VIEWER_SKILLS", -150.0f, h, nullptr);
  h.m_PlaySkillButton = &Coloured(
      kit::Button(panel, C::kPlaySkill, "TOOLS/TID_VIEWER_PLAY_SKILL", {0.0f, -215.0f}, kPanelButton, h, "PlaySkill"));
  h.m_DropdownAnimations = &List(panel, C::kAnimations, "TOOLS/TID_VIEWER_ANIMATIONS", -305.0f, h, nullptr);
  h.m_PlayAnimationButton = &Coloured(kit::Button(panel, C::kPlayAnimation, "TOOLS/TID_VIEWER_PLAY_ANIMATION",
                                                  {0.0f, -370.0f}, kPanelButton, h, "OnAnimationButtonClick"));
  return h;
}

// Holds what applies to both characters, so its calls go to the manager and not to a side's
// controller.
void BottomBar(engine::Object& canvas, CVUIManager& h) {
  engine::Object& bar = kit::Panel(canvas, "Controls", {0.0f, -470.0f}, kBar);
  bar.Add<engine::Image>().SetColor(kPanelColour);
  Caption(bar, "ScenesCaption", "TOOLS/TID_VIEWER_SCENES", {-700.0f, 38.0f});
  // List cannot be used here, as it wires to a CVUIController; the caption and the list are
  // therefore made separately, 38 units apart as in List.
  engine::Dropdown& scenes = kit::Choice(bar, C::kScenes, {-700.0f, 0.0f}, kList);
  scenes.OnValueChanged().AddCall(h, "OnDropdownScenesValueChange");
  h.m_DropdownScenes = &scenes;
  engine::Slider& slider = kit::Slider(bar, C::kSpeedSlider, {-250.0f, -10.0f}, {360.0f, 30.0f});
  // The range is set before the value, so that 1.0 is placed within the final limits.
  slider.SetMinValue(kSpeedSliderMin);
  slider.SetMaxValue(kSpeedSliderMax);
  // The starting value is set without notice and before the listener is added, so building the bar
  // does not trigger a speed change.
  slider.SetValueWithoutNotify(1.0f);
  slider.OnValueChanged().AddCall(h, "OnSliderSpeedValueChange");
  h.m_SliderSpeed = &slider;
  engine::Label& speed = kit::TextLine(bar, C::kSpeedText, {-250.0f, 30.0f}, {360.0f, 36.0f}, 26.0f);
  // The text is filled by hand because the silent start value above sends no change that would
  // update it. Both must use the same number.
  speed.SetText(SpeedText(1.0f));
  h.m_TextSpeed = &speed;
  h.m_ResetButtonSpeed = &Coloured(
      kit::Button(bar, C::kSpeedReset, "TOOLS/TID_VIEWER_RESET_SPEED", {30.0f, 0.0f}, kSmallButton, h, "SetSpeedTo1"));
  // The switch has no listener; it is reached through the stored pointer.
  h.m_ToggleLoop = &kit::Switch(bar, C::kLoop, "TOOLS/TID_VIEWER_LOOP", {230.0f, 0.0f}, {190.0f, 56.0f});
  // The light and reload buttons are not stored, since they do nothing but call the manager. Their
  // centres at 410 and 570 are 160 apart, which leaves 10 units between buttons 150 wide.
  Coloured(kit::Button(bar, C::kLightLeft, "TOOLS/TID_VIEWER_LIGHT_LEFT", {410.0f, 0.0f}, kSmallButton, h,
                       "RotateLightLeft"));
  Coloured(kit::Button(bar, C::kLightRight, "TOOLS/TID_VIEWER_LIGHT_RIGHT", {570.0f, 0.0f}, kSmallButton, h,
                       "RotateLightRight"));
  Coloured(kit::Button(bar, C::kReload, "TOOLS/TID_VIEWER_RELOAD", {790.0f, 0.0f}, {270.0f, 56.0f}, h, "ReloadAssets"));
}

}  // namespace

// The canvas is made under the given parent and returned, while the manager receives pointers to
// its parts. The manager does not own them, so they are valid as long as those objects exist.
engine::Object& BuildCharacterViewerOverlay(engine::Object& parent, CVUIManager& overlay) {
  engine::Engine& engine = parent.GetEngine();
  engine::Object& canvas = engine.CreateObject(C::kCanvas, &parent);
  canvas.Add<engine::Canvas>();
  canvas.Add<engine::UiScaler>().SetReferenceResolution({1920.0f, 1080.0f});
  overlay.m_Canvas = &canvas;
  // The two panels mirror each other at -750 and 750; the last argument marks the right one as the
  // opponent's.
  overlay.m_CharacterVisorCharacter =
      &SidePanel(canvas, C::kCharacterPanel, "TOOLS/TID_VIEWER_CHARACTER_SIDE", -750.0f, false);
  overlay.m_CharacterVisorOpponent =
      &SidePanel(canvas, C::kOpponentPanel, "TOOLS/TID_VIEWER_OPPONENT_SIDE", 750.0f, true);
  BottomBar(canvas, overlay);
  engine::Object& reloading = kit::Panel(canvas, C::kReloading, {0.0f, 0.0f}, {600.0f, 120.0f}, false);
  reloading.Add<engine::Image>().SetColor(kPanelColour);
  kit::Label(reloading, "Text", "TOOLS/TID_VIEWER_RELOADING", {0.0f, 0.0f}, {580.0f, 100.0f});
  overlay.m_ContainerReloading = &reloading;
  return canvas;
}

}  // namespace tools
