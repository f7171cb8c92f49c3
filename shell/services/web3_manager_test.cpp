// The token price holder before any price: no conversion and no value.
#include "shell/services/web3_manager.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace shell {
namespace {

TEST(Web3Manager, HoldsNoPriceBeforeTheFirstOne) {
  engine::Harness harness;
  auto& manager = harness->CreateObject("web3").Add<Web3Manager>();
  EXPECT_EQ(manager.m_TolkToUSDConversion, 0.0);
  EXPECT_FALSE(manager.m_TolkOracle.HasValue());
  engine::TaskHandle setup = engine::StartTask(manager, manager.Setup());
  ASSERT_TRUE(harness.StepUntil([&] { return setup.IsDone(); }, 3));
  EXPECT_TRUE(manager.m_IsLoaded);
  EXPECT_EQ(manager.m_TolkToUSDConversion, 0.0);
}

}  // namespace
}  // namespace shell
