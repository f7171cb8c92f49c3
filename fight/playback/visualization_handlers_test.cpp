// The playback's shared tasks on a small battle of four views: the entry of
// the characters, the speech bubbles' queue, the round banners of a
// two-player match, the generic messages by match kind, the dialogue's pace
// and what its panel shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/tables/tips_system.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/stage_dialogue_layout.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_view_template.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/testing/fight_fixture.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

using engine::testing::The;
using Raid::SimulationType;

class PlaybackTasks : public fight_testing::FightFixture {
 protected:
  // The order matters: the match must exist before the playback is set up, and the character
  // manager must be attached to the game before its views are added. Calling it again within one
  // test begins another match with new views.
  void Start(SimulationType type) {
    // A raid of the sample content that fits the kind of match.
    const char* raid = type == SimulationType::PVP        ? "raid_0004"
                       : type == SimulationType::TRAINING ? "raid_0005"
                                                          : "raid_0001";
    StartMatch(raid, type);
    playback_->Setup();
    engine::Object& root = game_->GetObject().GetScene()->CreateRoot("CharacterManager");
    characters_ = &root.Add<CharacterManager>(fight::FindCharacterManagerServices(root.GetEngine()));
    game_->m_CharacterManager = characters_;
    // The order of these ids is the order in which the entry test expects the views to appear.
    for (const char* id : {"hero_a", "hero_b"}) AddView(true, id);
    for (const char* id : {"enemy_a", "enemy_b"}) AddView(false, id);
    h.SetFrameTime(0.05f);
  }
  void AddView(bool player, const std::string& id) {
    engine::Object& object = game_->GetObject().GetScene()->CreateRoot(id);
    CharacterHandler& view =
        object.Add<CharacterHandler>(fight::FindCharacterViewServices(object.GetEngine()).m_Handler);
    view.m_Id = id;
    // Views start hidden, so Shown() lists just those that a task has switched on.
    object.SetActive(false);
    (player ? characters_->m_PlayerViews : characters_->m_EnemyViews).emplace_back(id, player, &object, &view);
  }
  // The ids of the views now shown, heroes first.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto* side : {&characters_->m_PlayerViews, &characters_->m_EnemyViews}) {
      for (const CharacterManager::View& view : *side) {
        const engine::Object* object = view.object.Get();
        if (object != nullptr && object->ActiveSelf()) shown.push_back(view.id);
      }
    }
    return shown;
  }
  // Puts a snapshot straight into the playback without going through its queue, so a single task
  // can be run alone. The stage is 0-based, and the fields not set here keep their defaults.
  void ShowSnapshot(int round, int stage) {
    auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
    snapshot->m_CurrentRound = round;
    snapshot->m_CurrentStage = stage;
    playback_->m_CurrentSnapshot = snapshot;
  }
  // Seconds until the task ends, in frames of 0.05 s; -1 past `limit`.
  float SecondsToEnd(engine::TaskHandle task, float limit) {
    // A task that finished inside StartTask gives exactly 0, as no frame is stepped. Otherwise the
    // result is a whole number of frames, so it can exceed the nominal time slightly.
    float elapsed = 0.0f;
    while (task.IsRunning() && elapsed <= limit) {
      h.Step();
      elapsed += h.FrameTime();
    }
    return task.IsRunning() ? -1.0f : elapsed;
  }

  CharacterManager* characters_ = nullptr;
};

TEST_F(PlaybackTasks, CharactersEnterOneAtATimeHeroesFirstWithAPauseAfterTheLast) {
  Start(SimulationType::RAID_PVE);
  engine::TaskHandle entry =
      engine::StartTask(*playback_, playback_->ActivateCharactersOneByOne(true, true, 0.15f, true, true));
  // The first hero is there before any frame is stepped. With pauses of 0.15 s, hero_b follows at
  // about 0.15, enemy_a at 0.30 and enemy_b at 0.45, which the checks at 0.2 and 0.5 s bracket.
  // The last pause ends near 0.60, before the final check at 0.7 s.
  EXPECT_EQ(Shown(), std::vector<std::string>({"hero_a"}));
  h.StepFor(0.2f);
  EXPECT_EQ(Shown(), std::vector<std::string>({"hero_a", "hero_b"}));
  h.StepFor(0.3f);
  EXPECT_EQ(Shown(), std::vector<std::string>({"hero_a", "hero_b", "enemy_a", "enemy_b"}));
  // The last enemy's pause still runs before the entry ends.
  EXPECT_TRUE(entry.IsRunning());
  h.StepFor(0.2f);
  EXPECT_FALSE(entry.IsRunning());
}

TEST_F(PlaybackTasks, WithoutVisualsEveryoneEntersAtOnce) {
  Start(SimulationType::RAID_PVE);
  // With visuals off the 0.15 s pauses are skipped, so all four views are on and the task has
  // ended without a single frame being stepped.
  playback_->m_DebugNoVisuals = true;
  engine::TaskHandle entry =
      engine::StartTask(*playback_, playback_->ActivateCharactersOneByOne(true, true, 0.15f, false, false));
  EXPECT_EQ(Shown().size(), 4u);
  EXPECT_FALSE(entry.IsRunning());
}

TEST_F(PlaybackTasks, TheBubbleQueueShowsAtMostOneBubbleOfTheShownStageAndTurn) {
  Start(SimulationType::RAID_PVE);
  // Stage and turn in a bubble count from 1, while the snapshot's stage counts from 0: a bubble of
  // stage 1 belongs to snapshot stage 0.
  const auto bubble = [](int stage, int turn, int position, const char* text) {
    BubbleTextData data;
    data.m_Stage = stage;
    data.m_TurnInStage = turn;
    data.m_CharacterPosition = position;
    data.m_Text = text;
    return data;
  };
  const struct {
    const char* name;
    std::vector<BubbleTextData> queue;
    int stage;  // 0-based, as the snapshot has it
    int turn;
    int calls;
    std::vector<std::string> shownOver;
    std::size_t left;
  } cases[] = {
      {"stage 1 and 3 while 2 plays", {bubble(1, 1, 0, "one"), bubble(3, 1, 0, "three")}, 1, 1, 1, {}, 1},
      {"two of one stage and turn, one a call",
       {bubble(1, 2, 0, "first"), bubble(1, 2, 1, "second")},
       0,
       2,
       1,
       {"hero_a"},
       1},
      {"the second at the next call",
       {bubble(1, 2, 0, "first"), bubble(1, 2, 1, "second")},
       0,
       2,
       2,
       {"hero_a", "hero_b"},
       0},
      {"a turn gone by is dropped", {bubble(1, 1, 0, "late"), bubble(1, 3, 1, "ahead")}, 0, 2, 1, {}, 1},
      {"a place without a hero shows nothing", {bubble(1, 1, 5, "nobody")}, 0, 1, 1, {}, 0},
  };
  // In the first case snapshot stage 1 is shown as stage 2: the bubble of stage 1 is past and
  // dropped, the one of stage 3 stays, so one is left. In the last case position 5 has no hero
  // among two, yet the bubble still leaves the queue.
  for (const auto& c : cases) {
    // The journal is cleared for each case, since the bubble lines found below are compared with
    // that case's list alone.
    h.GetJournal().Clear();
    playback_->m_BubbleTextQueue = std::deque<BubbleTextData>(c.queue.begin(), c.queue.end());
    ShowSnapshot(1, c.stage);
    playback_->m_CurrentTurnInThisStage = c.turn;
    // Repeated calls within the same turn stand for later chances to show: two bubbles of one turn
    // need two calls, the second hero's text coming with the second call.
    for (int i = 0; i < c.calls; ++i) playback_->HandleBubbleText();
    std::vector<std::string> over;
    for (const engine::JournalEntry& line : h.GetJournal().Find("fight.playback", "bubble")) {
      over.emplace_back(line.Field("id"));
    }
    EXPECT_EQ(over, c.shownOver) << c.name;
    EXPECT_EQ(playback_->m_BubbleTextQueue->size(), c.left) << c.name;
  }
}

TEST_F(PlaybackTasks, TheRoundBannersOfATwoPlayerMatchFollowItsLastRegularRound) {
  Start(SimulationType::PVP);
  // With 5 as the last regular round, round 1 gets the ordinary banner, round 5 the last-round
  // one, and rounds 6 and 7 the sudden one.
  game_->m_Simulator->m_SimBoard->m_LastRoundPVP = 5;
  // The banner's background, whose colour tells a red banner.
  fight::RaidUIManager& screen = *game_->m_RaidUIManager.Get();
  engine::Image& background = h->CreateObject("BannerBackground").Add<engine::Image>();
  screen.m_GenericMessageBackground = &background;
  const struct {
    int round;
    const char* kind;
    bool red;
    // True just for round 6, the first past the regular ones, where a second, red message follows
    // the banner. That gives two stays of 2.5 s, while rounds 5 and 7 have a single banner of 3.5
    // s.
    bool nextSkullWins;
    float seconds;  // how long the banners stay
  } cases[] = {
      {1, "round", false, false, 2.5f},
      {5, "last", true, false, 3.5f},
      {6, "sudden", true, true, 2.5f + 2.5f},
      {7, "sudden", true, false, 3.5f},
  };
  for (const auto& c : cases) {
    h.GetJournal().Clear();
    ShowSnapshot(c.round, 0);
    engine::TaskHandle banner = engine::StartTask(*playback_, playback_->HandleRoundMessage());
    // The colour is read before any frame is stepped, so the banner has to be painted as soon as
    // the task starts.
    EXPECT_TRUE(background.GetColor() == (c.red ? screen.m_GenericMessageAlertColor : screen.m_GenericMessageBaseColor))
        << c.round << ": red " << c.red;
    const float seconds = SecondsToEnd(banner, 10.0f);
    // The tolerance is a little over two frames of 0.05 s, room for the frame in which a wait ends
    // and for the rounding of the sum.
    EXPECT_NEAR(seconds, c.seconds, 0.11f) << c.round;
    EXPECT_EQ(LastField("fight.playback", "banner", "kind"), c.kind) << c.round;
    const std::vector<engine::JournalEntry> messages = h.GetJournal().Find("fight.playback", "message");
    // The banner itself is journalled as "banner", so a "message" line can come only from the
    // additional message.
    EXPECT_EQ(messages.size(), c.nextSkullWins ? 1u : 0u) << c.round;
    if (c.nextSkullWins && !messages.empty()) {
      EXPECT_EQ(messages[0].Field("red"), "true");
    }
  }
  // The count after the slash is always 6.
  ShowSnapshot(1, 0);
  engine::StartTask(*playback_, playback_->HandleRoundMessage());
  // The leading space keeps a longer number that ends in 1, such as 11/6, from matching.
  EXPECT_NE(LastField("fight.playback", "banner", "text").find(" 1/6"), std::string::npos)
      << LastField("fight.playback", "banner", "text");
}

TEST_F(PlaybackTasks, AGenericMessageShowsByMatchKindAndColour) {
  const struct {
    const char* name;
    SimulationType type;
    bool red;
    bool extraWait;
    float seconds;  // 0: not shown at all
  } cases[] = {
      {"a plain message against the environment", SimulationType::RAID_PVE, false, false, 0.0f},
      {"a red one against the environment", SimulationType::RAID_PVE, true, false, 2.5f},
      {"a plain one between players", SimulationType::PVP, false, false, 2.5f},
      {"with the extra wait", SimulationType::PVP, false, true, 3.5f},
      {"a plain one in training", SimulationType::TRAINING, false, false, 2.5f},
  };
  for (const auto& c : cases) {
    // Each case needs its own match because the kind of match decides whether a plain message is
    // shown: against the environment only the red one appears.
    Start(c.type);
    engine::TaskHandle message =
        engine::StartTask(*playback_, playback_->ShowGenericMessage("Hello", c.red, c.extraWait));
    const float seconds = SecondsToEnd(message, 10.0f);
    if (c.seconds == 0.0f) {
      // Exactly zero is right here: a message that is not shown ends its task inside StartTask,
      // before time is counted.
      EXPECT_EQ(seconds, 0.0f) << c.name;
      // The loop does not clear the journal itself, so the case that expects no line stands first
      // in the table. The other cases read just the latest line.
      EXPECT_EQ(Lines("fight.playback", "message"), 0u) << c.name;
    } else {
      EXPECT_NEAR(seconds, c.seconds, 0.11f) << c.name;
      EXPECT_EQ(LastField("fight.playback", "message", "red"), c.red ? "true" : "false") << c.name;
    }
  }
}

TEST_F(PlaybackTasks, ADialogueStepLastsFiveSecondsOrUntilATapThatInputAllows) {
  Start(SimulationType::RAID_PVE);
  auto dialogue = std::make_shared<DialogueData>();
  dialogue->m_Dialogue.resize(3);
  for (DialogueData::DialogueStep& step : dialogue->m_Dialogue) step.m_TextLeft = "GAMEPLAY/TID_VICTORY";
  ShowSnapshot(1, 0);

  engine::TaskHandle untouched = engine::StartTask(*playback_, playback_->WatchDialogue(dialogue));
  // Three steps of 5 s make 15 s; the 0.2 s of tolerance allows for about a frame of overrun per
  // step.
  EXPECT_NEAR(SecondsToEnd(untouched, 20.0f), 15.0f, 0.2f);
  EXPECT_EQ(Lines("fight.playback", "dialogue"), 3u);

  // A tap in the frame a step shows leaves it in the next frame.
  h.GetJournal().Clear();
  engine::TaskHandle tapped = engine::StartTask(*playback_, playback_->WatchDialogue(dialogue));
  h.Tap(engine::Vec2{10.0f, 10.0f});
  // Two lines since the clearing: the first step, shown as the task started, and the second,
  // reached by the tap.
  EXPECT_EQ(Lines("fight.playback", "dialogue"), 2u);
  EXPECT_TRUE(tapped.IsRunning());

  // Taps while input is blocked leave the steps to their timer.
  slots_.input.canProcess = false;
  h.Tap(engine::Vec2{10.0f, 10.0f});
  h.Tap(engine::Vec2{10.0f, 10.0f});
  EXPECT_EQ(Lines("fight.playback", "dialogue"), 2u);
  slots_.input.canProcess = true;
  // The second step still has most of its time and the third its full 5 s. A result above 4 also
  // rules out the -1 that SecondsToEnd returns for a task still running at the limit.
  EXPECT_GT(SecondsToEnd(tapped, 20.0f), 4.0f);

  // With no dialogue the task ends at once.
  engine::TaskHandle none = engine::StartTask(*playback_, playback_->WatchDialogue(nullptr));
  EXPECT_FALSE(none.IsRunning());
}

// The shipped panel shows each step's speakers and lines as the step has
// them, the silent speaker's portrait greyed, and hides again at the end.
TEST_F(PlaybackTasks, TheDialoguePanelShowsEachStepsSpeakersAndLines) {
  Start(SimulationType::RAID_PVE);
  // Builds the panel and ties it to the playback, whose dialogue handles are read below. It has to
  // start hidden, or the later check that it hides again would prove little.
  engine::Object& panel = BuildStageDialoguePanel(game_->GetObject(), *playback_);
  EXPECT_FALSE(panel.ActiveSelf());
  const auto step = [](const char* leftImage, bool darkenLeft, const char* leftText, const char* rightImage,
                       bool darkenRight, const char* rightText) {
    DialogueData::DialogueStep s;
    s.m_ImageLeft = leftImage;
    s.m_DarkenLeft = darkenLeft;
    s.m_TextLeft = leftText;
    // Both names are filled in for every step, even one without portraits, so a name missing from
    // the third step's result is due to the hidden portrait and not to empty data.
    s.m_TextLeftName = "HERO/TID_HERO_0005_NAME";
    s.m_ImageRight = rightImage;
    s.m_DarkenRight = darkenRight;
    s.m_TextRight = rightText;
    s.m_TextRightName = "ENEMY/TID_ENEMY_0010_NAME";
    return s;
  };
  auto dialogue = std::make_shared<DialogueData>();
  dialogue->m_Dialogue = {
      step("sprite_hero_0005", false, "GAMEPLAY/TID_VICTORY", "sprite_enemy_0010", true, ""),
      step("sprite_hero_0005", true, "", "sprite_enemy_0010", false, "GAMEPLAY/TID_DEFEAT"),
      // A side without a portrait shows no name; a line shows without one.
      step("", false, "", "", false, "GAMEPLAY/TID_VICTORY"),
  };
  ShowSnapshot(1, 0);

  // What the panel shows: per side its portrait (its sprite, "grey" when
  // darkened, "-" when hidden), its name, and its line ("-" when its box is
  // hidden).
  const auto side = [](const engine::Ref<engine::Image>& portrait, const engine::Ref<engine::Label>& name,
                       const engine::Ref<engine::Object>& box, const engine::Ref<engine::Label>& line) {
    const engine::Image& image = The(portrait);
    std::string shown = "-";
    // Asks about the whole tree, so a portrait under a hidden parent counts as hidden too.
    if (image.GetObject().ActiveInTree()) {
      shown = image.GetSprite() != nullptr ? image.GetSprite()->name : "no sprite";
      // A full-colour portrait has a red channel of 1, so anything below that is taken as
      // darkened.
      if (image.GetColor().r < 1.0f) shown += " grey";
      shown += " " + The(name).VisibleText();
    }
    shown += " | ";
    shown += The(box).ActiveInTree() ? The(line).VisibleText() : "-";
    return shown;
  };
  const auto seen = [&] {
    return std::vector<std::string>{side(playback_->m_DialogueLeftImage, playback_->m_DialogueNameLeftText,
                                         playback_->m_DialogueLeftContainer, playback_->m_DialogueLeftText),
                                    side(playback_->m_DialogueRightImage, playback_->m_DialogueNameRightText,
                                         playback_->m_DialogueRightContainer, playback_->m_DialogueRightText)};
  };
  engine::TaskHandle watched = engine::StartTask(*playback_, playback_->WatchDialogue(dialogue));
  std::vector<std::vector<std::string>> steps;
  for (int i = 0; i < 3; ++i) {
    h.StepFor(0.2f);  // the portraits' pictures arrive
    EXPECT_TRUE(panel.ActiveSelf()) << i;
    // The panel is read before the tap, because the tap moves on to the next step. Each step is on
    // screen for about 0.2 s, far below its 5 s timer, so the taps alone drive the dialogue.
    steps.push_back(seen());
    h.Tap(engine::Vec2{10.0f, 10.0f});
  }
  EXPECT_EQ(steps, (std::vector<std::vector<std::string>>{
                       {"sprite_hero_0005 Maelis | Victory", "sprite_enemy_0010 grey Vulkar the Forgeheart | -"},
                       {"sprite_hero_0005 grey Maelis | -", "sprite_enemy_0010 Vulkar the Forgeheart | Defeat"},
                       {"- | -", "- | Victory"},
                   }));
  // The third tap leaves the last step; these frames give the task time to finish and hide the
  // panel.
  h.Step(2);
  EXPECT_FALSE(watched.IsRunning());
  EXPECT_FALSE(panel.ActiveSelf());
}

}  // namespace

}  // namespace fight
