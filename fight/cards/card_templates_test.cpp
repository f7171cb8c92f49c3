// Every card template as its registration builds it: each service its cards
// use is handed in, so that no copy of it goes without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/power_card_layouts.h"
#include "ui/testing/layout_check.h"

namespace fight {

namespace {

// The services of the built tree that are not handed in (its handles are
// the screens' tables' concern).
std::vector<std::string> MissingServices(const engine::Object& built) {
  std::vector<std::string> faults = ui_testing::UnboundHandles(built);
  std::erase_if(faults, [](const std::string& fault) { return fault.find(" is not handed in") == std::string::npos; });
  return faults;
}

TEST(CardTemplates, EveryTemplateIsHandedItsServices) {
  using C = CardTemplates;
  using P = PowerCardTemplates;
  const char* addresses[] = {
      C::kHandCard,         C::kTimelineCard,
      C::kMulliganCard,     C::kCombatLogCard,
      C::kMenuCard,         C::kSummaryCard,
      C::kExportCard,       C::kSkillSlotCard,
      C::kRewardCard,       C::kLargeCard,
      C::kLargeCardMobile,  C::kEffectCard,
      C::kSpellProgression, C::kNextLevelDescription,
      C::kUpgradeInfo,      C::kTrackingSlot,
      C::kVanityOrbsReward, P::kPowerCard,
      P::kItemCard,         P::kPowerCard3D,
      P::kHeroPortrait,
  };
  engine::Harness h;
  RegisterCardTemplates(h.GetEngine());
  for (const char* address : addresses) {
    const engine::Object* built = h->GetTemplates().Get(address);
    ASSERT_NE(built, nullptr) << address;
    EXPECT_EQ(MissingServices(*built), std::vector<std::string>{}) << address;
  }
}

}  // namespace

}  // namespace fight
