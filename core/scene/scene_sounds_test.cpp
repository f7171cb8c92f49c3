/*
 * Checks the looping scene sound and the control sounds against recording slots, which stand in
 * for the managers and log audio calls as text in `slots.audio.calls`. The fixtures fill the slots
 * before any component is added; the tests then step the engine or call the pointer handlers
 * directly and compare the log. Scenes that the code waits for or tests for are created empty
 * under the names in `GameUtils`. The last test sends a real tap through a canvas instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/scene/sound_while_on_scene.h"
#include "core/scene/ui_sound_player.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/utils/scene_checks.h"
#include "engine/audio/mixer.h"
#include "engine/core/harness.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"

namespace {

using Calls = std::vector<std::string>;

// The name is what the log prints, as in "PlayAudioSource hum loop play", so it tells which clip
// was chosen.
engine::AudioClipRef SceneClip(std::string name) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), 3.0f});
}

class SoundWhileOnSceneTest : public ::testing::Test {
 protected:
  SoundWhileOnSceneTest() {
    slots.FillAll(h.GetEngine());
    slots.audio.sounds[SoundId::FAN_AIR] = SceneClip("fan");
    slots.audio.mainMixer = &mixer;
    // A source that the component makes must end up with this group as its output.
    mixer.AddGroup("SFX");
  }
  engine::Harness h;
  core_testing::RecordingSlots slots;
  engine::Mixer mixer{"Main"};
};

TEST_F(SoundWhileOnSceneTest, AnOwnSourceLoopsItsClipAtOnce) {
  engine::Object& o = h->CreateObject("Generator");
  // Kept inactive while it is put together: `OnEnabled` looks for a source at once, so the source
  // and its clip must be in place before the object is activated.
  o.SetActive(false);
  engine::AudioPlayer& own = o.Add<engine::AudioPlayer>();
  own.clip = SceneClip("hum");
  // `m_Sound` has no effect beside an own source: FAN_AIR would have logged "fan", not "hum".
  o.Add<SoundWhileOnScene>().m_Sound = SoundId::FAN_AIR;
  o.SetActive(true);
  EXPECT_EQ(slots.audio.calls, Calls{"PlayAudioSource hum loop play"}) << "before the persistent scene is there";
  EXPECT_TRUE(own.IsPlaying());
  // Routing to a mixer group happens only for a made source; an own one keeps its output, here
  // none.
  EXPECT_EQ(own.output, nullptr);
}

TEST_F(SoundWhileOnSceneTest, AMadeSourceWaitsForThePersistentSceneThenLoopsTheSound) {
  engine::Object& o = h->CreateObject("Fan");
  // The object is active, so `Add` already enables the component and starts its task. Setting
  // `m_Sound` afterwards still works because the task reads it only after its wait.
  o.Add<SoundWhileOnScene>().m_Sound = SoundId::FAN_AIR;
  h.Step(3);
  EXPECT_TRUE(slots.audio.calls.empty());
  h->GetScenes().CreateEmpty(std::string(GameUtils::kPersistentScene));
  h.Step();
  EXPECT_EQ(slots.audio.calls, Calls{"PlayAudioSource fan loop play"});
  const auto* source = o.Get<engine::AudioPlayer>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
  ASSERT_NE(source->output, nullptr);
  EXPECT_EQ(source->output->Name(), "SFX");
}

// No slots are filled here, so there is no audio manager to find once the persistent scene is
// loaded.
TEST(SoundWhileOnSceneWithoutManagerTest, WarnsOnceAndPlaysNothing) {
  engine::Harness h;
  h->GetScenes().CreateEmpty(std::string(GameUtils::kPersistentScene));
  engine::Object& o = h->CreateObject("Fan");
  o.Add<SoundWhileOnScene>();
  h.Step(3);
  // The task asks for the manager once and then ends, so three steps still give one entry.
  EXPECT_EQ(h.GetJournal().Count("core"), 1u);
  const engine::AudioPlayer* source = o.Get<engine::AudioPlayer>();
  // The source is added before the manager is asked for, so it exists although it never plays.
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source != nullptr && source->IsPlaying());
}

// A hero whose lines a test sets directly; while `lines` is empty it answers null. The pointer
// handed out leads into `lines` and is good only until that is reset or assigned again.
class HeroLines : public ActiveHeroVoiceLines {
 public:
  std::optional<ClipsByKind> lines;
  const ClipsByKind* GetActiveHeroVoiceLines() const override { return lines.has_value() ? &*lines : nullptr; }
};

class UISoundPlayerTest : public ::testing::Test {
 protected:
  UISoundPlayerTest() {
    slots.FillAll(h.GetEngine());
    SlotsOf(h.GetEngine()).heroVoiceLines.Fill(hero);
    control = &h->CreateObject("Control");
    player = &control->Add<UISoundPlayer>();
    // Four different ids, so that the log shows which setting was used: click logs 1, hover 3,
    // drag 23 and the disabled click 10.
    player->m_SoundWhenClicked = SoundId::BUTTON_1;
    player->m_SoundWhenHovered = SoundId::BUTTON_HOVER_1;
    player->m_SoundWhenDragged = SoundId::CARD_DRAW;
    player->m_SoundWhenClickedButDisabled = SoundId::ERROR;
  }

  // Calls the handler directly, so no hit test on the screen is involved.
  void Click() { player->OnPointerClick(event); }
  void EnterGameplay() { h->GetScenes().CreateEmpty(std::string(GameUtils::kGameplayMobileScene)); }

  engine::Harness h;
  core_testing::RecordingSlots slots;
  HeroLines hero;
  // The control and its player belong to the harness's engine; these pointers only refer to them.
  engine::Object* control = nullptr;
  UISoundPlayer* player = nullptr;
  engine::PointerEvent event;
};

TEST_F(UISoundPlayerTest, InteractabilityComesFromTheButtonAndTheGroup) {
  EXPECT_TRUE(player->IsInteractable()) << "no button, no group";
  engine::Button& button = control->Add<engine::Button>();
  EXPECT_TRUE(player->IsInteractable());
  button.SetInteractable(false);
  EXPECT_FALSE(player->IsInteractable());
  button.SetInteractable(true);
  // A button whose component is disabled blocks too, even with its interactable setting on.
  button.SetEnabled(false);
  EXPECT_FALSE(player->IsInteractable());
  button.SetEnabled(true);
  engine::UiGroup& group = control->Add<engine::UiGroup>();
  // The button allows input again, so the refusal comes from the group alone.
  group.SetInteractable(false);
  EXPECT_FALSE(player->IsInteractable());
}

TEST_F(UISoundPlayerTest, AClickPlaysTheClickSoundOrTheDisabledOne) {
  Click();
  EXPECT_EQ(slots.audio.calls, Calls{"PlaySound 1"});
  control->Add<engine::Button>().SetInteractable(false);
  Click();
  EXPECT_EQ(slots.audio.calls, (Calls{"PlaySound 1", "PlaySound 10"}));
  player->m_SoundWhenClickedButDisabled = SoundId::NONE;
  // The voice line is NONE by default, so this click leaves the log at two entries.
  Click();
  EXPECT_EQ(slots.audio.calls.size(), 2u) << "no disabled sound configured";
}

TEST_F(UISoundPlayerTest, AClickWithoutASoundStillAsksForNone) {
  player->m_SoundWhenClicked = SoundId::NONE;
  Click();
  // The click path does not filter NONE but passes it on as id 0; the disabled path does filter
  // it.
  EXPECT_EQ(slots.audio.calls, Calls{"PlaySound 0"});
}

TEST_F(UISoundPlayerTest, BlockedInputPlaysNothing) {
  slots.input.canProcess = false;
  Click();
  EXPECT_TRUE(slots.audio.calls.empty());
}

TEST_F(UISoundPlayerTest, HoverOnlyWithoutAPhoneLayoutAndDragWhenInteractable) {
  // A phone layout silences the hover; without it the hover logs 3 and the drag 23.
  slots.orientation.mobile = true;
  player->OnPointerEnter(event);
  EXPECT_TRUE(slots.audio.calls.empty());
  slots.orientation.mobile = false;
  player->OnPointerEnter(event);
  player->OnBeginDrag(event);
  EXPECT_EQ(slots.audio.calls, (Calls{"PlaySound 3", "PlaySound 23"}));
  control->Add<engine::Button>().SetInteractable(false);
  // Hover and drag have no sound for a disabled control, so the count stays at 2.
  player->OnPointerEnter(event);
  player->OnBeginDrag(event);
  EXPECT_EQ(slots.audio.calls.size(), 2u);
}

TEST_F(UISoundPlayerTest, ADisabledClickSaysTheConfiguredVoiceLineOfTheActiveHero) {
  control->Add<engine::Button>().SetInteractable(false);
  player->m_SoundWhenClickedButDisabled = SoundId::NONE;
  player->m_VoiceLineWhenClickedButDisabled = VoiceLineType::CANNOT_DO_THAT;
  // Lines of the configured kind only: no SKILL_NOT_READY entry is needed.
  hero.lines = ActiveHeroVoiceLines::ClipsByKind{{VoiceLineType::CANNOT_DO_THAT, {SceneClip("nope")}}};
  // The hero has a fitting line, but the gameplay scene is not loaded yet.
  Click();
  EXPECT_TRUE(slots.audio.calls.empty()) << "only while the gameplay scene is loaded";
  EnterGameplay();
  Click();
  EXPECT_EQ(slots.audio.calls, Calls{"PlayVoiceLine nope overlap"});
}

TEST_F(UISoundPlayerTest, WithoutLinesOfTheKindOrAHeroNothingIsSaid) {
  EnterGameplay();
  control->Add<engine::Button>().SetInteractable(false);
  player->m_SoundWhenClickedButDisabled = SoundId::NONE;
  player->m_VoiceLineWhenClickedButDisabled = VoiceLineType::CANNOT_DO_THAT;
  // Three ways to stay silent, in turn: lines of another kind only, no lines at all, and an empty
  // hero slot. None of them is a fault, so the journal stays empty as well.
  hero.lines = ActiveHeroVoiceLines::ClipsByKind{{VoiceLineType::SKILL_NOT_READY, {SceneClip("not yet")}}};
  Click();
  hero.lines.reset();
  Click();
  SlotsOf(h.GetEngine()).heroVoiceLines.Clear();
  Click();
  EXPECT_TRUE(slots.audio.calls.empty());
  EXPECT_EQ(h.GetJournal().Count("core"), 0u);
}

}  // namespace

namespace {

// Covers the way from a tap on the canvas to `OnPointerClick`, which the fixture above skips by
// calling the handler itself.
TEST(UISoundPlayerOnScreenTest, ATapOnTheControlPlaysItsClickSound) {
  engine::testing::UiFixture ui;
  core_testing::RecordingSlots slots;
  slots.FillAll(ui.e);
  engine::Object& control = engine::testing::MakeNode(*ui.canvasObject, "Play").GetObject();
  control.Add<engine::Image>();
  control.Add<engine::Button>();
  control.Add<UISoundPlayer>().m_SoundWhenClicked = SoundId::BUTTON_2;
  ui.h.Step();
  ui.h.Tap(control);
  EXPECT_EQ(slots.audio.calls, Calls{"PlaySound 2"});
}

}  // namespace
