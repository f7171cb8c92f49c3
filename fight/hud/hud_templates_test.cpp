// Every chest of the shipped content has an object to fly when a dying
// character drops it: without one the drop logs an unknown address and
// nothing reaches the kill counter.
#include "fight/hud/hud_templates.h"

#include <gtest/gtest.h>

#include "content/defs/chest_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "fight/hud/drop_soul_controller.h"
#include "fight/testing/sample_content.h"

namespace fight {

namespace {

class HudTemplates : public fight_testing::SampleContent {};

TEST_F(HudTemplates, EveryChestOfTheContentDropsAsAFlyingSoul) {
  fight::RegisterHudTemplates(h.GetEngine());
  const auto chests = GameUtils::GameData().GetAllChests();
  ASSERT_FALSE(chests.empty());
  for (const ChestDef* chest : chests) {
    engine::Object* drop = h->GetTemplates().Get(chest->m_PrefabReference);
    ASSERT_NE(drop, nullptr) << chest->m_Id << " " << chest->m_PrefabReference;
    EXPECT_NE(drop->GetInChildren<DropSoulController>(true), nullptr) << chest->m_Id;
  }
}

}  // namespace

}  // namespace fight
