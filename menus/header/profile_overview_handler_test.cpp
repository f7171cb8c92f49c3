// The profile overview's count of avatars the account may still claim: an
// avatar limited to accounts registered by a date counts for an account
// created on or before that day, and not once it is unlocked.
#include "menus/header/profile_overview_handler.h"

#include <string>

#include <gtest/gtest.h>

#include "content/defs/avatar_def.h"
#include "content/lookup/game_data_lookup.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"

namespace menus {
namespace {

class AvatarsToClaim : public menus_testing::MenusShellFixture {
 protected:
  // The sample content's one avatar with a registration limit.
  static const AvatarDef& Limited() {
    for (const AvatarDef* avatar : GameUtils::GameData().GetAllAvatars()) {
      if (avatar->m_RequiresUnlock && avatar->m_RequiresRegistrationDate() != 0) return *avatar;
    }
    throw std::runtime_error("no avatar with a registration limit in the sample content");
  }
};

TEST_F(AvatarsToClaim, CountOnlyForAccountsCreatedByTheLimitAndNotYetUnlocked) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_NO_FATAL_FAILURE(LoadPlayer(Completed()));
  Model::PlayerData& player = *GameUtils::GetPlayerData();
  const AvatarDef& avatar = Limited();
  const std::int64_t limit = avatar.m_RequiresRegistrationDate();
  struct Case {
    const char* name;
    std::int64_t created;
    bool unlocked;
    int counted;
  };
  const Case cases[] = {
      {"created a day before", limit - 86400000, false, 1},
      {"created at the limit", limit, false, 1},
      {"created a millisecond after", limit + 1, false, 0},
      {"already unlocked", limit - 86400000, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.m_CreationTime = c.created;
    player.m_UnlockedAvatars = std::vector<std::string>{};
    if (c.unlocked) player.m_UnlockedAvatars->push_back(avatar.m_Id);
    EXPECT_EQ(ProfileOverviewHandler::CountAvatarsToClaim(player), c.counted);
  }
}

}  // namespace
}  // namespace menus
