/*
 * Builds the emote controls in code and wires them to a GameplayEmotesManager placed on their
 * root. Presses reach the manager through call names from EmotesControls, while the manager
 * reaches the controls through the references filled in here. Creation order matters, since later
 * siblings lie over earlier ones: panel, buttons, then bubbles. The manager's SetupEmotes still
 * has to run before the slots and mute faces match the match and the settings.
 */
#include "fight/widgets/emotes_layout.h"

#include <string>

#include "engine/anim/sequencer.h"
#include "engine/core/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/widgets/gameplay_emotes_manager.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using C = EmotesControls;

// Positions are offsets of a control's centre from the middle of the 1920 x 1080 root, with y
// upwards. This button is 110 wide, so its left edge is at -915, 45 units in from the screen's
// edge at -960.
constexpr engine::Vec2 kButtonAt{-860.0f, -180.0f};
constexpr engine::Vec2 kButtonSize{110.0f, 110.0f};
constexpr engine::Vec2 kMuteAt{-860.0f, -60.0f};
constexpr engine::Vec2 kMuteSize{80.0f, 80.0f};
constexpr engine::Vec2 kPanelAt{-480.0f, -180.0f};
constexpr float kSlotSide = 120.0f;
constexpr float kSlotGap = 16.0f;
constexpr engine::Vec2 kPlayerBubbleAt{-560.0f, -20.0f};
constexpr engine::Vec2 kEnemyBubbleAt{560.0f, 300.0f};
constexpr float kBubbleSide = 180.0f;
constexpr float kEmoteSeconds = 3.0f;
constexpr float kCooldownSeconds = 2.0f;
// The pop: a punch of the scale and a rise (or fall) into place.
constexpr float kPopSeconds = 0.75f;
// No punch along z, as the bubbles are flat.
constexpr engine::Vec3 kPopPunch{1.0f, 1.0f, 0.0f};
constexpr float kPopOffset = 25.0f;
constexpr engine::Color kButtonColour{0.85f, 0.62f, 0.15f, 1.0f};
constexpr engine::Color kPanelColour{0.08f, 0.09f, 0.14f, 0.92f};
constexpr engine::Color kBubbleColour{0.95f, 0.95f, 0.9f, 1.0f};

// Adds the bubble's sequence and the handler that plays it. The move is joined to the punch so
// both run over the same 0.75 s, and `fromY` is where the move starts: negative rises into place,
// positive falls. PlayMode::NOTHING leaves the start to the manager's PlaySequence call.
ui::UIAnimationHandler& Pop(engine::Object& bubble, float fromY) {
  engine::Sequencer& sequencer = bubble.Add<engine::Sequencer>();
  engine::SequencerStep punch;
  punch.kind = engine::SequencerStep::Kind::PunchScale;
  punch.object = &bubble;
  punch.vector = kPopPunch;
  punch.duration = kPopSeconds;
  sequencer.steps.push_back(punch);
  engine::SequencerStep rise;
  rise.kind = engine::SequencerStep::Kind::MoveFrom;
  rise.placement = engine::SequencerStep::Placement::Join;
  rise.object = &bubble;
  rise.vector = {0.0f, fromY, 0.0f};
  rise.duration = kPopSeconds;
  sequencer.steps.push_back(rise);
  ui::UIAnimationHandler& pop = bubble.Add<ui::UIAnimationHandler>();
  pop.m_PlayMode = ui::UIAnimationHandler::PlayMode::NOTHING;
  pop.m_AmimatorSequencerController = &sequencer;
  return pop;
}

// Does nothing on a button that has no image of its own.
void Tint(engine::Button& button, engine::Color colour) {
  if (engine::Image* face = button.GetObject().Get<engine::Image>()) face->SetColor(colour);
}

// The manager later puts the emote view on the returned object itself, beside this background
// child.
engine::Object& Bubble(engine::Object& root, const char* id, engine::Vec2 at) {
  engine::Object& bubble = ui::kit::Panel(root, id, at, {kBubbleSide, kBubbleSide}, false);
  ui::kit::Image(bubble, "Background", {0.0f, 0.0f}, {kBubbleSide, kBubbleSide}).SetColor(kBubbleColour);
  return bubble;
}

}  // namespace

GameplayEmotesManager& BuildEmotesLayout(engine::Object& parent, const GameplayEmotesServices& services) {
  engine::Object& root = ui::kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  GameplayEmotesManager& emotes = root.Add<GameplayEmotesManager>(services);
  emotes.m_EmoteDuration = kEmoteSeconds;
  emotes.m_ClickEmoteButtonCooldown = kCooldownSeconds;

  // The panel first, so the buttons stay over its background.
  engine::Object& panel = ui::kit::Panel(root, C::kPanel, {0.0f, 0.0f}, {1920.0f, 1080.0f}, false);
  // The background is a full-screen button built before the slots, so a press beside them closes
  // the panel while the slots stay on top.
  Tint(ui::kit::Button(panel, C::kPanelBackground, "", {0.0f, 0.0f}, {1920.0f, 1080.0f}, emotes, C::kClosePanel),
       engine::Color::Black().WithAlpha(0.3f));
  // Four slots and five gaps, one at either end: 4 * 120 + 5 * 16 = 560.
  const float rowWidth = kEmotePanelSlots * kSlotSide + (kEmotePanelSlots + 1) * kSlotGap;
  ui::kit::Image(panel, "Row", kPanelAt, {rowWidth, kSlotSide + 2.0f * kSlotGap}).SetColor(kPanelColour);
  for (int k = 0; k < kEmotePanelSlots; ++k) {
    // Starts at the row's left edge and goes in by one gap and half a slot: -480 - 280 + 16 + 60 =
    // -684 for slot 0, then 136 further for each next one, ending at -276.
    const float x =
        kPanelAt.x - rowWidth / 2.0f + kSlotGap + kSlotSide / 2.0f + static_cast<float>(k) * (kSlotSide + kSlotGap);
    engine::Button& slot =
        ui::kit::Button(panel, C::kSlot + std::to_string(k), "", {x, kPanelAt.y}, {kSlotSide, kSlotSide});
    // The index travels as the call's float argument and must equal the slot's position in
    // m_EmotesPanelContent, which the manager uses to find the clicked emote.
    ui::kit::OnClick(slot, emotes, C::kEmoteClicked, static_cast<float>(k));
    emotes.m_EmotesPanelContent.emplace_back(&slot.GetObject());
  }
  emotes.m_EmotesPanel = &panel;

  engine::Button& button = ui::kit::Button(root, C::kEmotesButton, "", kButtonAt, kButtonSize, emotes, C::kOpenPanel);
  Tint(button, kButtonColour);
  emotes.m_EmotesButton = &button;
  emotes.m_EmotesAvailableIcon =
      &ui::kit::Image(button.GetObject(), C::kAvailableIcon, {40.0f, 40.0f}, {28.0f, 28.0f}).GetObject();
  engine::Image& cross = ui::kit::Image(button.GetObject(), C::kCross, {0.0f, 0.0f}, {90.0f, 14.0f});
  cross.SetColor(engine::Color::Red());
  emotes.m_EmotesButtonCross = &cross.GetObject();

  engine::Button& mute = ui::kit::Button(root, C::kMuteButton, "", kMuteAt, kMuteSize, emotes, C::kToggleMute);
  emotes.m_MuteButton = &mute;
  // The "on" face means that emotes are muted; RefreshMuteVisuals shows one face at a time.
  emotes.m_EmotesMuteButtonContentOn =
      &ui::kit::Label(mute.GetObject(), C::kMuteOn, "GAMEPLAY/TID_EMOTES_MUTED", {0.0f, -60.0f}, {300.0f, 40.0f})
           .GetObject();
  emotes.m_EmotesMuteButtonContentOff =
      &ui::kit::Image(mute.GetObject(), C::kMuteOff, {0.0f, 0.0f}, {40.0f, 40.0f}).GetObject();

  engine::Object& own = Bubble(root, C::kPlayerBubble, kPlayerBubbleAt);
  emotes.m_PlayerEmote = &own;
  // Opposite signs make the player's bubble rise by 25 units and the opponent's fall by 25.
  emotes.m_PlayerEmotePop = &Pop(own, -kPopOffset);
  engine::Object& enemy = Bubble(root, C::kEnemyBubble, kEnemyBubbleAt);
  emotes.m_EnemyEmote = &enemy;
  emotes.m_EnemyEmotePop = &Pop(enemy, kPopOffset);
  return emotes;
}

}  // namespace fight
