/*
 * Builds the object tree of the stage dialogue and binds its parts to the playback's handles.
 * `BuildStageDialoguePanel` makes the panel and its band, then calls `Portrait` and `Box` once per
 * side with mirrored x positions. Those helpers hand their label back through a `Ref` parameter
 * and leave their own object inactive, so each side starts hidden and can be switched on by
 * itself.
 */
#include "fight/playback/stage_dialogue_layout.h"

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/playback/visualization_manager.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

namespace kit = ui::kit;
using C = StageDialogueControls;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr engine::Vec2 kBandSize{1920.0f, 340.0f};
// Measured from the centre of the screen: -370 less half the band's height of 340 gives -540, the
// lower edge of a screen 1080 high.
constexpr float kBandY = -370.0f;
constexpr engine::Vec2 kPortrait{300.0f, 300.0f};
constexpr float kPortraitX = 770.0f;
constexpr engine::Vec2 kNameSize{300.0f, 50.0f};
// Each speaker speaks beside its own portrait; both may speak in one step.
constexpr engine::Vec2 kBox{600.0f, 240.0f};
// The right box spans x 10 to 610 and the right portrait 620 to 920, so they stay 10 apart and the
// two boxes 20 apart.
constexpr float kBoxX = 310.0f;
constexpr float kTextSize = 34.0f;
constexpr float kNameTextSize = 30.0f;
constexpr engine::Color kBandColour{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kBoxColour{0.08f, 0.1f, 0.16f, 0.94f};

// A portrait with its speaker's name under it: a side without a portrait
// shows no name either.
engine::Image& Portrait(engine::Object& panel, const char* id, float x, engine::Ref<engine::Label>& name) {
  engine::Image& portrait = kit::Image(panel, id, {x, kBandY + 20.0f}, kPortrait);
  // The offset is (300 + 50) / 2 = 175 below the portrait's centre, which puts the name's upper
  // edge on the portrait's lower edge.
  name = &kit::TextLine(portrait.GetObject(), C::kName, {0.0f, -(kPortrait.y + kNameSize.y) * 0.5f}, kNameSize,
                        kNameTextSize);
  portrait.GetObject().SetActive(false);
  return portrait;
}

engine::Image& Box(engine::Object& panel, const char* id, float x, engine::Ref<engine::Label>& text) {
  engine::Image& box = kit::Image(panel, id, {x, kBandY}, kBox);
  box.SetColor(kBoxColour);
  // The label is 560 by 210 inside the 600 by 240 box: a margin of 20 at each side and 15 above
  // and below.
  engine::Label& line = kit::Label(box.GetObject(), C::kText, "", {0.0f, 0.0f}, {kBox.x - 40.0f, kBox.y - 30.0f});
  line.SetFontSize(kTextSize);
  text = &line;
  box.GetObject().SetActive(false);
  return box;
}

}  // namespace

engine::Object& BuildStageDialoguePanel(engine::Object& parent, VisualizationManager& playback) {
  engine::Object& panel = kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, kScreen, false);
  playback.m_ContainerDialogue = &panel;
  engine::Image& band = kit::Image(panel, C::kBand, {0.0f, kBandY}, kBandSize);
  band.SetColor(kBandColour);

  engine::Image& left = Portrait(panel, C::kPortraitLeft, -kPortraitX, playback.m_DialogueNameLeftText);
  engine::Image& right = Portrait(panel, C::kPortraitRight, kPortraitX, playback.m_DialogueNameRightText);
  playback.m_DialogueLeftImage = &left;
  playback.m_DialogueRightImage = &right;
  engine::Image& leftBox = Box(panel, C::kBoxLeft, -kBoxX, playback.m_DialogueLeftText);
  engine::Image& rightBox = Box(panel, C::kBoxRight, kBoxX, playback.m_DialogueRightText);
  playback.m_DialogueLeftContainer = &leftBox.GetObject();
  playback.m_DialogueRightContainer = &rightBox.GetObject();

  // A tap on the panel is the tap that moves the dialogue on: nothing on it
  // catches the press.
  for (engine::Image* image : {&band, &left, &right, &leftBox, &rightBox}) image->SetRaycastTarget(false);
  return panel;
}

}  // namespace fight
