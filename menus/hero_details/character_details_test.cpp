// The hero details on the loaded menus: what opening a hero shows (owned or
// not, default skin or another), the header term, the skin tiles and their
// presses, the stats, the tracked statistics and the picture.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/hero_variant_def.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/hero_details/skill_selector_slot.h"
#include "menus/hero_details/skin_selector_slot.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {

using C = CharacterDetailsControls;
using engine::testing::The;

// Turns a row of skin tiles into plain strings, so one vector comparison covers the content, order
// and number of tiles together.
class CharacterDetails : public menus_testing::HeroDetailsFixture {
 protected:
  // "name|cost|level|copies|badge" of each shown tile of a row.
  static std::vector<std::string> Tiles(const engine::Ref<engine::Object>& row) {
    return ReadRow(row, [](const SkinSelectorSlot& slot) {
      const engine::Label& cost = The(slot.m_TextCost);
      const engine::Label& copies = The(slot.m_CopiesOwnedAmount);
      std::string line = The(slot.m_SkinName).Text();
      // Cost, copies and badge count only when their own object is active, so text left in a
      // hidden label reads as "-" and cannot pass for shown text. The level is read whatever its
      // state.
      line.append("|").append(cost.GetObject().ActiveSelf() ? cost.Text() : "-");
      line.append("|").append(The(slot.m_TextLevel).Text());
      line.append("|").append(copies.GetObject().ActiveSelf() ? copies.Text() : "-");
      line.append("|").append(The(slot.m_NFTIcon.Get()).ActiveSelf() ? "nft" : "-");
      return line;
    });
  }
  // Expected names go through the translation lookup, so rewording a skin's name does not break
  // the test.
  static std::string Name(const char* tid) { return GameUtils::GetTranslation(tid); }
};

// One menus session serves all the cases in turn, so each case has to leave the menus where the
// next one can open its hero.
TEST_F(CharacterDetails, OpeningShowsTheHeroByWhetherItIsOwnedAndWhichSkinIsShown) {
  nlohmann::json player = WithHeroes();
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  struct Case {
    const char* name;
    const char* hero;
    const char* otherVariant;  // pressed after opening; none keeps the opened skin
    bool owned;
    const char* level;
    bool skillbook;
    bool whereToGet;
  };
  const Case cases[] = {
      {"an owned hero at its copy's level", "hero_0001", nullptr, true, "3", true, false},
      {"a hero not owned at its rarity's first level", "hero_0007", nullptr, false, "1", true, false},
      {"another skin of a hero not owned", "hero_0007", "hero_0007_variant_02", false, "1", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupCharacterDetailsHandler& details = Open(c.hero);
    if (c.otherVariant != nullptr) {
      SkinSelectorSlot* other = nullptr;
      for (const engine::Ref<SkinSelectorSlot>& ref : details.m_SkinSelectorSlots) {
        SkinSelectorSlot* tile = ref.Get();
        // A slot may be an empty ref or carry no skin, so both are ruled out before the id is
        // compared.
        if (tile != nullptr && tile->m_SkinDef != nullptr && tile->m_SkinDef->m_Id == c.otherVariant) other = tile;
      }
      // The tile is dereferenced next, so a missing one has to end the test here.
      ASSERT_NE(other, nullptr) << "no tile of " << c.otherVariant;
      other->Activate();
      harness_.Step(2);
      EXPECT_EQ(details.GetDisplayedVariant()->m_Id, c.otherVariant);
    }
    // The popup holds a current hero only for an owned one. Pressing another skin of hero_0007
    // leaves it empty, as opening that hero did.
    EXPECT_EQ(details.m_CurrentHero.has_value(), c.owned);
    EXPECT_EQ(driver_.Text(C::kLevel), c.level);
    EXPECT_EQ(driver_.Shown(C::kSkillbook), c.skillbook);
    EXPECT_EQ(driver_.Shown(C::kInfo), c.skillbook);
    // Either control satisfies a case that tells where to get the skin, and neither may show in
    // the other cases.
    EXPECT_EQ(driver_.Shown(C::kShop) || driver_.Shown(C::kMarketplace), c.whereToGet);
    // Every default skill of a hero not owned is greyed and ignores presses.
    for (const engine::Ref<SkillSelectorSlot>& ref : details.m_SkillSelectorSlots) {
      const SkillSelectorSlot& slot = The(ref.Get());
      EXPECT_EQ(slot.m_Clickable, c.owned);
      EXPECT_TRUE(slot.m_Skill.has_value());
      for (const engine::Ref<engine::Image>& image : The(slot.m_Card.Get()).m_ImagesToDesaturate) {
        // Greying shows as a material set on the image: an owned hero's card images have none,
        // while those of a hero not owned each have one.
        EXPECT_EQ(The(image.Get()).Material() != nullptr, !c.owned);
      }
    }
    Shell().OnGoBack();
    // The next case opens its hero from the collection, so the test stops if the popup has not
    // gone back there.
    ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::COLLECTION; }));
  }
}

TEST_F(CharacterDetails, TheHeroTurnsByDragOnceTheOpeningCutsceneHasEnded) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  PopupCharacterDetailsHandler& details = Open("hero_0001");
  ContainerCharacterRotator& surface = The(details.m_ContainerCharacterRotator.Get());
  // The surface takes no drag during the opening cutscene, so checking it any earlier would find
  // it disabled.
  ASSERT_TRUE(Until([&] { return !details.m_CutsceneInProgress; }));
  EXPECT_TRUE(surface.Enabled());
  const CharacterRotator* turned = The(Shell().m_3DHeroDetailsContainer.Get()).Get<CharacterRotator>();
  ASSERT_NE(turned, nullptr);
  // Compares identity, not just presence: the surface must turn the very rotator that stands in
  // the shell's hero container.
  EXPECT_EQ(surface.m_CharacterRotator.Get(), turned);
  // Loading the hero again (as a level-up does) holds the surface until a
  // cutscene's end lets it go.
  details.LoadVariant(details.GetDisplayedVariant(), details.m_CurrentHero);
  // Read with no step in between, so the hold has to be in place by the time LoadVariant returns.
  EXPECT_FALSE(surface.Enabled());
  details.EndOfCutscene();
  EXPECT_TRUE(surface.Enabled());
}

TEST_F(CharacterDetails, TheOwnedHerosSkinsFillTheirRows) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  PopupCharacterDetailsHandler& details = Open("hero_0001");
  driver_.Snapshot("hero_details_owned");
  const std::string classic = Name("HERO/TID_HERO_0001_VARIANT_01_NAME");
  const std::string gilded = Name("HERO/TID_HERO_0001_VARIANT_02_NAME");
  // Reads as no cost shown, level 1, no copies shown and the badge on. The classic skin below sits
  // in the other row at level 3 without a badge, and an extra tile in either row fails the
  // comparison.
  EXPECT_EQ(Tiles(details.m_OwnedContainerSkinSlots), (std::vector<std::string>{gilded + "|-|1|-|nft"}));
  EXPECT_EQ(Tiles(details.m_UnlockedContainerSkinSlots), (std::vector<std::string>{classic + "|-|3|-|-"}));
}

}  // namespace
}  // namespace menus
