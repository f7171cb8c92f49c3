// The session's outside services come from the stand-ins, one each.
#include "net/session/platform_services.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "platform/fake_services.h"

namespace net {
namespace {

TEST(PlatformServicesTest, UseTakesEveryStandIn) {
  engine::Harness h;
  platform::FakeCloud cloud;
  platform::FakeServices fakes(h.GetEngine(), cloud);
  PlatformServices& services = ServicesOf(h.GetEngine());
  // Read before Use to show that the set starts out null, so a match below is the work of Use.
  EXPECT_EQ(services.clipboard, nullptr);
  services.Use(fakes);
  const std::pair<const void*, const void*> pairs[] = {
      {services.cloud, &fakes.cloud},
      {services.analytics, &fakes.analytics},
      {services.engineAnalytics, &fakes.engineAnalytics},
      {services.attribution, &fakes.attribution},
      {services.push, &fakes.push},
      {services.permission, &fakes.permission},
      {services.crashes, &fakes.crashes},
      {services.browser, &fakes.browser},
      {services.customTabs, &fakes.customTabs},
      {services.clipboard, &fakes.clipboard},
      {services.notifications, &fakes.notifications},
  };
  // The row number is printed because the addresses alone would not tell which service failed.
  for (std::size_t i = 0; i < std::size(pairs); ++i) EXPECT_EQ(pairs[i].first, pairs[i].second) << i;
}

}  // namespace
}  // namespace net
