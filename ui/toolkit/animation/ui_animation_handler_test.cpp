/*
 * Takes the handler through play, stop, enable and disable, and reads the outcome from three
 * places: the element's scale, the sequence handle and the journal. Element's one-second step
 * moves the scale away from 1, so a scale of 1 means not started or rewound. The handler has no
 * end callback, so the tests poll IsPlayingSequence and count journal entries to see which calls
 * took effect. Mode NOTHING is used where a test itself decides when to play.
 */
#include "ui/toolkit/animation/ui_animation_handler.h"

#include <gtest/gtest.h>

#include "engine/anim/sequencer.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"

namespace ui {

namespace {

// An element with a one-second sequence and its handler, built under an
// inactive parent so the fields are set before the handler is created.
struct Element {
  Element(engine::Harness& h, UIAnimationHandler::PlayMode mode, bool loop = false, bool rebuild = false,
          bool withSequencer = true) {
    engine::Engine& e = h.GetEngine();
    root = &e.CreateObject("Root");
    root->SetActive(false);
    object = &e.CreateObject("Panel", root);
    if (withSequencer) {
      sequencer = &object->Add<engine::Sequencer>();
      engine::SequencerStep step;
      step.kind = engine::SequencerStep::Kind::Scale;
      step.object = object;
      step.vector = {2, 2, 2};
      step.duration = 1.0f;
      sequencer->steps.push_back(step);
    }
    handler = &object->Add<UIAnimationHandler>();
    handler->m_PlayMode = mode;
    // Stays null when the element is built without a sequencer, which is the case the last test
    // needs.
    handler->m_AmimatorSequencerController = sequencer;
    handler->m_PlayOnLoop = loop;
    handler->m_AlwaysGenerateSequence = rebuild;
    // Activation comes last because a handler in ON_AWAKE or ON_ENABLE mode plays here and needs
    // its mode and sequencer by then.
    root->SetActive(true);
  }

  engine::Object* root = nullptr;
  engine::Object* object = nullptr;
  engine::Sequencer* sequencer = nullptr;
  UIAnimationHandler* handler = nullptr;
};

float ScaleX(const Element& el) { return el.object->GetTransform().LocalScale().x; }

TEST(UIAnimationHandler, IsNotPlayingBeforeAnyPlay) {
  engine::Harness h;
  Element el(h, UIAnimationHandler::PlayMode::NOTHING);
  // Stepping gives the start hook time to run; in mode NOTHING it must not build or play.
  h.Step(3);
  EXPECT_FALSE(el.handler->IsPlayingSequence());
  EXPECT_EQ(h.GetJournal().Count("ui.anim"), 0u);
}

TEST(UIAnimationHandler, PlayOnAPlayingHandlerRestartsTheSameSequence) {
  engine::Harness h;
  Element el(h, UIAnimationHandler::PlayMode::NOTHING);
  el.handler->PlaySequence();
  // The copied handle names the same sequence, so comparing it later tells a restart from a
  // rebuild.
  const engine::Sequence first = el.handler->CurrentSequence();
  h.StepFor(0.5f);
  // Shows that the scale has left 1 halfway through; otherwise the check for 1 below would pass
  // without a rewind. The loose bound avoids depending on the easing curve.
  EXPECT_GT(ScaleX(el), 1.2f);
  el.handler->PlaySequence();
  EXPECT_EQ(el.handler->CurrentSequence(), first);
  EXPECT_FLOAT_EQ(ScaleX(el), 1.0f);
  EXPECT_TRUE(el.handler->IsPlayingSequence());
  // A restart is journalled as a play of its own, even though the sequence is the same.
  EXPECT_EQ(h.GetJournal().Count("ui.anim", "play Root/Panel"), 2u);
}

TEST(UIAnimationHandler, RebuildingPlaysANewSequenceAndLeavesTheOldRewound) {
  engine::Harness h;
  Element el(h, UIAnimationHandler::PlayMode::NOTHING, false, true);
  el.handler->PlaySequence();
  const engine::Sequence first = el.handler->CurrentSequence();
  h.StepFor(0.5f);
  el.handler->PlaySequence();
  const engine::Sequence second = el.handler->CurrentSequence();
  EXPECT_FALSE(second == first);
  EXPECT_TRUE(first.IsActive());  // rewound, not killed
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
}

TEST(UIAnimationHandler, OnAwakePlaysOnceAndOnEnablePlaysOnEveryEnable) {
  struct Case {
    UIAnimationHandler::PlayMode mode;
    std::size_t plays;
  };
  // The element is enabled once by its constructor and twice in the loop, so ON_ENABLE plays 1 + 2
  // = 3 times. ON_AWAKE plays at creation alone.
  for (const Case& c :
       {Case{UIAnimationHandler::PlayMode::ON_AWAKE, 1}, Case{UIAnimationHandler::PlayMode::ON_ENABLE, 3},
        Case{UIAnimationHandler::PlayMode::NOTHING, 0}}) {
    engine::Harness h;
    Element el(h, c.mode);
    h.Step();
    for (int i = 0; i < 2; ++i) {
      el.object->SetActive(false);
      h.Step();
      el.object->SetActive(true);
      h.Step();
    }
    EXPECT_EQ(h.GetJournal().Count("ui.anim", "play"), c.plays) << static_cast<int>(c.mode);
  }
}

TEST(UIAnimationHandler, DisablingPausesOnlyALoopingSequence) {
  for (const bool loop : {true, false}) {
    engine::Harness h;
    Element el(h, UIAnimationHandler::PlayMode::NOTHING, loop);
    el.handler->PlaySequence();
    h.StepFor(0.25f);
    el.object->SetActive(false);
    h.StepFor(0.25f);
    // Only 0.25 + 0.25 = 0.5 s of the one-second sequence has passed, so the sequence without a
    // loop is still running and has not simply ended.
    EXPECT_EQ(el.handler->IsPlayingSequence(), !loop) << loop;
    EXPECT_EQ(h.GetJournal().Count("ui.anim", "pause"), loop ? 1u : 0u);
  }
}

TEST(UIAnimationHandler, ALoopIsAHundredThousandRepeats) {
  engine::Harness h;
  Element el(h, UIAnimationHandler::PlayMode::NOTHING, true);
  el.handler->PlaySequence();
  EXPECT_EQ(el.sequencer->LoopCount(), 100000);
  // 3.5 s is well past the one-second length, so a sequence without repeats would have ended.
  h.StepFor(3.5f);
  EXPECT_TRUE(el.handler->IsPlayingSequence());
}

TEST(UIAnimationHandler, StopOnASequenceThatIsNotPlayingChangesNothing) {
  enum class Before { Never, Finished, Paused };
  for (const Before before : {Before::Never, Before::Finished, Before::Paused}) {
    engine::Harness h;
    Element el(h, UIAnimationHandler::PlayMode::NOTHING, before == Before::Paused);
    if (before != Before::Never) {
      el.handler->PlaySequence();
      // 1.5 s runs past the one-second end, while 0.5 s stops midway so that there is something to
      // pause.
      h.StepFor(before == Before::Finished ? 1.5f : 0.5f);
      if (before == Before::Paused) {
        // Pausing through a copy acts on the handler's own sequence, since both handles name the
        // same one.
        engine::Sequence running = el.handler->CurrentSequence();
        running.Pause();
      }
    }
    const float scale = ScaleX(el);
    el.handler->StopSequence();
    EXPECT_FLOAT_EQ(ScaleX(el), scale);
    EXPECT_EQ(h.GetJournal().Count("ui.anim", "stop"), 0u);
    if (before != Before::Never) {
      // Still active means not killed: StopSequence returned before its rewind and kill. The Never
      // case is left out because it has no sequence to ask.
      EXPECT_TRUE(el.handler->CurrentSequence().IsActive());
    }
  }
}

TEST(UIAnimationHandler, StopRewindsAndKillsAPlayingSequence) {
  engine::Harness h;
  Element el(h, UIAnimationHandler::PlayMode::NOTHING);
  el.handler->PlaySequence();
  h.StepFor(0.5f);
  el.handler->StopSequence();
  // A scale of 1 shows that the rewind took effect before the kill; a kill alone would leave the
  // panel at its halfway size.
  EXPECT_FLOAT_EQ(ScaleX(el), 1.0f);
  EXPECT_FALSE(el.handler->IsPlayingSequence());
  EXPECT_EQ(h.GetJournal().Count("ui.anim", "stop Root/Panel"), 1u);
}

TEST(UIAnimationHandler, AHandlerWithoutASequencerIgnoresEveryPlay) {
  engine::Harness h;
  Element el(h, UIAnimationHandler::PlayMode::ON_ENABLE, true, false, false);
  // The enable in the constructor has already tried to play once, so both the automatic and the
  // requested play are covered.
  el.handler->PlaySequence();
  h.Step();
  EXPECT_FALSE(el.handler->IsPlayingSequence());
  el.handler->StopSequence();
  EXPECT_EQ(h.GetJournal().Count("ui.anim"), 0u);
}

}  // namespace

}  // namespace ui
