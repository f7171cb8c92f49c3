// The community code: which codes are refused before any request, and the
// join over HTTP with its answers: an avatar unlocked, none, or the
// backend's refusal; input is unblocked after each. The join's tests stand
// on the popup fixture: no start-up, log-in or menus.
#include "menus/community/community_button_handle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "account/screens/account_popups.h"
#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "engine/assets/assets.h"
#include "engine/core/harness.h"
#include "menus/testing/popup_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popups_manager.h"

namespace menus {
namespace {

using local_backend::ScriptedReply;

TEST(CommunityCode, RefusedCodesNameTheirReason) {
  engine::Harness h;
  // The texts of the sample content, wherever the test runs from.
  h->Facility<engine::Assets>().SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  struct Case {
    std::string code;
    const char* reason;
  };
  const Case cases[] = {
      {"", "INFO/TID_INVALID_CODE"},
      {"abcdefghijk", "INFO/TID_CODE_TOO_LONG"},
      {"ab-12", "INFO/TID_CODE_NOT_MATCHING"},
      {"ab 12", "INFO/TID_CODE_NOT_MATCHING"},
      {"ab\xC3\xA9"
       "12",
       "INFO/TID_CODE_NOT_MATCHING"},  // a letter outside ASCII
      {"ABC12", nullptr},
      {"abcdefghij", nullptr},
  };
  for (const Case& c : cases) {
    // The engine's tables give each reason its own text.
    const std::string expected = c.reason != nullptr ? GameUtils::GetTranslation(c.reason) : "";
    if (c.reason != nullptr) {
      ASSERT_FALSE(expected.empty()) << c.reason;
    }
    EXPECT_EQ(CommunityButtonHandle::ValidateCode(c.code), expected) << c.code;
  }
}

// The join on its own: the code's popup and the answer's message box over
// the local backend, with no menus around them.
class CommunityJoin : public menus_testing::PopupFixture {
 protected:
  void SetUp() override {
    AddPopup(ui::PopupKind::INPUT_ASKER, account::BuildInputAskerLayout);
    AddPopup(ui::PopupKind::CONFIRMATION,
             [](engine::Object& root) { ui::BuildConfirmationLayout(root, ui::PopupKind::CONFIRMATION); },
             {.priority = true});
    ASSERT_NO_FATAL_FAILURE(PopupFixture::SetUp());
    CommunityButtonServices services;
    services.m_Popups = &Popups();
    button = &harness_->CreateObject("CommunityButton").Add<CommunityButtonHandle>(services);
  }
  // Joins with `code` and waits for the answer's popup.
  std::string Join(const std::string& code) {
    driver_.Mark();
    button->OnCodeConfirmed({code});
    EXPECT_TRUE(Until([&] { return !driver_.PopupsShown().empty(); }));
    const std::vector<std::string> shown = driver_.PopupsShown();
    return shown.empty() ? "" : shown.front();
  }
  // As the input manager holds it: the last block or unblock asked for.
  bool InputBlocked() const {
    const std::vector<bool>& blocks = pf_.slots.input.blocks;
    return !blocks.empty() && blocks.back();
  }
  std::vector<std::string> Avatars() {
    const Model::PlayerData& player = engine::testing::The(GameUtils::GetPlayerData());
    return player.m_UnlockedAvatars.value_or(std::vector<std::string>{});
  }

  CommunityButtonHandle* button = nullptr;
};

TEST_F(CommunityJoin, TheButtonAsksForTheCode) {
  button->OnClick();
  harness_.Step();
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::INPUT_ASKER));
}

TEST_F(CommunityJoin, EachAnswerShowsItsPopupAndLiftsTheInputBlock) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    std::string shows;
    bool unlocks;
  };
  const Case cases[] = {
      {"an avatar", ScriptedReply::Success({{"avatarId", "avatar_0003"}}),
       GameUtils::GetTranslation("SETTINGS/TID_COMMUNITY_JOINED"), true},
      {"no avatar", ScriptedReply::Success({{"avatarId", ""}}),
       GameUtils::GetTranslation("SETTINGS/TID_COMMUNITY_JOINED"), false},
      {"an unknown code", ScriptedReply::Code(BackendResponseCode::COMMUNITY_NOT_FOUND),
       GameUtils::GetErrorText(BackendResponseCode::COMMUNITY_NOT_FOUND), false},
      {"no answer", ScriptedReply::HttpStatus(500), GameUtils::GetErrorText(BackendResponseCode::INTERNAL_ERROR),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Popups().CloseAllPopups();
    backend_.ClearRequests();
    backend_.Once("POST", "communities/abc12/players", c.reply);
    const std::vector<std::string> before = Avatars();
    const std::string popup = Join("ABC12");
    EXPECT_NE(popup.find("text=" + c.shows), std::string::npos) << popup;
    const auto requests = backend_.RequestsTo("communities/abc12/players");
    ASSERT_EQ(requests.size(), 1u) << "sent in lower case";
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_EQ(Avatars().size(), before.size() + (c.unlocks ? 1u : 0u));
    EXPECT_FALSE(InputBlocked());
  }
}

}  // namespace
}  // namespace menus
