/*
 * Checks the mana bar against a recording fight placed in the engine's slot. The fixture builds
 * one bar of twelve bubbles, and the helpers turn its row into short strings with one character
 * per position, so that expectations can be read as pictures of the row. The first test runs a
 * table of actions; the later ones cover fades, cost corrections, creation of bubbles, the timing
 * of refills and the journal. Timed tests advance the frames by hand, so their step counts depend
 * on the frame time set before them.
 */
#include "fight/hud/mana_bar_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/the.h"
#include "fight/hud/mana_bar_layout.h"
#include "fight/hud/mana_bubble_handler.h"
#include "fight/hud/raid_widget_links.h"
#include "fight/testing/raid_widgets_fixture.h"
#include "sim/combat/skill.h"
#include "sim/records/skill_condition.h"

namespace fight {

namespace {

using engine::testing::The;

// The defaults give a plain card: no reduction for 0 and no melt condition for -1. A melt of 0
// would still create the condition.
Raid::SkillPtr Card(const std::string& id, int nextCostReduction = 0, int melt = -1) {
  auto skill = std::make_shared<Raid::Skill>();
  skill->m_SkillDefId = id;
  if (nextCostReduction > 0) {
    skill->m_HasSpecial = true;
    skill->m_SpecialEffect = Raid::SpecialEffectType::NEXT_SKILL_COST_REDUCTION;
    skill->m_AmountSpecial = nextCostReduction;
  }
  if (melt >= 0) {
    Raid::SkillCondition condition;
    // The condition data is empty until emplaced, so this has to come before the writes through
    // it.
    condition.m_ConditionData.emplace();
    condition.m_ConditionData->m_Condition = Raid::ConditionType::MANA_MELT;
    condition.m_ConditionData->m_ConditionAmount = melt;
    skill->m_SkillCondition = condition;
  }
  return skill;
}

// The engine's seat of the fight screen, as the registration hands it in.
ManaBarServices Seat(engine::Engine& engine) {
  ManaBarServices services;
  services.m_Fight = &RaidWidgetSlot(engine);
  return services;
}

class ManaBarTest : public ::testing::Test, public fight_testing::RaidWidgetsFixture {
 public:
  // The bar is built before the fight is put in the slot. That works because the bar holds a
  // pointer to the slot and looks inside it at each use.
  ManaBarTest() : bar(fight::BuildManaBar(*canvasObject, {0.0f, -300.0f}, Seat(e))) {
    // The recording fight sits in the seat.
    RaidWidgetSlot(e).Fill(fight);
    h.SetFrameTime(0.05f);
    h.Step();
  }

  // One letter a bubble, by position: E available, s spent, - outside the
  // maximum.
  std::string Flags() const {
    // The active flag is tested first, so a bubble outside the maximum shows '-' whatever its
    // enabled flag says.
    std::string text;
    for (const ManaBubbleHandler* b : bar.Bubbles()) text += !b->m_Active ? '-' : b->m_IsEnabled ? 'E' : 's';
    return text;
  }
  // '*' for a highlighted bubble (or an empowered one), '.' otherwise.
  std::string Highlights() const {
    std::string text;
    for (const ManaBubbleHandler* b : bar.Bubbles()) text += b->m_Highlight ? '*' : '.';
    return text;
  }
  std::string Empowered() const {
    std::string text;
    for (const ManaBubbleHandler* b : bar.Bubbles()) text += b->IsEmpowered() ? '*' : '.';
    return text;
  }
  std::vector<float> Alphas() const {
    std::vector<float> alphas;
    for (const ManaBubbleHandler* b : bar.Bubbles()) alphas.push_back(b->Alpha());
    return alphas;
  }
  std::string Names() const {
    std::string text;
    for (const ManaBubbleHandler* b : bar.Bubbles()) text += b->GetObject().Name() + " ";
    return text;
  }

  ManaBarHandler& bar;
};

TEST_F(ManaBarTest, PreviewsSpendingGivingBackSwapsAndMelting) {
  const struct {
    const char* name;
    int mana;
    std::function<void(ManaBarTest&)> act;
    const char* flags;
    const char* highlights;
    const char* empowered;
  } cases[] = {
      {"drag 3 highlights the top three", 5, [](ManaBarTest& t) { t.bar.OnSpellStartDrag(3); }, "EEEEE-------",
       "..***.......", "............"},
      {"the end of the drag clears them", 5,
       [](ManaBarTest& t) {
         t.bar.OnSpellStartDrag(3);
         t.bar.OnSpellEndDrag(3, nullptr);
       },
       "EEEEE-------", "............", "............"},
      {"playing 3 spends 5, 4 and 3", 5, [](ManaBarTest& t) { t.bar.OnSpellPlayed(3, nullptr); }, "EEsss-------",
       "............", "............"},
      {"playing 7 of 5 spends all five", 5, [](ManaBarTest& t) { t.bar.OnSpellPlayed(7, nullptr); }, "sssss-------",
       "............", "............"},
      {"cancelling 2 gives back the lowest", 5,
       [](ManaBarTest& t) {
         t.bar.OnSpellPlayed(7, nullptr);
         t.bar.OnSpellCancelled(2, nullptr, nullptr);
       },
       "EEsss-------", "............", "............"},
      {"a chosen card's drag previews the lowest spent", 5,
       [](ManaBarTest& t) {
         t.bar.OnSpellPlayed(4, nullptr);
         t.bar.OnSpellChosenStartDrag(2, nullptr);
       },
       "Essss-------", ".**.........", "............"},
      {"swap 4 to 6 spends two from the top", 5,
       [](ManaBarTest& t) {
         // Spending 1 leaves four enabled; the swap's difference of 2 then takes positions 4 and
         // 3.
         t.bar.OnSpellPlayed(1, nullptr);
         t.bar.OnSpellSwapped(6, 4);
       },
       "EEsss-------", "............", "............"},
      {"swap 6 to 4 gives back two from the bottom", 5,
       [](ManaBarTest& t) {
         // Spending 4 leaves position 1; the difference of -2 re-enables 2 and 3, the lowest spent
         // ones.
         t.bar.OnSpellPlayed(4, nullptr);
         t.bar.OnSpellSwapped(4, 6);
       },
       "EEEss-------", "............", "............"},
      {"an equal swap changes nothing", 5,
       [](ManaBarTest& t) {
         t.bar.OnSpellPlayed(2, nullptr);
         t.bar.OnSpellSwapped(5, 5);
       },
       "EEEss-------", "............", "............"},
      {"melts 3, 3, 2 with a ball of 5: the second does not fit", 5,
       [](ManaBarTest& t) {
         t.fight.manaBall = 5;
         // The running sum goes 3, then 6 is over 5 and is skipped, then 3 + 2 = 5 fits, so five
         // bubbles are marked.
         const std::vector<Raid::SkillPtr> chosen = {Card("a", 0, 3), Card("b", 0, 3), Card("c", 0, 2)};
         t.bar.SetEmpoweredMana(chosen);
       },
       "EEEEE-------", "............", "*****......."},
      {"the playback clears the marks", 5,
       [](ManaBarTest& t) {
         t.bar.SetEmpoweredMana({Card("a", 0, 3)});
         t.bar.ResetEmpoweredMana();
       },
       "EEEEE-------", "............", "............"},
      {"melting 2 dissolves the top two and discounts the ball", 5,
       [](ManaBarTest& t) {
         t.fight.manaBall = 5;
         // The task never waits, so its effect is visible as soon as StartTask returns.
         engine::StartTask(t.bar, t.bar.DisolveEmpoweredMana(2));
       },
       "EEEss-------", "............", "............"},
      {"melting more than the ball holds changes nothing", 5,
       [](ManaBarTest& t) {
         t.fight.manaBall = 3;
         engine::StartTask(t.bar, t.bar.DisolveEmpoweredMana(4));
       },
       "EEEEE-------", "............", "............"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one bar, so the ball, the marks and the row are put back before each.
    fight.manaBall = 6;
    bar.ResetEmpoweredMana();
    bar.Setup(c.mana);
    c.act(*this);
    EXPECT_EQ(Flags(), c.flags);
    EXPECT_EQ(Highlights(), c.highlights);
    EXPECT_EQ(Empowered(), c.empowered);
  }
}

TEST_F(ManaBarTest, SpentBubblesFadeToTheirAlphaAndTheMeltDiscountsTheBall) {
  bar.Setup(5);
  bar.OnSpellPlayed(3, nullptr);
  // Six frames of 0.05 s make 0.3 s, enough for the alphas to settle for an exact comparison: 1
  // for available, 0.5 for spent, 0 outside the maximum.
  h.Step(6);  // past the 0.2 s fade
  const std::vector<float> alphas = Alphas();
  EXPECT_EQ(std::vector<float>(alphas.begin(), alphas.begin() + 6),
            (std::vector<float>{1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.0f}));
  fight.manaBall = 5;
  fight.calls.clear();
  engine::StartTask(bar, bar.DisolveEmpoweredMana(2));
  EXPECT_EQ(fight.calls, std::vector<std::string>{"discount 2"});
  // With 1 in the ball a melt of 2 is refused, so the list of calls still holds just the first
  // discount.
  fight.manaBall = 1;
  engine::StartTask(bar, bar.DisolveEmpoweredMana(2));
  EXPECT_EQ(fight.calls, std::vector<std::string>{"discount 2"}) << "not even the discount";
}

TEST_F(ManaBarTest, TakingACardOffGivesBackWhatTheNextCardLosesOrGains) {
  const Raid::SkillPtr a = Card("a", 1);
  const Raid::SkillPtr b = Card("b", 1);
  const Raid::SkillPtr c = Card("c");
  const struct {
    const char* name;
    std::vector<Raid::SkillPtr> chosen;
    Raid::SkillPtr removed;
    int correction;
  } cases[] = {
      {"A before B: A's reduction is lost", {a, c}, a, 1},
      {"the last card gives its full cost", {a, c}, c, 0},
      {"B between two reducers passes A's on", {a, b, c}, b, 0},
      {"no skill", {a, c}, nullptr, 0},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(ManaBarHandler::GetRemovalManaCorrection(k.removed.get(), k.chosen), k.correction) << k.name;
  }
  // Through the bar: A paid 3, gives back 2.
  bar.Setup(6);
  // Leaves position 1 enabled and 2 to 6 spent. The correction is 1, so the paid 3 becomes 2: the
  // preview marks positions 2 and 3, and the cancel gives back those same two.
  bar.OnSpellPlayed(5, nullptr);
  fight.chosen = {a, c};
  bar.OnSpellChosenStartDrag(3, a.get());
  EXPECT_EQ(Highlights(), ".**.........");
  bar.OnSpellCancelled(3, a.get(), &fight.chosen);
  EXPECT_EQ(Flags(), "EEEsss------");
}

TEST_F(ManaBarTest, SetupWritesTheMaximumAndCreatesBubblesFromThirteen) {
  // Differs from the 14 passed to Setup on purpose, which shows that the label takes its number
  // from the fight.
  fight.maxMana = 9;
  bar.Setup(14);
  EXPECT_EQ(The(bar.m_MaxManaText).Text(), "Max: <size=140%>9</size>");
  ASSERT_EQ(bar.Bubbles().size(), 14u);
  EXPECT_EQ(Flags(), "EEEEEEEEEEEE--") << "created bubbles keep the template's state";
  EXPECT_EQ(bar.m_PreviousMaxMana, ManaBarHandler::kStartingMaxMana) << "only the refill changes it";
}

TEST_F(ManaBarTest, ARefillSetsBubblesUpOneByOneAndSpawnsTheNewOnesAtTheFront) {
  bar.Setup(6);
  // Empties the recorded sounds so that the final check sees those of the refill alone. The six
  // kept bubbles are still enabled, so none of them adds a fill sound.
  TakeSounds();
  h.SetFrameTime(0.1f);
  engine::StartTask(bar, bar.SetupCoroutine(7));
  // The maximum changes, so there is a wait before each of the twelve bubbles, even those outside
  // it.
  h.Step(12);  // twelve set-ups 0.1 s apart
  EXPECT_EQ(Flags(), "EEEEEE------");
  h.Step(3);  // 0.3 s later
  // The seventh bubble has already moved to position 1 but stays transparent until the second wait
  // of the spawn step is over.
  EXPECT_EQ(bar.Bubbles()[0]->GetObject().Name(), "Bubble7") << Names();
  EXPECT_FLOAT_EQ(bar.Bubbles()[0]->Alpha(), 0.0f);
  h.Step(5);  // 0.5 s later
  EXPECT_EQ(Flags(), "EEEEEEE-----");
  EXPECT_FLOAT_EQ(bar.Bubbles()[0]->Alpha(), 1.0f);
  EXPECT_EQ(bar.m_PreviousMaxMana, 7);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"MANA_BAR_NEW_BUBBLE"});
}

TEST_F(ManaBarTest, RefillsDownHideAndRefillsPastTwelveCreate) {
  h.SetFrameTime(0.1f);
  const struct {
    int from;
    int to;
    const char* flags;
    std::size_t bubbles;
    const char* front;
  } cases[] = {
      {12, 10, "EEEEEEEEEE--", 12, "Bubble1 "},
      {12, 14, "EEEEEEEEEEEEEE", 14, "Bubble14"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    // Puts the bar back to the case's starting maximum, since the case before left it at its own
    // target.
    bar.m_PreviousMaxMana = c.from;
    bar.Setup(c.from);
    engine::TaskHandle refill = engine::StartTask(bar, bar.SetupCoroutine(c.to));
    // Forty frames are 4 s. The longer refill, to 14, needs 1.2 s for the row, 0.2 s for the two
    // created bubbles and 0.8 s for the spawn: 2.2 s.
    h.Step(40);
    ASSERT_FALSE(refill.IsRunning());
    EXPECT_EQ(Flags(), c.flags);
    EXPECT_EQ(bar.Bubbles().size(), c.bubbles);
    // Tests that the names begin with `front`. The space after "Bubble1" keeps names such as
    // "Bubble10" from matching.
    EXPECT_EQ(Names().rfind(c.front, 0), 0u) << Names();
    EXPECT_EQ(bar.m_PreviousMaxMana, c.to);
  }
}

TEST_F(ManaBarTest, ARefillToTheSameMaximumFadesTheSpentBubblesBackWithASoundEach) {
  bar.Setup(6);
  bar.m_PreviousMaxMana = 6;
  bar.OnSpellPlayed(2, nullptr);
  TakeSounds();
  engine::StartTask(bar, bar.SetupCoroutine(6));
  // The flags change at once while the alpha follows over the fade, which is why the row already
  // reads as enabled here.
  EXPECT_EQ(Flags(), "EEEEEE------") << "no waits between bubbles";
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"MANA_BAR_FILL", "MANA_BAR_FILL"}));
  h.Step(5);
  EXPECT_LT(bar.Bubbles()[5]->Alpha(), 1.0f) << "still fading in over 0.5 s";
  // Seventeen frames in all make 0.85 s, just past the spawn step's 0.3 s and 0.5 s. Its sound
  // plays although no bubble is new.
  h.Step(12);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"MANA_BAR_NEW_BUBBLE"});
  EXPECT_FLOAT_EQ(bar.Bubbles()[5]->Alpha(), 1.0f);
}

TEST_F(ManaBarTest, EachChangeIsJournalledWithPositions) {
  bar.Setup(5);
  bar.OnSpellStartDrag(3);
  bar.SetEmpoweredMana({Card("a", 0, 2)});
  // Spends position 5 but leaves its highlight, so the line shows 3-5 highlighted beside 1-4
  // enabled. The null list keeps the two empowered marks.
  bar.OnSpellPlayed(1, nullptr);
  const std::vector<std::string> lines = TakeRaidLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "mana max=5 enabled=1-4 highlighted=3-5 empowered=1-2 change=spend");
}

}  // namespace

}  // namespace fight
