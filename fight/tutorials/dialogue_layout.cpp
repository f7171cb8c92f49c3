// The tutorial dialogue panel's layout: two portraits at the lower corners,
// a normal and a raised text box beside each with the speaker's name, the
// backgrounds behind them, the click-anywhere hint and the arrow.
#include "engine/core/engine.h"
#include "engine/ui/rect_node.h"
#include "fight/tutorials/dialogue_manager.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace fight {

namespace {

namespace kit = ui::kit;

// Positions are offsets from the screen's centre with y pointing up, so the visible area runs from
// -960 to 960 across and from -540 to 540 in height. The left portrait, 360 wide at x -760, covers
// -940 to -580, and its text box, 760 wide at x -180, begins at -560, which leaves a gap of 20.
constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr engine::Vec2 kPortrait{360.0f, 480.0f};
constexpr engine::Vec2 kBox{760.0f, 200.0f};
constexpr engine::Vec2 kName{360.0f, 50.0f};

// Builds one text box and binds its label through `text`, while the returned object goes to the
// container handle, so both handles belong to the same box. The label is 40 smaller than the box
// each way, a margin of 20 per side. The box starts inactive and SetupDialogueStep activates the
// one a step needs.
engine::Object& Box(engine::Object& parent, const char* id, engine::Vec2 at, engine::Ref<engine::Label>& text) {
  engine::Image& box = kit::Image(parent, id, at, kBox);
  box.SetColor(kit::palette::kBanner);
  engine::Label& label = kit::Label(box.GetObject(), "Text", "", {0.0f, 0.0f}, {kBox.x - 40.0f, kBox.y - 40.0f});
  text = &label;
  box.GetObject().SetActive(false);
  return box.GetObject();
}

engine::Object& Background(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size) {
  engine::Image& image = kit::Image(parent, id, at, size);
  image.SetColor(kit::palette::kDim);
  image.GetObject().SetActive(false);
  return image.GetObject();
}

}  // namespace

// Binds the handles that DialogueManager switches later. The child objects start hidden one by one
// as well as their containers, because the manager turns on a container and its chosen children
// separately.
void BuildDialoguePanel(engine::Object& parent, DialogueManager& m) {
  engine::Object& backgrounds = kit::Panel(parent, "DialogueBackgrounds", {0.0f, 0.0f}, kScreen, false);
  m.m_ContainerDialogueBackgrounds = &backgrounds;
  // A strip along the bottom edge: 300 high around y -390, it covers -540 to -240.
  m.m_BackgroundDialogueDefault = &Background(backgrounds, "Default", {0.0f, -390.0f}, {1920.0f, 300.0f});
  m.m_BackgroundFull = &Background(backgrounds, "Full", {0.0f, 0.0f}, kScreen);
  m.m_BackgroundMenus = &Background(backgrounds, "Menus", {0.0f, -60.0f}, {1920.0f, 960.0f});
  m.m_BackgroundLeft = &Background(backgrounds, "Left", {-480.0f, 0.0f}, {960.0f, 1080.0f});
  m.m_BackgroundRight = &Background(backgrounds, "Right", {480.0f, 0.0f}, {960.0f, 1080.0f});
  m.m_BackgroundTop = &Background(backgrounds, "Top", {0.0f, 270.0f}, {1920.0f, 540.0f});

  engine::Object& panel = kit::Panel(parent, "TutorialDialogue", {0.0f, 0.0f}, kScreen, false);
  m.m_ContainerTutorialDialogue = &panel;
  engine::Image& left = kit::Image(panel, "PortraitLeft", {-760.0f, -300.0f}, kPortrait);
  // Only the image component is disabled, as ShowPortrait enables the component and does not
  // activate an object.
  left.SetEnabled(false);
  m.m_DialogueLeftImage = &left;
  engine::Image& right = kit::Image(panel, "PortraitRight", {760.0f, -300.0f}, kPortrait);
  right.SetEnabled(false);
  m.m_DialogueRightImage = &right;
  m.m_DialogueLeftContainer = &Box(panel, "BoxLeft", {-180.0f, -400.0f}, m.m_DialogueLeftText);
  m.m_DialogueLeftUpContainer = &Box(panel, "BoxLeftUp", {-180.0f, 0.0f}, m.m_DialogueLeftUpText);
  m.m_DialogueRightContainer = &Box(panel, "BoxRight", {180.0f, -400.0f}, m.m_DialogueRightText);
  m.m_DialogueRightUpContainer = &Box(panel, "BoxRightUp", {180.0f, 0.0f}, m.m_DialogueRightUpText);
  m.m_DialogueNameLeft = &kit::Label(panel, "NameLeft", "", {-760.0f, -30.0f}, kName);
  m.m_DialogueNameRight = &kit::Label(panel, "NameRight", "", {760.0f, -30.0f}, kName);
  engine::Label& click = kit::Label(panel, "ClickAnywhere", "TUTORIALS/TID_CLICK_ANYWHERE", {0.0f, 480.0f});
  click.GetObject().SetActive(false);
  m.m_ClickAnywhereAsset = &click.GetObject();

  engine::Object& black = kit::Panel(parent, "BlackScreen", {0.0f, 0.0f}, kScreen, false);
  black.Add<engine::Image>().SetColor(engine::Color::Black());
  m.m_BlackScreen = &black;

  engine::Object& arrowOwner = kit::Panel(parent, "HighlightArrow", {0.0f, 0.0f}, kScreen);
  auto& arrow = arrowOwner.Add<HighlightArrowHandler>();
  engine::Image& image = kit::Image(arrowOwner, "Arrow", {0.0f, 0.0f}, {80.0f, 100.0f});
  // It points at the control to press and may lie over it: a press goes
  // through it.
  image.SetRaycastTarget(false);
  // The handler sits on the owner and only this child image is deactivated, so a hidden arrow
  // leaves the object that carries the handler as it is.
  image.GetObject().SetActive(false);
  arrow.m_HighlightArrow = image.GetObject().Get<engine::RectNode>();
  m.m_HighlightArrow = &arrow;
}

}  // namespace fight
