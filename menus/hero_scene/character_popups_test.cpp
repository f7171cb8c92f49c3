// The hero screens' show operations and the details' reactions to the
// player's notifications, on the loaded menus: the details popup shown as
// the menus show it, the header term of a name with " & ", and a minted
// hero written to the cloud while the details show it or not.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/session_defaults.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"
#include "engine/testing/the.h"
#include "menus/frame/character_details_popup.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/hero_scene/character_popups.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/root/persistent_managers.h"

namespace menus {
namespace {

using C = CharacterDetailsControls;
using engine::testing::The;

class CharacterPopups : public menus_testing::HeroDetailsFixture {
 protected:
  // A HERO_MINT notification for the gilded copy of hero_0001 written to
  // the player's notification document, as the backend writes it.
  void WriteGildedMinted() {
    const std::string payload =
        R"({"m_OldAsset":{"m_DefId":"hero_0001_variant_02","m_Id":"b-plain","m_Collectible":false},)"
        R"("m_Collectible":{"m_DefId":"hero_0001_variant_02","m_Id":"b-plain","m_Level":2,)"
        R"("m_Collectible":{"m_Id":"nft-b","m_Number":31}}})";
    nlohmann::json document =
        local_backend::DefaultNotificationDocument(harness_.GetEngine().GetDevice().deviceId, kBuild());
    document["m_Notifications"] = {{{"m_Timestamp", ++stamp_}, {"m_Type", 15}, {"m_Payload", payload}}};
    ASSERT_TRUE(cloud_.documents.Set(local_backend::NotificationPath(BackendTarget::PROD, kGuest), document).Ok());
  }
  static std::string kBuild() { return shell::PersistentManagers::BUILD; }
  // The fixture's player with a plain copy of hero_0001's gilded skin.
  static nlohmann::json WithPlainGilded() {
    nlohmann::json player = WithHeroes();
    player["m_Heroes"] = {Copy("b-classic", "hero_0001_variant_01", 3), Copy("b-plain", "hero_0001_variant_02", 2),
                          Copy("s-classic", "hero_0002_variant_01", 2)};
    player["m_HeroData"]["hero_0001"] = Selected("b-plain", "hero_0001_variant_02");
    return player;
  }
  static Raid::SkinInstanceData* PlainCopy() {
    Model::PlayerData* player = GameUtils::GetPlayerData();
    if (player == nullptr) return nullptr;
    for (Raid::SkinInstanceData& copy : player->m_Heroes) {
      if (copy.m_Id == "b-plain") return &copy;
    }
    return nullptr;
  }
  static bool Minted() {
    const Raid::SkinInstanceData* copy = PlainCopy();
    return copy != nullptr && copy->IsCollectible();
  }
  std::int64_t stamp_ = 1767225600000;
};

TEST_F(CharacterPopups, TheDetailsShowReturnsTheDetailsPopupAndReportsTheScreen) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  const HeroVariantDef& variant = The(Hero("hero_0002").m_DefaultVariant.Get());
  driver_.Mark();
  engine::Object* popup = ShowPopupCharacterDetails(&Popups(), variant);
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->Get<PopupCharacterDetailsHandler>(), nullptr);
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::CHARACTER_DETAILS));
  EXPECT_EQ(Count("ui.popups", "show CHARACTER_DETAILS"), 1u);
  EXPECT_EQ(Count("tracking", "hero_0002"), 1u) << "the screen event names the variant's hero";
  Popups().ClosePopup(ui::PopupKind::CHARACTER_DETAILS);
}

TEST_F(CharacterPopups, ANameWithAnAmpersandGivesTheHeaderTermWithAnUnderscore) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  HeroDef& hero = const_cast<HeroDef&>(Hero("hero_0002"));
  const std::string name = hero.Name;
  hero.Name = "Sorrek & Wrenna";
  Open("hero_0002");
  // No translation holds the composed term: the header shows it.
  EXPECT_EQ(driver_.Text(C::kTitle), "HERO/TID_SORREK_WRENNA_NAME");
  hero.Name = name;
}

TEST_F(CharacterPopups, AMintedHeroPlaysTheMintOnlyWhileTheDetailsShowIt) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithPlainGilded()));
  RecordSounds();
  struct Case {
    const char* name;
    bool detailsOpen;
    std::size_t animations;
  };
  for (const Case& c : {Case{"the details closed", false, 0u}, Case{"the details on the copy", true, 1u}}) {
    SCOPED_TRACE(c.name);
    if (c.detailsOpen) {
      PopupCharacterDetailsHandler& details = Open("hero_0001");
      ASSERT_EQ(details.m_CurrentHero.value_or(Model::HeroId()).m_Id, "b-plain");
    }
    const SECTIONS before = Shell().m_CurrentSection;
    driver_.Mark();
    ASSERT_NO_FATAL_FAILURE(WriteGildedMinted());
    ASSERT_TRUE(Until([&] { return Minted(); }));
    harness_.Step(3);
    EXPECT_EQ(Count("menus", "hero mint animation"), c.animations);
    EXPECT_EQ(Count("audio", "PlaySound HERO_MINT_ANIM"), c.animations);
    EXPECT_EQ(The(Shell().m_MintHeroParticleSystem.Get()).IsPlaying(), c.detailsOpen);
    EXPECT_EQ(Shell().m_CurrentSection, before);
    if (!c.detailsOpen) {
      EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::CHARACTER_DETAILS));
      // The next case mints the plain copy again.
      The(PlainCopy()).m_Collectible.reset();
      continue;
    }
    // The details follow the collectible: its number and no mint button.
    const PopupCharacterDetailsHandler& details = Details();
    EXPECT_TRUE(details.m_CurrentHero.value_or(Model::HeroId()).m_Collectible);
    EXPECT_EQ(driver_.Text(C::kCollectibleText), "#31");
    EXPECT_FALSE(driver_.Shown(C::kMint));
  }
}

}  // namespace
}  // namespace menus
