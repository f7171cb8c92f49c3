// The reactions that read definitions, over a small catalogue.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "model/player/player_data.h"
#include "net/notifications/notification_reactions.h"
#include "net/session/backend_manager.h"
#include "net/testing/session_stand_ins.h"

namespace {

using Model::NotificationType;
using Notification = net::NotificationReactions::Notification;

// The timestamp is fixed because these tests process single notifications, where order plays no
// part.
Notification Make(NotificationType type, std::string payload) {
  Notification notification;
  notification.m_Timestamp = 1;
  notification.m_Type = type;
  notification.m_Payload = std::move(payload);
  return notification;
}

// Loads a small catalogue of definitions before each test, since the hero and mint reactions look
// up variants and skills in it. The account starts empty, and the hero details screen counts as
// open unless a test closes it.
class NotificationMintTest : public net_testing::SessionTest {
 protected:
  void SetUp() override {
    auto& assets = harness_->Facility<engine::Assets>();
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "model/testdata/account");
    // The readers are registered before Setup starts, because loading the definitions needs them.
    RegisterContentReaders(assets);
    engine::Object& managers = harness_->CreateObject("PersistentManagers");
    AddressableManager& definitions = managers.Add<AddressableManager>();
    engine::StartTask(definitions, definitions.Setup());
    // Loading runs as an engine task, so the harness is stepped until it is done, with a limit of
    // 400. If it does not finish, the assertion leaves SetUp and GoogleTest skips the test body.
    ASSERT_TRUE(harness_.StepUntil([&] { return definitions.m_IsLoaded; }, 400));
    backend_ = &managers.Add<net::BackendManager>();
    player_ = backend_->SetPlayerData(std::make_shared<Model::PlayerData>(), false);
    net::SessionSlotsOf(harness_.GetEngine()).notificationScreens.Fill(screens_);
    screens_.heroDetailsOpen = true;
  }
  // The slot refers to a member of the fixture, so it is emptied before the fixture is destroyed.
  void TearDown() override { net::SessionSlotsOf(harness_.GetEngine()).notificationScreens.Clear(); }

  // Owns the variant through `instanceId` and selects it.
  void Own(const std::string& heroId, const std::string& variantId, const std::string& instanceId) {
    Raid::SkinInstanceData hero(variantId, 1);
    hero.m_Id = instanceId;
    player_->m_Heroes.push_back(hero);
    // The hero's entry is added only the first time. A second variant of the same hero adds
    // another instance and takes over the selection, so the last call decides what is selected.
    if (player_->m_HeroData.Find(heroId) == nullptr) player_->m_HeroData.Add(heroId, Model::HeroData());
    player_->m_HeroData.At(heroId).m_Selected = Model::HeroId::FromSkinInstance(hero);
  }

  net::BackendManager* backend_ = nullptr;
  std::shared_ptr<Model::PlayerData> player_;
  net_testing::RecordingNotificationScreens screens_;
};

TEST_F(NotificationMintTest, RemovingTheSelectedHeroSelectsTheDefaultVariant) {
  Own("hero_0301", "hero_0301_variant_00", "hero_0301_variant_00");  // a base instance bears its variant's id
  // Two instances are owned now and skin-1 is the selected one, so removing it must also move the
  // selection.
  Own("hero_0301", "hero_0301_variant_01", "skin-1");
  net::NotificationReactions::ProcessNotification(
      Make(NotificationType::HERO_REMOVE, R"({"m_DefId":"hero_0301_variant_01","m_Id":"skin-1","m_Level":1})"));
  EXPECT_EQ(player_->m_Heroes.size(), 1u);
  // One instance is left, and the selection has moved back to variant_00 instead of being empty or
  // still naming the removed skin.
  const auto& selected = player_->m_HeroData.At("hero_0301").m_Selected;
  ASSERT_TRUE(selected.has_value());
  EXPECT_EQ(selected->m_DefId, "hero_0301_variant_00");
}

TEST_F(NotificationMintTest, AMintedHeroShownInTheDetailsPlaysTheMint) {
  Own("hero_0302", "hero_0302_variant_00", "h-9");
  // The hero being minted is both the one shown and the selected skin, which is what makes the
  // animation and the reselection appear among the calls.
  screens_.shownHero = "h-9";
  screens_.selectedSkin = "h-9";
  // The two raw strings join into one JSON document: the old asset with no collectible, and the
  // minted one with a collectible object under the same instance id.
  const std::string payload =
      R"({"m_OldAsset":{"m_DefId":"hero_0302_variant_00","m_Id":"h-9","m_Collectible":false},)"
      R"("m_Collectible":{"m_DefId":"hero_0302_variant_00","m_Id":"h-9","m_Collectible":{"m_Id":"nft-1"},"m_Level":1}})";
  net::NotificationReactions::ProcessNotification(Make(NotificationType::HERO_MINT, payload));
  // The minted hero replaces the plain one, so the count stays at 1 and h-9 is now a collectible.
  ASSERT_EQ(player_->m_Heroes.size(), 1u);
  EXPECT_TRUE(player_->m_Heroes[0].IsCollectible());
  // The order matters here: the animation starts first, the skin slots are set up before the
  // reload, and h-9 is selected again before the notice is queued.
  EXPECT_EQ(screens_.calls,
            (std::vector<std::string>{"PlayHeroMintAnimation", "SetupSkinSlots", "ReloadOnMint h-9",
                                      "SetSelectedSkin h-9", "EnqueueNotification 15", "ShowNotification"}));
}

TEST_F(NotificationMintTest, AMintedSkillShownAsAPlainCardPlaysTheMintInsteadOfANotice) {
  // The skill is held as a plain one, with a base and no collectibles, so the mint has something
  // to convert.
  player_->m_SkillData.Add("skill_0301",
                           Model::SkillData(std::make_shared<Raid::SkillInstanceData>(1, 0, "skill_0301")));
  const std::string payload = R"({"m_DefId":"skill_0301","m_Collectible":{"m_Id":"nft-s1"},"m_Level":1})";
  // SetUp leaves the hero details open; closing them leaves the plain skill card as the one shown
  // here.
  screens_.heroDetailsOpen = false;
  screens_.shownPlainSkill = "skill_0301";
  net::NotificationReactions::ProcessNotification(Make(NotificationType::SKILL_MINT, payload));
  const Model::SkillData& skill = player_->m_SkillData.At("skill_0301");
  // The mint moves the skill from the base to the collectibles, so the base is gone and nft-s1 is
  // listed.
  EXPECT_EQ(skill.m_Base, nullptr);
  EXPECT_NE(skill.m_Collectibles.Find("nft-s1"), nullptr);
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"PlaySkillMintAnimation skill_0301", "ShowNotification"}));

  screens_.calls.clear();
  // With no skill card shown, the same payload plays no animation and queues the notice instead,
  // so the player is told in one way or the other.
  screens_.shownPlainSkill.reset();
  net::NotificationReactions::ProcessNotification(Make(NotificationType::SKILL_MINT, payload));
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"EnqueueNotification 16", "ShowNotification"}));
}

TEST_F(NotificationMintTest, ADefinitionTheCatalogueLacksIsSkipped) {
  // Drops what was logged while the catalogue loaded, so the first error below comes from the
  // reaction.
  harness_.GetJournal().Clear();
  net::NotificationReactions::ProcessNotification(
      Make(NotificationType::SKILL_MINT, R"({"m_DefId":"skill_9999","m_Collectible":{"m_Id":"x"}})"));
  // The unknown skill gives neither an animation nor a notice, but the show task still starts.
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"ShowNotification"}));
  const auto errors = harness_.GetJournal().AtLeast(engine::Level::Error);
  // This must stop the test when it fails, because front() on an empty list is undefined.
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().text.find("skipped"), std::string::npos) << errors.front().text;
}

}  // namespace
