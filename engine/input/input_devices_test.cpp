/*
 * Drives Devices the way a frame loop would: send events, call BeginFrame, then read State().
 * Several tests call BeginFrame again without new events to show which values last one frame and
 * which persist. The touch and gamepad tests also check the returned bool, which tells whether an
 * event was accepted.
 */
#include "engine/input/input_devices.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DevicesTest, KeyNamesRoundTrip) {
  // Covers the whole table, so two keys sharing a name would fail here: the lookup would return
  // the first of them.
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    const Key key = static_cast<Key>(i);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  EXPECT_EQ(KeyFromName("Escape"), Key::Escape);  // control names are case-insensitive
  EXPECT_EQ(KeyName(Key::UpArrow), "upArrow");
  EXPECT_EQ(KeyFromName("hyper"), std::nullopt);
}

TEST(DevicesTest, EdgesLastOneFrame) {
  Devices devices;
  devices.KeyDown(Key::Escape);
  EXPECT_FALSE(devices.State().keyboard[Key::Escape].held);  // nothing shows before the frame's input step
  devices.BeginFrame();
  // This reference points into the published state, which the next BeginFrame overwrites in place.
  // It has to be checked before that call.
  const ButtonState& escape = devices.State().keyboard[Key::Escape];
  EXPECT_TRUE(escape.held && escape.pressedThisFrame && !escape.releasedThisFrame);
  EXPECT_TRUE(devices.State().keyboard.AnyKeyPressedThisFrame());

  // No event came in between, so the press edge goes while held stays.
  devices.BeginFrame();
  EXPECT_TRUE(devices.State().keyboard[Key::Escape].held);
  EXPECT_FALSE(devices.State().keyboard[Key::Escape].pressedThisFrame);
  EXPECT_FALSE(devices.State().keyboard.AnyKeyPressedThisFrame());
  EXPECT_TRUE(devices.State().keyboard.AnyKeyHeld());

  devices.KeyDown(Key::Escape);  // a repeat while held is no new press
  devices.KeyUp(Key::Escape);
  devices.BeginFrame();
  const ButtonState& released = devices.State().keyboard[Key::Escape];
  // The missing press edge proves that the repeated KeyDown was ignored; had it counted, both
  // edges would show.
  EXPECT_TRUE(!released.held && !released.pressedThisFrame && released.releasedThisFrame);
}

TEST(DevicesTest, APressAndReleaseBetweenFramesShowsBoth) {
  Devices devices;
  devices.MouseButtonDown(MouseButton::Left);
  devices.MouseButtonUp(MouseButton::Left);
  devices.KeyUp(Key::A);  // a release of a key never pressed is nothing
  devices.BeginFrame();
  const ButtonState& left = devices.State().mouse[MouseButton::Left];
  EXPECT_TRUE(!left.held && left.pressedThisFrame && left.releasedThisFrame);
  EXPECT_FALSE(devices.State().keyboard[Key::A].releasedThisFrame);
}

TEST(DevicesTest, MouseDeltaAndScrollAddUpPerFrame) {
  Devices devices;
  // Published in a frame of its own, so that the deltas checked below are measured from {10, 10}
  // and not from the starting position.
  devices.MouseMoveTo({10.0F, 10.0F});
  devices.BeginFrame();
  devices.MouseMoveTo({15.0F, 12.0F});
  devices.MouseMoveTo({20.0F, 8.0F});
  devices.MouseScroll({0.0F, 1.0F});
  devices.MouseScroll({0.0F, 2.0F});
  devices.BeginFrame();
  EXPECT_EQ(devices.State().mouse.position, (Vec2{20.0F, 8.0F}));
  // In y the two moves are +2 and -4, which sum to -2; the delta is the net movement, not the
  // length of the path.
  EXPECT_EQ(devices.State().mouse.delta, (Vec2{10.0F, -2.0F}));
  EXPECT_EQ(devices.State().mouse.scroll, (Vec2{0.0F, 3.0F}));
  devices.BeginFrame();
  EXPECT_EQ(devices.State().mouse.delta, Vec2{});
  EXPECT_EQ(devices.State().mouse.scroll, Vec2{});
  EXPECT_EQ(devices.State().mouse.position, (Vec2{20.0F, 8.0F}));
}

TEST(DevicesTest, TouchesKeepTheirIdsAndThePrimaryIsTheOldest) {
  Devices devices;
  devices.SetTouchscreenPresent(true);
  // The higher id goes down first, so choosing the lowest id instead of the oldest touch would
  // fail the test.
  EXPECT_TRUE(devices.TouchDown(3, {1.0F, 1.0F}));
  EXPECT_TRUE(devices.TouchDown(0, {5.0F, 5.0F}));
  devices.BeginFrame();
  const TouchscreenState& screen = devices.State().touchscreen;
  EXPECT_TRUE(screen.present);
  EXPECT_EQ(screen.primary, 3);
  EXPECT_TRUE(screen.touches[0].press.pressedThisFrame);

  EXPECT_TRUE(devices.TouchMove(0, {8.0F, 9.0F}));
  EXPECT_TRUE(devices.TouchUp(3));
  devices.BeginFrame();
  EXPECT_EQ(devices.State().touchscreen.primary, 3);  // lifted this frame: still primary, so its release is seen
  EXPECT_TRUE(devices.State().touchscreen.touches[3].press.releasedThisFrame);
  // Touch 0 moved from {5, 5} to {8, 9}, hence {3, 4}.
  EXPECT_EQ(devices.State().touchscreen.touches[0].delta, (Vec2{3.0F, 4.0F}));
  devices.BeginFrame();
  // Touch 3 now has neither held nor a release edge, so the younger touch 0 takes over.
  EXPECT_EQ(devices.State().touchscreen.primary, 0);
  devices.TouchUp(0);
  // This frame still reports the lifted touch 0 as primary; only the one after it has no primary.
  devices.BeginFrame();
  devices.BeginFrame();
  EXPECT_EQ(devices.State().touchscreen.primary, -1);
}

TEST(DevicesTest, BadTouchEventsAreRefused) {
  Devices devices;
  EXPECT_FALSE(devices.TouchDown(-1, {}));
  // Ids count from 0, so kMaxTouches itself is the first one out of range.
  EXPECT_FALSE(devices.TouchDown(static_cast<int>(kMaxTouches), {}));
  EXPECT_FALSE(devices.TouchMove(2, {}));  // not down
  EXPECT_FALSE(devices.TouchUp(2));
  EXPECT_TRUE(devices.TouchDown(2, {}));
  EXPECT_FALSE(devices.TouchDown(2, {}));  // already down
}

TEST(DevicesTest, GamepadButtonsSticksAndTriggers) {
  Devices devices;
  EXPECT_FALSE(devices.GamepadButtonDown(GamepadButton::East));  // no gamepad yet
  devices.SetGamepadConnected(true);
  EXPECT_TRUE(devices.GamepadButtonDown(GamepadButton::East));
  // Up and left together give the d-pad vector below: x = 0 - 1 and y = 1 - 0.
  EXPECT_TRUE(devices.GamepadButtonDown(GamepadButton::DpadUp));
  EXPECT_TRUE(devices.GamepadButtonDown(GamepadButton::DpadLeft));
  EXPECT_TRUE(devices.SetStick(Stick::Right, {0.0F, -0.7F}));
  // The two values lie on either side of the 0.5 press point, so only the left trigger's button
  // becomes held, though both analog values are stored.
  EXPECT_TRUE(devices.SetTrigger(Stick::Left, 0.6F));
  EXPECT_TRUE(devices.SetTrigger(Stick::Right, 0.4F));
  devices.BeginFrame();
  const GamepadState& pad = devices.State().gamepad;
  EXPECT_TRUE(pad[GamepadButton::East].pressedThisFrame);
  EXPECT_EQ(pad.Dpad(), (Vec2{-1.0F, 1.0F}));
  EXPECT_EQ(pad.rightStick, (Vec2{0.0F, -0.7F}));
  EXPECT_TRUE(pad[GamepadButton::LeftTrigger].held);
  EXPECT_FALSE(pad[GamepadButton::RightTrigger].held);
  EXPECT_FLOAT_EQ(pad.leftTrigger, 0.6F);

  devices.SetGamepadConnected(false);
  devices.BeginFrame();
  EXPECT_FALSE(devices.State().gamepad.connected);
  // The release edge comes from the disconnect itself, as no GamepadButtonUp was sent.
  EXPECT_TRUE(devices.State().gamepad[GamepadButton::East].releasedThisFrame);
  EXPECT_EQ(devices.State().gamepad.rightStick, Vec2{});
}

}  // namespace
}  // namespace engine
