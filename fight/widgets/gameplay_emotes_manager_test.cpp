/*
 * Drives the emote manager through its built layout, tapping controls by name and reading back
 * what is shown, heard, posted and journaled. `Build` connects a fake fight and a posting callback
 * that appends to `sent`, runs `SetupEmotes` and drops the sounds made so far, so a later
 * `TakeSounds` starts from the test's own actions. Tests change `fight` and `settings` before
 * calling `Build`, because the button and the mute switch are set up from them there. Time moves
 * through the harness `h`, whose steps let bubbles and cooldowns run out.
 */
#include "fight/widgets/gameplay_emotes_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/the.h"
#include "fight/testing/recording_emote_views.h"
#include "fight/testing/screen_fixture.h"
#include "fight/widgets/emotes_layout.h"
#include "ui/testing/screen_driver.h"

namespace fight {

namespace {

using engine::testing::The;
using Type = Raid::SimulationType;
using Sounds = std::vector<std::string>;
using C = fight::EmotesControls;

// Answers from plain fields that a test sets; by default the match is PVP against a player.
// Banners are kept as text for the test to compare.
class FakeFight : public EmotesFight {
 public:
  Type type = Type::PVP;
  bool controllingPlayer2 = false;
  bool againstPlayer = true;
  std::vector<std::optional<Raid::EmoteInstanceData>> equipped;
  std::vector<std::string> banners;

  Type MatchType() const override { return type; }
  bool IsControllingPlayer2() const override { return controllingPlayer2; }
  bool IsAgainstPlayer() const override { return againstPlayer; }
  std::vector<std::optional<Raid::EmoteInstanceData>> EquippedEmotes() const override { return equipped; }
  void ShowInvalidActionBanner(const std::string& text, float seconds) override {
    // `std::to_string` prints a float with six decimals, so 2.5 seconds is recorded as `Emotes
    // muted 2.500000`.
    banners.push_back(text + " " + std::to_string(seconds));
  }
};

Raid::EmoteInstanceData Emote(const std::string& id) {
  Raid::EmoteInstanceData emote;
  emote.m_DefId = id;
  return emote;
}

std::string Slot(int k) { return C::kSlot + std::to_string(k); }

// The emotes over the shipped definitions, a player with two of the four
// slots equipped, the EMOTES setting on.
struct EmotesTest : fight_testing::ScreenFixture, ::testing::Test {
  EmotesTest() {
    LoadShippedContent();
    e.Facility<FightScreenSlots>().emoteViews.Fill(views);
    settings.values[SettingId::EMOTES] = true;
    // Position 1 is an empty entry and position 3 has no entry at all, so both ways of leaving a
    // slot without an emote are covered.
    fight.equipped = {Emote("emote_0001"), std::nullopt, Emote("emote_0002")};
  }
  // `views` is destroyed right after this body runs, so the slot has to let go of it here;
  // otherwise it would still point at a dead object while the fixture base is torn down.
  ~EmotesTest() override { e.Facility<FightScreenSlots>().emoteViews.Clear(); }

  GameplayEmotesManager& Build() {
    GameplayEmotesManager& built =
        fight::BuildEmotesLayout(*canvasObject, fight::FindEmotesServices(canvasObject->GetEngine()));
    // The fight and the posting callback are in place before `SetupEmotes`, which needs the match
    // type to decide whether emotes are offered.
    built.m_Fight.Fill(fight);
    built.m_SendEmote = [this](const Model::EmoteRequest& request) {
      // A request without an id is recorded as an empty string, so it still counts as a post and
      // an empty `sent` proves that nothing went out.
      sent.push_back(request.emoteId ? request.emoteId->m_DefId.value_or("") : "");
    };
    built.SetupEmotes();
    h.Step();
    TakeSounds();
    return built;
  }

  fight_testing::RecordingEmoteView& ViewOn(const engine::Ref<engine::Object>& object) {
    return The(The(object).Get<fight_testing::RecordingEmoteView>(), "an emote view");
  }

  fight_testing::RecordingEmoteViews views;
  FakeFight fight;
  std::vector<std::string> sent;
  ui_testing::ScreenDriver driver{h};
};

TEST_F(EmotesTest, OnlyMatchesAgainstAPlayerOrAnEndlessRunOfferEmotes) {
  const struct {
    Type type;
    bool offered;
  } cases[] = {{Type::RAID_PVE, false},   {Type::TRAINING, false}, {Type::TRAINING_ARENA, false},
               {Type::ENDLESS_PVE, true}, {Type::PVP, true},       {Type::SANDBOX, true}};
  for (const auto& c : cases) {
    fight.type = c.type;
    GameplayEmotesManager& emotes = Build();
    EXPECT_EQ(driver.Interactable(C::kEmotesButton), c.offered) << static_cast<int>(c.type);
    EXPECT_EQ(The(emotes.m_EmotesAvailableIcon).ActiveSelf(), c.offered) << static_cast<int>(c.type);
    // The next case builds the same control names, so this layout must be gone before the driver
    // looks a name up again.
    e.Destroy(emotes.GetObject());
    h.Step();
  }
}

TEST_F(EmotesTest, TheOwnEmoteShowsPostsAndBlocksTheButtonForItsDurationAndCooldown) {
  fight.type = Type::ENDLESS_PVE;
  GameplayEmotesManager& emotes = Build();
  ASSERT_TRUE(driver.Tap(C::kEmotesButton));
  EXPECT_TRUE(driver.Shown(C::kPanel));
  EXPECT_TRUE(driver.Shown(Slot(0)));
  EXPECT_FALSE(driver.Shown(Slot(1)));  // no emote equipped there
  EXPECT_TRUE(driver.Shown(Slot(2)));
  EXPECT_FALSE(driver.Shown(Slot(3)));
  Snapshot("_panel");
  // Slot 2 holds `emote_0002` although that is the second equipped emote: the slot index is the
  // position in the list, gaps included.
  ASSERT_TRUE(driver.Tap(Slot(2)));
  EXPECT_FALSE(driver.Shown(C::kPanel));
  EXPECT_TRUE(driver.Shown(C::kPlayerBubble));
  EXPECT_EQ(ViewOn(emotes.m_PlayerEmote).m_EmoteData->m_DefId, "emote_0002");
  EXPECT_EQ(TakeSounds(), (Sounds{"EMOTE_PANEL", "EMOTE_PLAYED"}));
  EXPECT_EQ(sent, std::vector<std::string>{"emote_0002"});
  Snapshot("_bubble");

  // With a duration of 3 s and a cooldown of 2 s the button is due back at 5 s. The checks fall at
  // 3.1 s (bubble gone), 4.9 s (still blocked) and 5.1 s (free), so the cooldown runs after the
  // bubble and not alongside it.
  h.StepFor(emotes.m_EmoteDuration + 0.1f);
  EXPECT_FALSE(driver.Shown(C::kPlayerBubble));
  EXPECT_FALSE(driver.Interactable(C::kEmotesButton));
  h.StepFor(emotes.m_ClickEmoteButtonCooldown - 0.2f);
  EXPECT_FALSE(driver.Interactable(C::kEmotesButton));
  h.StepFor(0.2f);
  EXPECT_TRUE(driver.Interactable(C::kEmotesButton));
}

TEST_F(EmotesTest, NoPostWhenTheOpponentIsNoPlayer) {
  fight.type = Type::ENDLESS_PVE;
  // An endless run offers emotes without a player opposite too; this flag holds back the post, not
  // the bubble.
  fight.againstPlayer = false;
  Build();
  ASSERT_TRUE(driver.Tap(C::kEmotesButton));
  ASSERT_TRUE(driver.Tap(Slot(0)));
  EXPECT_TRUE(driver.Shown(C::kPlayerBubble));
  EXPECT_TRUE(sent.empty());
}

TEST_F(EmotesTest, WithTheSettingOffTheMatchStartsMutedAndTogglingLeavesTheSetting) {
  settings.values[SettingId::EMOTES] = false;
  GameplayEmotesManager& emotes = Build();
  EXPECT_TRUE(emotes.m_MuteEmotes);
  EXPECT_TRUE(driver.Shown(C::kCross));
  EXPECT_TRUE(driver.Shown(C::kMuteOn));
  EXPECT_FALSE(driver.Shown(C::kMuteOff));

  // Muting leaves the button and the panel usable; picking an emote then gives the banner in place
  // of the bubble and the post.
  ASSERT_TRUE(driver.Tap(C::kEmotesButton));
  ASSERT_TRUE(driver.Tap(Slot(0)));
  EXPECT_EQ(fight.banners, std::vector<std::string>{"Emotes muted 2.500000"});
  EXPECT_FALSE(driver.Shown(C::kPlayerBubble));
  EXPECT_TRUE(sent.empty());

  emotes.OnEnemyEmoteReceived(Raid::AssetId("emote_0001", std::nullopt));
  h.Step();
  EXPECT_FALSE(driver.Shown(C::kEnemyBubble));

  // Drops the sounds of the taps above, so the later check sees the two mute toggles alone. The
  // panel that opens on unmuting adds no `EMOTE_PANEL` sound of its own.
  TakeSounds();
  ASSERT_TRUE(driver.Tap(C::kMuteButton));
  EXPECT_FALSE(emotes.m_MuteEmotes);
  EXPECT_TRUE(driver.Shown(C::kPanel));  // unmuting opens the panel
  EXPECT_FALSE(driver.Shown(C::kCross));
  ASSERT_TRUE(driver.Tap(C::kMuteButton));
  EXPECT_TRUE(emotes.m_MuteEmotes);
  EXPECT_FALSE(driver.Shown(C::kPanel));
  EXPECT_EQ(TakeSounds(), (Sounds{"EMOTE_UNMUTE", "EMOTE_MUTE"}));
  EXPECT_TRUE(settings.applied.empty());
  EXPECT_EQ(std::get<bool>(settings.values[SettingId::EMOTES]), false);
}

TEST_F(EmotesTest, TheOpponentsEmoteShowsInItsBubbleAndAnUnknownOneIsIgnored) {
  GameplayEmotesManager& emotes = Build();
  emotes.OnEnemyEmoteReceived(Raid::AssetId("emote_9999", std::nullopt));
  h.Step();
  EXPECT_FALSE(driver.Shown(C::kEnemyBubble));
  EXPECT_EQ(h.GetJournal().Count("fight", "emote_9999"), 1u);

  emotes.OnEnemyEmoteReceived(Raid::AssetId("emote_0001", std::string("collectible_7")));
  h.Step();
  EXPECT_TRUE(driver.Shown(C::kEnemyBubble));
  const fight_testing::RecordingEmoteView& bubble = ViewOn(emotes.m_EnemyEmote);
  EXPECT_EQ(bubble.m_EmoteData->m_DefId, "emote_0001");
  EXPECT_EQ(bubble.m_EmoteData->GetCollectibleId(), "collectible_7");
  EXPECT_EQ(bubble.setupsWithDefinition, std::vector<bool>{true});
  EXPECT_TRUE(driver.Interactable(C::kEmotesButton));  // the opponent's emote leaves the button alone

  // Two seconds in, a second emote starts the 3 s afresh. At 3.5 s the first bubble would have
  // ended, yet one is still shown; 4.5 s after the second emote it is gone.
  h.StepFor(emotes.m_EmoteDuration - 1.0f);
  emotes.OnEnemyEmoteReceived(Raid::AssetId("emote_0002", std::nullopt));  // restarts the bubble
  h.StepFor(1.5f);
  EXPECT_TRUE(driver.Shown(C::kEnemyBubble));
  h.StepFor(emotes.m_EmoteDuration);
  EXPECT_FALSE(driver.Shown(C::kEnemyBubble));
}

TEST_F(EmotesTest, InASandboxPlayedForTheSecondTeamTheClickedEmoteShowsOnTheOpponentsSide) {
  fight.type = Type::SANDBOX;
  fight.controllingPlayer2 = true;
  fight.againstPlayer = false;
  GameplayEmotesManager& emotes = Build();
  ASSERT_TRUE(driver.Tap(C::kEmotesButton));
  ASSERT_TRUE(driver.Tap(Slot(0)));
  EXPECT_TRUE(driver.Shown(C::kEnemyBubble));
  EXPECT_FALSE(driver.Shown(C::kPlayerBubble));
  EXPECT_EQ(ViewOn(emotes.m_EnemyEmote).m_EmoteData->m_DefId, "emote_0001");
  // The cooldown goes with the player's own bubble, so an emote shown on the other side leaves the
  // button usable at once.
  EXPECT_TRUE(driver.Interactable(C::kEmotesButton));
}

TEST_F(EmotesTest, TheBackgroundClosesThePanel) {
  Build();
  ASSERT_TRUE(driver.Tap(C::kEmotesButton));
  ASSERT_TRUE(driver.Tap(C::kPanelBackground));
  EXPECT_FALSE(driver.Shown(C::kPanel));
  // Opening and closing the panel play the same sound, hence two equal entries.
  EXPECT_EQ(TakeSounds(), (Sounds{"EMOTE_PANEL", "EMOTE_PANEL"}));
}

}  // namespace

}  // namespace fight
