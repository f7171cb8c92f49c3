// The skill details popup over the local backend: which container and
// parts a card opens on, the ultimate's speed, the upgrade panel's bar and
// prices, and the level-up, craft and mint actions with what their answers
// leave in the player data.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/spell_next_level_description_handler.h"
#include "menus/details/popup_skill_details_handler.h"
#include "menus/details/skill_details_layout.h"
#include "menus/details/skill_info_containers_handler.h"
#include "menus/details/upgrade_skill_handler.h"
#include "menus/testing/fake_hero_shell.h"
#include "menus/testing/hero_details_fixture.h"
#include "menus/testing/notification_writer.h"
#include "menus/testing/popup_dump.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/achievements/achievements_manager.h"
#include "shell/root/persistent_managers.h"
#include "sim/combat/skill.h"
#include "ui/testing/golden_file.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {
namespace {

using engine::testing::The;
using local_backend::ScriptedReply;
using C = SkillDetailsControls;
using Container = SkillInfoContainerType;

// A common skill of hero_0001: raising it from level L costs L copies and
// 50 × L soft currency.
constexpr const char* kSkill = "skill_0001";
// Routes are given to the scripted backend without the leading "/api/", which the http log line
// does carry.
constexpr const char* kLevelUpRoute = "inventory/skills/skill_0001/levelup";

// One fixture object serves a whole test, so the rows of a case table share the player data, the
// backend's request record and the popup manager. That is why each row calls Hold afresh and the
// looping tests end a row by closing the popup and stepping twice.
class SkillDetails : public menus_testing::HeroDetailsFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
    // The tests that count "audio" lines depend on this recording having started.
    RecordSounds();
    // The achievements start after a log-in, which the fixture skips.
    shell::AchievementsManager& achievements =
        The(The(shell::PersistentManagers::Instance()).m_AchievementsManager.Get());
    // Setup runs as a task over several frames, so it is started only when nothing has loaded the
    // achievements yet, and the test body waits until they are ready. The counts of "achievements"
    // lines depend on that.
    if (!achievements.m_IsLoaded) engine::StartTask(achievements, achievements.Setup());
    ASSERT_TRUE(Until([&] { return achievements.m_IsLoaded; }));
  }

  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }

  // The player holds `copies` spare copies of `skill` and, unless `level`
  // is 0, its base card at that level.
  void Hold(const std::string& skill, int level, int copies, int soft = 0) {
    // A fresh SkillData replaces the whole entry, so copies, a base card or collectibles left by
    // an earlier row are dropped. Soft currency is overwritten too, and becomes 0 when the caller
    // gives none.
    Model::SkillData held;
    if (level > 0) held.m_Base = std::make_shared<Raid::SkillInstanceData>(level, 0, skill);
    held.m_Copies = copies;
    Player().m_SkillData[skill] = held;
    Player().m_SoftCurrency = soft;
  }
  // Builds an instance apart from the player data. Nothing ties it to what Hold stored, so a test
  // has to give both the same level when it passes this as the owned card.
  SkillInstance Card(const std::string& skill, int level) {
    return SkillInstance(Raid::SkillInstanceData(level, 0, skill), std::nullopt);
  }
  // Opened as the hero details and the skill book open it.
  PopupSkillDetailsHandler& Open(const SkillInstance* owned, const std::string& skill = kSkill, int level = 1,
                                 bool cardOnly = false) {
    // An owned card takes precedence: `skill` and `level` are then ignored and the card's own
    // values are shown. They count only for an unowned skill, where the popup still needs a sim
    // skill to display but gets a null owned card.
    const SkillInstance shown = owned != nullptr ? *owned : Card(skill, level);
    const Raid::SkillPtr sim = shown.ToSimSkill();
    const Raid::CharacterStats caster = Hero("hero_0001").GetStatsAtLevel(shown.m_Level);
    Popups().Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *sim, caster, zero_, owned, false, false,
                                         cardOnly);
    harness_.Step(2);
    return Popup();
  }
  // Looks the popup up on every call, so it finds the right one after a close and reopen. A popup
  // that is not there is reported by name instead of being dereferenced as null.
  PopupSkillDetailsHandler& Popup() {
    engine::Object* popup = Popups().GetPopupByType(ui::PopupKind::SKILL_DETAILS);
    return The(popup != nullptr ? popup->Get<PopupSkillDetailsHandler>() : nullptr, "the skill details");
  }
  SkillInfoContainersHandler& Tabs() { return The(Popup().m_SkillInfoContainersHandler.Get()); }
  UpgradeSkillHandler& Panel() { return The(Popup().m_UpgradeSkillHandler.Get()); }
  // Read from the popup and not from the test's local card, so after a level-up, a craft or a mint
  // it gives the card the popup has moved on to.
  const SkillInstance& Owned() { return The(Popup().GetSkillToUpgrade(), "the shown card"); }
  // Holds one entry per request sent to the common skill's route, so its size also tells how many
  // requests went out. A body that is not JSON throws and fails the test.
  std::vector<nlohmann::json> LevelUpBodies() const {
    std::vector<nlohmann::json> bodies;
    for (const auto& request : backend_.RequestsTo(kLevelUpRoute))
      bodies.push_back(nlohmann::json::parse(request.body));
    return bodies;
  }
  // Taps the upgrade button and waits for the answer's animation to show.
  void TapUpgrade(const char* target = C::kUpgradeButton) { ASSERT_TRUE(driver_.Tap(target)); }
  // The first wait also covers the request's answer, since the animation starts after it; a skip
  // tap sent earlier would have nothing to skip. A failed ASSERT here leaves only this helper, and
  // the calling test goes on to its own checks.
  void FinishAnimation() {
    ASSERT_TRUE(Until([&] { return Popup().IsPlayingAnim(); }));
    ASSERT_TRUE(driver_.Tap(C::kSkipAnim));
    ASSERT_TRUE(Until([&] { return !Popup().IsPlayingAnim(); }));
  }

  // A notification of `type` with `payload` written to the player's
  // notification document, as the backend writes it.
  void WriteNotification(int type, const nlohmann::json& payload) {
    ASSERT_TRUE(menus_testing::WriteNotification(cloud_, harness_.GetEngine(), kGuest, ++stamp_, type, payload));
  }
  // The level is fixed at 2, matching the card held in the tests that use this. The id is what
  // tells one collectible of a skill from another.
  static nlohmann::json Collectible(const char* skill, const char* id) {
    return {{"m_DefId", skill}, {"m_Level", 2}, {"m_Collectible", {{"m_Id", id}, {"m_Number", 5}}}};
  }

  const Raid::CharacterStats zero_{};
  // Incremented before each use, so successive notifications in a test carry rising, distinct
  // stamps.
  std::int64_t stamp_ = 1767225600000;
};

// The container follows from three things: whether a base card is owned, how many copies are held,
// and the level without its extra levels. Each row changes these and checks the next-level part
// and the max preview beside the container.
TEST_F(SkillDetails, TheCardOpensOnTheContainerItsStateCallsFor) {
  struct Case {
    const char* name;
    int owned;       // the owned card's level; 0: no owned card
    int shownLevel;  // the shown skill's level, extra levels included
    int extraLevels;
    int copies;
    Container container;
    bool nextLevel;
    bool previewMax;
  };
  // With 2 extra levels a shown 10 is really 10 - 2 = 8, so it can still be upgraded and previews
  // the maximum like a plain 8. At 9 the next level is already 10, so there is no separate
  // preview. The craft row expects the next-level part to be active although another container is
  // on screen.
  const Case cases[] = {
      {"an owned card at 10", 10, 10, 0, 0, Container::MAX, false, false},
      {"an owned card at 9", 9, 9, 0, 0, Container::UPGRADE, true, false},
      {"an owned card at 8", 8, 8, 0, 0, Container::UPGRADE, true, true},
      {"10 with 2 extra levels", 8, 10, 2, 0, Container::UPGRADE, true, true},
      {"no owned card, copies held", 0, 1, 0, 3, Container::CRAFT, true, true},
      {"no owned card, no copies", 0, 1, 0, 0, Container::UPGRADE, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(kSkill, c.owned, c.copies);
    // A skill that is not owned still needs a card to make the sim skill from, so level 1 stands
    // in. The popup is handed null for the owned card in that case.
    const SkillInstance card = Card(kSkill, c.owned > 0 ? c.owned : 1);
    const Raid::SkillPtr sim = card.ToSimSkill();
    // The level is changed on the sim skill after the conversion, so it can differ from the owned
    // card's, as in the row with 8 owned and 10 shown. Open cannot produce that, hence the direct
    // Show below.
    sim->m_Level = c.shownLevel;
    sim->m_ExtraLevels = c.extraLevels;
    const Raid::CharacterStats caster = Hero("hero_0001").GetStatsAtLevel(1);
    Popups().Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *sim, caster, zero_,
                                         c.owned > 0 ? &card : nullptr, false, false, false);
    harness_.Step(2);
    EXPECT_EQ(Tabs().CurrentContainer(), c.container);
    // Set whether or not its container is the one shown.
    EXPECT_EQ(The(Popup().m_ContainerNextLevel.Get()).ActiveSelf(), c.nextLevel);
    EXPECT_EQ(driver_.Shown(C::kPreviewMax), c.previewMax);
    driver_.Snapshot(std::string("skill_details_") + c.name);
    Popups().ClosePopup(ui::PopupKind::SKILL_DETAILS);
    harness_.Step(2);
  }
}

// Leaving for another tab and coming back restores the max container, but a card that opened on
// craft comes back to the upgrade container, even though its two copies are still uncrafted.
TEST_F(SkillDetails, TheUpgradeTabRemembersTheMaxContainerButNotTheCraftOne) {
  struct Case {
    const char* name;
    int owned;
    int copies;
    Container first;
    Container back;
  };
  const Case cases[] = {
      {"after the max container", 10, 0, Container::MAX, Container::MAX},
      {"after the craft container", 0, 2, Container::CRAFT, Container::UPGRADE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(kSkill, c.owned, c.copies);
    const SkillInstance card = Card(kSkill, c.owned > 0 ? c.owned : 1);
    Open(c.owned > 0 ? &card : nullptr);
    EXPECT_EQ(Tabs().CurrentContainer(), c.first);
    // The upgrade tab over its own container changes nothing.
    ASSERT_TRUE(driver_.Tap(C::kUpgradeTab));
    EXPECT_EQ(Tabs().CurrentContainer(), c.first);
    ASSERT_TRUE(driver_.Tap(C::kCosmeticsTab));
    EXPECT_EQ(Tabs().CurrentContainer(), Container::COSMETICS);
    EXPECT_TRUE(driver_.Shown(C::kCosmeticsContainer));
    ASSERT_TRUE(driver_.Tap(C::kUpgradeTab));
    EXPECT_EQ(Tabs().CurrentContainer(), c.back);
    Popups().ClosePopup(ui::PopupKind::SKILL_DETAILS);
    harness_.Step(2);
  }
}

TEST_F(SkillDetails, TheStatisticsAndMintTabsRefuseACardThatCannotUseThem) {
  Hold(kSkill, 4, 0);
  const SkillInstance card = Card(kSkill, 4);
  Open(&card);
  // Count and Lines look at what was logged since the last Mark, so marking just before the tap
  // keeps the opening's output out of the counts.
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kTrackingTab));
  // The refused tab leaves the container as it was and answers with a banner, here for a base card
  // with no collectible.
  EXPECT_EQ(Tabs().CurrentContainer(), Container::UPGRADE);
  EXPECT_EQ(Count("ui.banner", "show " + GameUtils::GetTranslation("WEB3/TID_MINT_TO_ACCESS")), 1u);
  EXPECT_EQ(Count("ui.banner", "duration=2"), 1u);
  // A base card can be minted: its tab opens the mint container.
  ASSERT_TRUE(driver_.Tap(C::kMintTab));
  EXPECT_EQ(Tabs().CurrentContainer(), Container::MINT);
  EXPECT_EQ(driver_.Text(C::kMintText), GameUtils::GetTranslation("WEB3/TID_MINT"));
}

// The same holding is opened twice, so the parts that vanish the second time do so because of the
// cardOnly flag and not because of the player's data.
TEST_F(SkillDetails, ACardShownAloneHidesWhatBelongsToTheCollection) {
  Hold(kSkill, 0, 2);
  Open(nullptr, kSkill, 1, /*cardOnly=*/false);
  EXPECT_TRUE(driver_.Shown(C::kCopies));
  EXPECT_TRUE(driver_.Shown(C::kInfo));
  EXPECT_TRUE(driver_.Shown(C::kPreviewMax));
  Popups().ClosePopup(ui::PopupKind::SKILL_DETAILS);
  harness_.Step(2);
  Open(nullptr, kSkill, 1, /*cardOnly=*/true);
  for (const char* part : {C::kCopies, C::kBuy, C::kCardBackground, C::kInfo, C::kPreviewMax}) {
    EXPECT_FALSE(driver_.Shown(part)) << part;
  }
}

TEST_F(SkillDetails, AnUltimatesSpeedWordFollowsItsCostAndItsBarIsFullOutsideAFight) {
  struct Case {
    int cost;
    const char* word;
  };
  // The table pins two edges exactly: 1200 is still very fast and 1201 is not, 1800 is still slow
  // and 1801 is not. Between them it fixes single points, 1600 being average. A cost of 0 falls
  // into the fastest band.
  const Case cases[] = {{1200, "HERO/TID_VERY_FAST"}, {1201, "HERO/TID_FAST"},      {1600, "HERO/TID_AVERAGE"},
                        {1800, "HERO/TID_SLOW"},      {1801, "HERO/TID_VERY_SLOW"}, {0, "HERO/TID_VERY_FAST"}};
  Hold(kSkill, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    const Raid::SkillPtr sim = Card(kSkill, 1).ToSimSkill();
    // The common skill is made an ultimate on its sim copy alone, before the popup is shown. The
    // player's card and the skill's definition stay as they were.
    sim->m_IsUltimate = true;
    sim->m_UltimateCost = c.cost;
    const Raid::CharacterStats caster = Hero("hero_0001").GetStatsAtLevel(1);
    Popups().Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *sim, caster, zero_, nullptr, false, false,
                                         false);
    harness_.Step(2);
    EXPECT_EQ(driver_.Text(C::kUltimateSpeed), "Speed: " + GameUtils::GetTranslation(c.word));
    // Outside a fight: the full bar, no percentage (a cost of 0 too).
    EXPECT_EQ(The(Popup().m_SliderUltimate.Get()).FillAmount(), 1.0f);
    EXPECT_FALSE(driver_.Shown(C::kUltimateText));
    Popups().ClosePopup(ui::PopupKind::SKILL_DETAILS);
    harness_.Step(2);
  }
  // A skill that is no ultimate shows no ultimate panel.
  Open(nullptr);
  EXPECT_FALSE(driver_.Shown(C::kUltimate));
}

// ---- the upgrade panel ----

TEST_F(SkillDetails, TheCopiesBarReadsWhatTheNextLevelNeedsAndWhetherItCanBePaid) {
  struct Case {
    const char* name;
    int level;
    int copies;
    int soft;
    std::string text;
    engine::Color32 colour;
    bool glow;
    bool arrow;
    bool arrowMoves;
    bool greyed;
  };
  const engine::Color32 enough = UpgradeSkillHandler::kCopiesEnoughColour;
  const engine::Color32 shortOf = UpgradeSkillHandler::kCopiesShortColour;
  const Case cases[] = {
      {"copies and soft for the next level", 9, 9, 450, "9/9", enough, true, true, true, false},
      {"copies but too little soft", 9, 9, 449, "9/9", enough, false, true, false, true},
      {"too few copies", 9, 8, 5000, "8/9", shortOf, false, false, false, true},
      {"above the last step", 10, 1234, 0, "+1 234 " + GameUtils::GetTranslation("MISC/TID_COPIES"), shortOf, false,
       false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(kSkill, c.level, c.copies, c.soft);
    const SkillInstance card = Card(kSkill, c.level);
    Open(&card);
    UpgradeSkillHandler& panel = Panel();
    EXPECT_EQ(driver_.Text(C::kProgressText), c.text);
    EXPECT_TRUE(engine::Color32::From(The(panel.m_ImageProgressBar.Get()).GetColor()) == c.colour);
    EXPECT_EQ(The(panel.m_UpgradeableBarFX.Get()).ActiveSelf(), c.glow);
    engine::Image& arrow = The(panel.m_UpgradeArrow.Get());
    EXPECT_EQ(arrow.GetObject().ActiveSelf(), c.arrow);
    EXPECT_EQ(The(arrow.GetObject().Get<engine::Animator>()).Enabled(), c.arrowMoves);
    // At level 10 there is no next step and so no price to read; the button must be hidden
    // instead.
    if (c.level <= 9) {
      engine::Button& upgrade = The(The(Popup().m_NextLevelDescription.Get()).m_UpgradeButton.Get());
      // The greyed look is a flag on the button's visuals, kept apart from whether the button
      // takes presses. Making it truly non-interactable would silence the banner that explains a
      // refusal.
      EXPECT_EQ(The(upgrade.GetObject().Get<ui::ButtonVisuals>()).m_ForceNonInteractable, c.greyed);
      // Greyed or not, it stays pressable: a press says what is missing.
      EXPECT_TRUE(driver_.Interactable(C::kUpgradeButton));
      // The price depends on the level alone, not on what the player holds: level 9 reads 450 in
      // the rows that can pay and in those that cannot.
      EXPECT_EQ(driver_.Text(C::kUpgradeButton), std::to_string(50 * c.level) + " <sprite name=currency_soft>");
    } else {
      EXPECT_FALSE(driver_.Shown(C::kUpgradeButton));
    }
    Popups().ClosePopup(ui::PopupKind::SKILL_DETAILS);
    harness_.Step(2);
  }
}

TEST_F(SkillDetails, AMaxUpgradeGoesAsFarAsBothSumsOfCopiesAndSoftAllow) {
  struct Case {
    const char* name;
    int level;
    int copies;
    int soft;
    int reached;
    int copiesSpent;
    int softSpent;
  };
  // From 3: the steps cost 3, 4, 5 copies and 150, 200, 250 soft.
  const Case cases[] = {
      {"soft for three levels, copies for two", 3, 7 + 4, 600, 5, 7, 350},
      {"exactly the next level's copies", 3, 3, 5000, 4, 3, 150},
      {"nothing affordable", 3, 2, 5000, 3, 0, 0},
      {"at the top", 10, 100, 5000, 10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(kSkill, c.level, c.copies, c.soft);
    const SkillInstance card = Card(kSkill, c.level);
    Open(&card);
    // Steps are taken while both sums can pay. In the first row 11 copies and 600 soft cover 3 and
    // 150, then 4 and 200. The third step needs 5 copies with 4 left, so it stops at level 5
    // although the remaining 250 soft would have sufficed.
    const UpgradeSkillHandler::MaxUpgradeCost cost = Panel().GetCostToMaxUpgrade();
    // When no step can be paid, the result is the current level with zero costs, not an error
    // value.
    EXPECT_EQ(cost.m_Level, c.reached);
    EXPECT_EQ(cost.m_Copies, c.copiesSpent);
    EXPECT_EQ(cost.m_SoftCost, c.softSpent);
    // Two levels is the threshold: from 3, reaching 5 enables it, while reaching 4 does not, since
    // the ordinary button already does that.
    EXPECT_EQ(Panel().CanMaxUpgrade(), c.reached >= c.level + 2);
    // The max button is offered only where it gains more than one level.
    EXPECT_EQ(driver_.Shown(C::kMaxUpgradeButton), c.reached >= c.level + 2);
    Popups().ClosePopup(ui::PopupKind::SKILL_DETAILS);
    harness_.Step(2);
  }
}

// ---- the actions over the backend ----

TEST_F(SkillDetails, OneLevelUpSendsTheNextLevelAndSpendsExactlyThatLevelsPrice) {
  Hold(kSkill, 3, 10, 1000);
  // Taken before the upgrade because the fixture's starting experience is not 0 by contract; the
  // test checks the gain. It is 5 for each level left behind, so 15 from level 3.
  const int experience = Player().m_Experience;
  const SkillInstance card = Card(kSkill, 3);
  Open(&card);
  // The answer is queued before the tap, since the tap is what sends the request, and it serves a
  // single request.
  backend_.Once("POST", kLevelUpRoute, ScriptedReply::Success());
  driver_.Mark();
  TapUpgrade();
  FinishAnimation();
  const std::vector<nlohmann::json> bodies = LevelUpBodies();
  ASSERT_EQ(bodies.size(), 1u);
  // The body names the level to reach, not the number of levels gained. A base card has no token,
  // so that field is sent as null.
  EXPECT_EQ(bodies[0]["upgradeLevel"], 4);
  EXPECT_TRUE(bodies[0]["tokenId"].is_null());
  EXPECT_EQ(Player().m_SkillData.At(kSkill).m_Base->m_Level, 4);
  EXPECT_EQ(Player().m_SkillData.At(kSkill).m_Copies, 10 - 3);
  EXPECT_EQ(Player().m_SoftCurrency, 1000 - 150);
  EXPECT_EQ(Player().m_Experience, experience + 15);
  EXPECT_EQ(Count("audio", "UPGRADE_SKILL"), 1u);
  EXPECT_EQ(Count("achievements", "ProgressStat stat=UPGRADED_SKILLS amount=1"), 1u);
  EXPECT_EQ(Count("http", "POST /api/inventory/skills/skill_0001/levelup status=200 code=0"), 1u);
  // Filled again for the new level, the button usable again.
  EXPECT_EQ(Owned().m_Level, 4);
  // 10 - 3 = 7 copies are left, and the step from level 4 needs 4.
  EXPECT_EQ(driver_.Text(C::kProgressText), "7/4");
  EXPECT_TRUE(driver_.Interactable(C::kUpgradeButton));
}

// After an upgrade in the menus the popup redraws through the hero screens
// it was handed: the currencies once, and no hero details being open,
// nothing more.
TEST_F(SkillDetails, AnUpgradeRedrawsThroughTheHeroScreensItIsHanded) {
  Hold(kSkill, 3, 10, 1000);
  const SkillInstance card = Card(kSkill, 3);
  PopupSkillDetailsHandler& popup = Open(&card);
  menus_testing::FakeHeroShell heroes;
  // The popup's pointer is put back at the end because the fake is a local that is destroyed
  // before the fixture. The checks in between are EXPECTs, which do not leave the test when they
  // fail, so the restoring line is still reached.
  Slot<HeroShellLinks>* const registered = popup.m_Heroes;
  // Swapped in after the popup has opened, so calls made while opening are not recorded and the
  // list holds what the upgrade caused.
  popup.m_Heroes = heroes.Seat();
  backend_.Once("POST", kLevelUpRoute, ScriptedReply::Success());
  TapUpgrade();
  FinishAnimation();
  EXPECT_TRUE(Until([&] { return !heroes.calls.empty(); }));
  EXPECT_EQ(heroes.calls, std::vector<std::string>{"UpdateCurrencies"});
  popup.m_Heroes = registered;
}

TEST_F(SkillDetails, AMaxUpgradeSendsOneRequestAndAppliesEachLevelInOrder) {
  // From 7: 7 + 8 + 9 copies, 350 + 400 + 450 soft: three levels, to the top.
  Hold(kSkill, 7, 24, 1200);
  const int experience = Player().m_Experience;
  const SkillInstance card = Card(kSkill, 7);
  Open(&card);
  backend_.Once("POST", kLevelUpRoute, ScriptedReply::Success());
  driver_.Mark();
  TapUpgrade(C::kMaxUpgradeButton);
  FinishAnimation();
  const std::vector<nlohmann::json> bodies = LevelUpBodies();
  ASSERT_EQ(bodies.size(), 1u);
  // One request carries the final level, and the client then works through 8, 9 and 10 itself. The
  // experience below is the sum of the three steps, and the statistic advances once by 3.
  EXPECT_EQ(bodies[0]["upgradeLevel"], 10);
  EXPECT_EQ(Player().m_SkillData.At(kSkill).m_Base->m_Level, 10);
  EXPECT_EQ(Player().m_SkillData.At(kSkill).m_Copies, 0);
  EXPECT_EQ(Player().m_SoftCurrency, 0);
  EXPECT_EQ(Player().m_Experience, experience + 35 + 40 + 45);
  EXPECT_EQ(Count("achievements", "ProgressStat stat=UPGRADED_SKILLS amount=3"), 1u);
  EXPECT_EQ(Count("achievements", "EarnAchievement id=LEVEL_SKILL_10"), 1u);
  EXPECT_EQ(Count("achievements", "LEVEL_LEGENDARY_SKILL_10"), 0u) << "a common skill";
  // The open popup moves to the max container by itself once the card reaches 10.
  EXPECT_EQ(Tabs().CurrentContainer(), Container::MAX);
}

TEST_F(SkillDetails, ALegendarySkillAtTheTopEarnsBothAchievements) {
  constexpr const char* kLegendary = "skill_0020";
  Hold(kLegendary, 9, 18, 1350);
  const SkillInstance card = Card(kLegendary, 9);
  Open(&card, kLegendary);
  // Spelled out because kLevelUpRoute, and LevelUpBodies with it, covers the common skill's route.
  backend_.Once("POST", "inventory/skills/skill_0020/levelup", ScriptedReply::Success());
  driver_.Mark();
  TapUpgrade();
  FinishAnimation();
  EXPECT_EQ(Count("achievements", "EarnAchievement id=LEVEL_SKILL_10"), 1u);
  EXPECT_EQ(Count("achievements", "EarnAchievement id=LEVEL_LEGENDARY_SKILL_10"), 1u);
}

TEST_F(SkillDetails, ARefusedUpgradeSaysWhatIsMissingCopiesFirstAndSendsNothing) {
  struct Case {
    const char* name;
    int copies;
    int soft;
    const char* textId;
  };
  // Level 3 needs 3 copies and 150 soft. The first row lacks both, and the single banner must
  // speak of copies; the second has the copies and is 1 soft short.
  const Case cases[] = {
      {"too few copies and too little soft", 2, 0, "POPUPS/TID_MISSING_COPIES_UPGRADE"},
      {"copies but too little soft", 3, 149, "POPUPS/TID_MISSING_RS_UPGRADE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(kSkill, 3, c.copies, c.soft);
    const SkillInstance card = Card(kSkill, 3);
    Open(&card);
    driver_.Mark();
    TapUpgrade();
    // These frames give a wrongly sent request or a second banner time to appear before their
    // absence is checked.
    harness_.Step(3);
    EXPECT_TRUE(LevelUpBodies().empty());
    ASSERT_EQ(driver_.Lines("ui.banner").size(), 1u);
    EXPECT_EQ(Count("ui.banner", GameUtils::GetTranslation(c.textId)), 1u);
    EXPECT_EQ(Count("ui.banner", "duration=2"), 1u);
    Popups().ClosePopup(ui::PopupKind::SKILL_DETAILS);
    harness_.Step(2);
  }
}

TEST_F(SkillDetails, AFailedOrRefusedLevelUpLeavesTheCardTheButtonAndTheInputAsTheyWere) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    const char* textId;
  };
  // An answer that arrives with a code other than success counts as a refusal, UNDEFINED included,
  // and gets the skill's own message. A failed HTTP status gets the general connection message.
  const Case cases[] = {
      {"a refusal", ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_SKILL_COPIES), "POPUPS/TID_CANT_LEVEL_SKILL"},
      {"an answer coded UNDEFINED", ScriptedReply::Code(BackendResponseCode::UNDEFINED), "POPUPS/TID_CANT_LEVEL_SKILL"},
      {"an HTTP error", ScriptedReply::HttpStatus(500), "ERROR/TID_CONNECTION_ERROR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(kSkill, 3, 10, 1000);
    const SkillInstance card = Card(kSkill, 3);
    Open(&card);
    backend_.Once("POST", kLevelUpRoute, c.reply);
    driver_.Mark();
    TapUpgrade();
    ASSERT_TRUE(Until([&] { return Popups().IsPopupShown(ui::PopupKind::CONFIRMATION); }));
    EXPECT_EQ(Count("ui.popups", GameUtils::GetTranslation(c.textId)), 1u);
    // Level, copies and currency are unchanged because the price is taken after a successful
    // answer, so there is nothing to give back.
    EXPECT_EQ(Player().m_SkillData.At(kSkill).m_Base->m_Level, 3);
    EXPECT_EQ(Player().m_SkillData.At(kSkill).m_Copies, 10);
    EXPECT_EQ(Player().m_SoftCurrency, 1000);
    EXPECT_EQ(Count("audio", "UPGRADE_SKILL"), 0u);
    // The global input lock has to be released on the failure paths too, or the player could press
    // nothing afterwards.
    EXPECT_TRUE(GameUtils::CanProcessInput());
    // The message is dismissed first, so that the button and the animation state are checked on
    // the details popup as the player returns to it.
    Popups().ClosePopup(ui::PopupKind::CONFIRMATION);
    harness_.Step(2);
    EXPECT_TRUE(driver_.Interactable(C::kUpgradeButton));
    EXPECT_FALSE(Popup().IsPlayingAnim());
    Popups().ClosePopup(ui::PopupKind::SKILL_DETAILS);
    harness_.Step(2);
  }
}

TEST_F(SkillDetails, ACloseTapDuringTheAnimationOnlyMovesItOn) {
  Hold(kSkill, 3, 10, 1000);
  const SkillInstance card = Card(kSkill, 3);
  Open(&card);
  backend_.Once("POST", kLevelUpRoute, ScriptedReply::Success());
  TapUpgrade();
  ASSERT_TRUE(Until([&] { return Popup().IsPlayingAnim(); }));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kClose));
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::SKILL_DETAILS));
  ASSERT_TRUE(Until([&] { return !Popup().IsPlayingAnim(); }));
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::SKILL_DETAILS));
  ASSERT_TRUE(driver_.Tap(C::kClose));
  harness_.Step(2);
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::SKILL_DETAILS));
  // Both close taps fall after the Mark, so a single close line shows that the first one did not
  // close the popup.
  EXPECT_EQ(Count("ui.popups", "close SKILL_DETAILS answer=none"), 1u);
}

// The one copy is spent and becomes the base card. With a card now owned at level 1, the popup
// turns from the craft container to the upgrade one.
TEST_F(SkillDetails, CraftingFromTheLastCopyLeavesNoCopyAndABaseCard) {
  Hold(kSkill, 0, 1);
  Open(nullptr);
  ASSERT_EQ(Tabs().CurrentContainer(), Container::CRAFT);
  backend_.Once("POST", "inventory/skills/skill_0001/craft",
                ScriptedReply::Success({{"m_DefId", kSkill}, {"m_Level", 1}, {"m_CosmeticLevel", 0}}));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kCraft));
  FinishAnimation();
  EXPECT_EQ(Count("audio", "SPELL_CRAFT"), 1u);
  const Model::SkillData& held = Player().m_SkillData.At(kSkill);
  EXPECT_EQ(held.m_Copies, 0);
  ASSERT_NE(held.m_Base, nullptr);
  EXPECT_EQ(held.m_Base->m_Level, 1);
  // The popup now shows the crafted card.
  EXPECT_EQ(Owned().m_Level, 1);
  EXPECT_EQ(Tabs().CurrentContainer(), Container::UPGRADE);
}

TEST_F(SkillDetails, APendingMintOpensItsPageAgainWithoutARequest) {
  Hold(kSkill, 2, 0);
  Player().m_TolkId = "tolk-7";
  // Recorded before the popup opens, so the mint tab finds it and labels the button as pending. No
  // answer is scripted, as the tap must not send anything.
  Player().m_PendingMints.AddMint(Raid::CollectibleKind::SKILLS, kSkill, "mint-42");
  const SkillInstance card = Card(kSkill, 2);
  Open(&card);
  ASSERT_TRUE(driver_.Tap(C::kMintTab));
  EXPECT_EQ(driver_.Text(C::kMintText), GameUtils::GetTranslation("WEB3/TID_PENDING"));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kMint));
  harness_.Step(3);
  EXPECT_TRUE(backend_.RequestsTo("inventory/skills/skill_0001/mint").empty());
  // Outside a collectibles build the page is explained rather than opened.
  EXPECT_EQ(Count("ui.popups", GameUtils::GetTranslation("WEB3/TID_VISIT_MARKET_TO_MINT")), 1u);
}

TEST_F(SkillDetails, AMintSendsOneRequestAndRecordsThePendingMint) {
  Hold(kSkill, 2, 0);
  Player().m_TolkId = "tolk-7";
  const SkillInstance card = Card(kSkill, 2);
  Open(&card);
  ASSERT_TRUE(driver_.Tap(C::kMintTab));
  backend_.Once("POST", "inventory/skills/skill_0001/mint",
                ScriptedReply::Success({{"mintId", "mint-9"}, {"inGameId", kSkill}}));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kMint));
  ASSERT_TRUE(
      Until([&] { return Count("ui.popups", GameUtils::GetTranslation("WEB3/TID_VISIT_MARKET_TO_MINT")) == 1u; }));
  EXPECT_EQ(backend_.RequestsTo("inventory/skills/skill_0001/mint").size(), 1u);
  // The return value tells whether an entry exists for the skill, and the optional receives its
  // mint id, so both are checked. The id comes from the backend's answer.
  std::optional<std::string> pending;
  EXPECT_TRUE(Player().m_PendingMints.TryGetMint(Raid::CollectibleKind::SKILLS, kSkill, pending));
  EXPECT_EQ(pending, "mint-9");
  EXPECT_EQ(driver_.Text(C::kMintText), GameUtils::GetTranslation("WEB3/TID_PENDING"));
  // The button stays usable while the mint is pending, because pressing it again is how the player
  // gets back to the page.
  EXPECT_TRUE(driver_.Interactable(C::kMint));
}

// ---- the player's notifications ----

TEST_F(SkillDetails, AMintOfTheShownPlainCardPlaysItsAnimationInsteadOfANotice) {
  Hold(kSkill, 2, 0);
  const SkillInstance card = Card(kSkill, 2);
  Open(&card);
  driver_.Mark();
  WriteNotification(16, Collectible(kSkill, "nft-s"));
  ASSERT_TRUE(Until([&] { return Popup().IsPlayingAnim(); }));
  EXPECT_EQ(Count("audio", "SPELL_MINT"), 1u);
  ASSERT_TRUE(driver_.Tap(C::kSkipAnim));
  ASSERT_TRUE(Until([&] { return !Popup().IsPlayingAnim(); }));
  // The popup now shows the collectible, and no banner told of it.
  EXPECT_TRUE(Owned().m_IsCollectible());
  // The animation takes the place of the market notice, so a notice here would tell the player of
  // the same mint twice.
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::MARKET_NOTIFICATION));
}

TEST_F(SkillDetails, ARemovedCollectibleClosesItsDetailsButNotAnotherCards) {
  Hold(kSkill, 2, 0);
  auto held = std::make_shared<Raid::SkillInstanceData>(2, 0, kSkill);
  auto data = std::make_shared<Raid::CollectibleData>();
  data->m_Id = "nft-s";
  held->m_Collectible = data;
  Player().m_SkillData[kSkill].AddCollectible(held);
  const SkillInstance collectible(*held, std::nullopt);
  Open(&collectible);
  // Same skill, different collectible id: the popup must match on the id, or removing one copy
  // would close the details of another.
  WriteNotification(12, Collectible(kSkill, "nft-other"));
  // Nothing is expected to happen, so there is no condition to wait for; a fixed run of frames
  // gives the notification time to arrive. The second one waits on the close itself.
  harness_.Step(30);
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::SKILL_DETAILS));
  WriteNotification(12, Collectible(kSkill, "nft-s"));
  EXPECT_TRUE(Until([&] { return !Popups().IsPopupShown(ui::PopupKind::SKILL_DETAILS); }));
}

// ---- the kept dump ----

TEST_F(SkillDetails, ADumpOfACardWithTwoOfItsThreeCopies) {
  // The step from level 3 needs 3 copies and 150 soft, so with 2 and 100 the dump shows the panel
  // short of both.
  Hold(kSkill, 3, 2, 100);
  const SkillInstance card = Card(kSkill, 3);
  Open(&card);
  driver_.Snapshot("skill_details_dump");
  // The dump is limited to objects under the popup's path, so changes elsewhere in the scene do
  // not touch the golden file. A change to the popup's own dumped output has to be matched there.
  ui_testing::ExpectGoldenFile("menus/details/testdata/skill_details_dump.txt",
                               menus_testing::DumpOf(harness_.GetEngine(), "/SKILL_DETAILS(Clone)/"));
}

}  // namespace
}  // namespace menus
