// The stats visor's values and colours: the plain set-up coloured by the
// sign of each bonus, and the comparison that shows only the stats a
// candidate changes.
#include "menus/hero_details/stats_visor_handler.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "fight/testing/cards_fixture.h"
#include "menus/hero_details/stats_visor_layout.h"

namespace menus {
namespace {

using engine::testing::The;
using Stats = Raid::CharacterStats;

// Looks the colour up in the loaded game data, so the expectations follow the configured palette
// instead of fixed values.
std::string Hex(TolkColorId id) {
  return engine::ColorHex(GameUtils::GameData().GetTolkColors()->GetColor(id).ToColor());
}

class StatsVisor : public fight_testing::CardsFixture {
 protected:
  StatsVisorHandler& Visor(bool compare) { return BuildStatsVisor(*canvasObject, "Visor", {}, compare); }
  // The order matches `Stat`, so an index into this array, the comparison array and the expected
  // arrays means the same stat.
  static std::array<engine::Label*, 5> Texts(const StatsVisorHandler& v) {
    return {&The(v.m_TextHealth), &The(v.m_TextAttack), &The(v.m_TextSupport), &The(v.m_TextCritChance),
            &The(v.m_TextCritDamage)};
  }
  static std::array<engine::Label*, 5> Comparisons(const StatsVisorHandler& v) {
    return {&The(v.m_TextComparisonHealth), &The(v.m_TextComparisonAttack), &The(v.m_TextComparisonSupport),
            &The(v.m_TextComparisonCritChance), &The(v.m_TextComparisonCritDamage)};
  }
};

// Runs every case on one visor, so each set-up must overwrite the texts and colours left by the
// case before it.
TEST_F(StatsVisor, TheSetUpWritesEachStatColouredByItsBonusSign) {
  const TolkColorId W = TolkColorId::WHITE, G = TolkColorId::GREEN, R = TolkColorId::RED;
  struct Case {
    const char* name;
    Stats base;
    Stats bonus;
    std::array<const char*, 5> texts;
    std::array<TolkColorId, 5> colours;
  };
  // Health scales the base by the bonus as a percentage: 200 with a bonus of 10 gives 110 × 200 ÷
  // 100 = 220, and 101 with 50 gives 151.5, cut to 151. Attack and support show the bonus alone,
  // so base values of 7 and 9 leave no trace in "15%" and "-5%". The critical pair adds both
  // sides: 10 + 3 = 13 and 40 - 20 = 20.
  const Case cases[] = {
      {"no bonus at all", {300, 0, 0, 5, 50}, {}, {"300", "0%", "0%", "5%", "50%"}, {W, W, W, W, W}},
      {"a health loss of a hundred percent",
       {300, 0, 0, 0, 0},
       {-100, 0, 0, 0, 0},
       {"0", "0%", "0%", "0%", "0%"},
       {R, W, W, W, W}},
      {"a fraction of health is cut",
       {101, 0, 0, 0, 0},
       {50, 0, 0, 0, 0},
       {"151", "0%", "0%", "0%", "0%"},
       {G, W, W, W, W}},
      {"raises and losses",
       {200, 7, 9, 10, 40},
       {10, 15, -5, 3, -20},
       {"220", "15%", "-5%", "13%", "20%"},
       {G, G, R, G, R}},
  };
  StatsVisorHandler& visor = Visor(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    visor.Setup(c.base, c.bonus);
    const auto texts = Texts(visor);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i]->Text(), c.texts[i]) << "stat " << i;
      EXPECT_EQ(engine::ColorHex(texts[i]->GetColor()), Hex(c.colours[i])) << "stat " << i;
    }
  }
}

TEST_F(StatsVisor, AComparisonShowsOnlyTheStatsThatChangeGreenWhenHigherRedWhenLower) {
  StatsVisorHandler& visor = Visor(true);
  // A plain set-up first hides every comparison.
  visor.Setup({100, 0, 0, 0, 0}, {});
  // Samples the first and the last row only.
  for (const auto* row : {&visor.m_ContainerComparisonHealth, &visor.m_ContainerComparisonCritDamage}) {
    EXPECT_FALSE(The(*row).ActiveSelf());
  }
  // Health is 150 × 101 ÷ 100 = 151.5 now and 250 × 101 ÷ 100 = 252.5 for the candidate. Both are
  // exact halves, so they tell rounding to even apart from cutting, which would give 151, and from
  // rounding halves up, which would give 253.
  const Stats base{101, 0, 0, 10, 50};
  const Stats current{50, 20, 10, 0, 0};
  const Stats candidate{150, 20, 4, 0, 5};
  visor.SetupComparison(base, current, candidate);
  const auto texts = Texts(visor);
  const auto comparisons = Comparisons(visor);
  // 151.5 and 252.5 go to their even neighbours.
  const std::array<const char*, 5> now{"152", "20%", "10%", "10%", "50%"};
  const std::array<const char*, 5> then{"252", "20%", "4%", "10%", "55%"};
  // Attack stays at 20 and critical chance at 10 + 0, so those two containers stay hidden.
  // Critical damage goes from 50 to 50 + 5 and is shown.
  const std::array<bool, 5> shown{true, false, true, false, true};
  const std::array<TolkColorId, 5> colours{TolkColorId::GREEN, TolkColorId::WHITE, TolkColorId::RED, TolkColorId::WHITE,
                                           TolkColorId::GREEN};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE("stat " + std::to_string(i));
    EXPECT_EQ(texts[i]->Text(), now[i]);
    // In a comparison the current values are white throughout; only the candidate's label carries
    // the colour of the change.
    EXPECT_EQ(engine::ColorHex(texts[i]->GetColor()), Hex(TolkColorId::WHITE));
    // The label's parent is the comparison container, and that is what gets switched on or off.
    EXPECT_EQ(comparisons[i]->GetObject().Parent()->ActiveSelf(), shown[i]);
    // The candidate's text is expected on hidden rows too, such as "20%" for the unchanged attack.
    EXPECT_EQ(comparisons[i]->Text(), then[i]);
    EXPECT_EQ(engine::ColorHex(comparisons[i]->GetColor()), Hex(colours[i]));
  }
}

}  // namespace
}  // namespace menus
