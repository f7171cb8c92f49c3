// The popup fixture's tear-down with a request still out: the engine's
// objects go first, while what they reach lives (the sanitizer build checks
// the rest of the tear-down reaches nothing that is gone).
#include "menus/testing/popup_fixture.h"

#include <gtest/gtest.h>

#include <vector>

#include "backend/scripted_reply.h"
#include "menus/community/community_button_handle.h"

namespace menus_testing {
namespace {

class PopupFixtureTearDown : public PopupFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PopupFixture::SetUp());
    menus::CommunityButtonServices services;
    services.m_Popups = &Popups();
    button_ = &harness_->CreateObject("CommunityButton").Add<menus::CommunityButtonHandle>(services);
  }
  const std::vector<bool>& Blocks() const { return pf_.slots.input.blocks; }

  menus::CommunityButtonHandle* button_ = nullptr;
};

// The join's task blocks input while its request is out, and the test
// ends so. The tear-down drops the task with its object, whose block is
// lifted through the recording stand-in, then the HTTP client cancels the
// request and the backend lets its delayed answer go: under the sanitizers
// any of it reaching what is gone already fails the test.
TEST_F(PopupFixtureTearDown, ATestEndingWithARequestOutTearsDownCleanly) {
  backend_.Once("POST", "communities/abc12/players",
                local_backend::ScriptedReply::Success({{"avatarId", ""}}).After(60'000));
  button_->OnCodeConfirmed({"abc12"});
  ASSERT_TRUE(Until([&] { return backend_.Delayed() == 1; }));
  EXPECT_EQ(http_.InFlight(), 1u);
  EXPECT_EQ(Blocks(), std::vector<bool>{true});
}

}  // namespace
}  // namespace menus_testing
