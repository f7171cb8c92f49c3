// The flat power card: what a set-up shows in either layout, its keyword
// row, and where `Move` puts it on screens of several sizes.
#include "fight/cards/power_card_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/defs/power_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/slots/manager_slots.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "fight/cards/effect_card_handler.h"
#include "fight/cards/power_card_layouts.h"
#include "fight/testing/cards_fixture.h"
#include "fight/testing/detail_popups.h"
#include "fight/testing/recording_keyword_button.h"

namespace fight {

namespace {

using engine::testing::The;
using fight::PowerCardTemplates;
using fight_testing::RecordingKeywordButton;

// Base fixture of these tests: each one starts with a single card made from the registered flat
// template, in the desktop orientation. The helpers reach straight into the handler's fields, so a
// test can swap the wired parts before it calls `Setup`.
class PowerCards : public fight_testing::CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    // Set before the card is made, so it begins as a desktop card. Tests that want the phone
    // layout flip the flag and then call `Setup` again.
    slots.orientation.mobile = false;
    card = &MakeCard<PowerCardHandler>(PowerCardTemplates::kPowerCard);
  }
  // Returns a reference to the editable def and not a copy. An edit is therefore what the next
  // `Setup` reads, and it stays in place for later cases of the same test.
  PowerDef& Power(const std::string& id) { return Edit(GameUtils::GameData().GetPowerById(id)); }
  // A power whose level text is `text` (an id without a translation reads
  // as itself).
  PowerDef& Described(const std::string& text) {
    // One fixed power serves every call, so a second `Described` overwrites the text of the first.
    // Keep only one described power in use at a time.
    PowerDef& power = Power("power_0004");
    power.m_DescriptionTID = text;
    return power;
  }
  // Needs `m_ContainerKeywords` to be set, because the buttons are created as its children. A test
  // that clears the container has to do so after this call.
  std::vector<RecordingKeywordButton*> AddButtons(int count) {
    std::vector<RecordingKeywordButton*> row;
    // The test's recording buttons stand in for the layout's.
    card->m_KeywordButtons.clear();
    for (int i = 0; i < count; ++i) {
      engine::Object& button = e.CreateObject("KeywordButton" + std::to_string(i), card->m_ContainerKeywords.Get());
      row.push_back(&button.Add<RecordingKeywordButton>());
      // Both lists grow in the same order, so `row[i]` is the card's i-th button and its recorded
      // calls can be compared by index.
      card->m_KeywordButtons.emplace_back(row.back());
    }
    return row;
  }
  bool Shown(const engine::Ref<engine::Object>& object) const { return The(object).ActiveSelf(); }
  bool ColumnShown() const { return The(card->m_ControlPivot).GetObject().ActiveSelf(); }

  PowerCardHandler* card = nullptr;
};

// One card and one pair of buttons run through all the cases in order, so each case starts from
// the state that the one before it left. That is intended: "set up again with keywords" checks
// that a row hidden by the previous case comes back.
TEST_F(PowerCards, TheKeywordRowFollowsTheFlagTheLayoutAndTheButtons) {
  // Two buttons against the three keywords of the first case: stun and taunt fill them and freeze
  // is dropped.
  const std::vector<RecordingKeywordButton*> row = AddButtons(2);
  const struct {
    const char* name;
    bool mobile;
    bool hideOnMobile;
    const char* text;
    bool keywords;
    bool containerShown;
    bool hasKeywords;
    // The exact calls a button should receive during one `Setup`, in order. An empty list means
    // that the button must not be touched at all, which differs from {"active 0"}, where it is
    // hidden.
    std::vector<std::string> first;
    std::vector<std::string> second;
  } cases[] = {
      {"more keywords than buttons",
       false,
       false,
       "[stunK] [tauntK] [freezeK]",
       true,
       true,
       true,
       {"active 1", "keyword stun"},
       {"active 1", "keyword taunt"}},
      {"the flag off hides the row", false, false, "[stunK]", false, false, false, {}, {}},
      {"fewer keywords hide the rest",
       false,
       false,
       "[freezeK] only",
       true,
       true,
       true,
       {"active 1", "keyword freeze"},
       {"active 0"}},
      {"no explained keyword", false, false, "[wardK] alone", true, false, false, {"active 0"}, {"active 0"}},
      {"set up again with keywords",
       false,
       false,
       "[tauntK]",
       true,
       true,
       true,
       {"active 1", "keyword taunt"},
       {"active 0"}},
      {"a phone that hides keywords leaves the row", true, true, "[stunK] [freezeK]", true, true, true, {}, {}},
      {"a phone that keeps keywords",
       true,
       false,
       "[stunK] [freezeK]",
       true,
       true,
       true,
       {"active 1", "keyword stun"},
       {"active 1", "keyword freeze"}},
  };
  for (const auto& c : cases) {
    // The lists are compared whole, so calls left over from the previous case would make this one
    // fail.
    for (RecordingKeywordButton* button : row) button->calls.clear();
    slots.orientation.mobile = c.mobile;
    card->m_MobileHideKeywords = c.hideOnMobile;
    card->Setup(Described(c.text), c.keywords, 1);
    EXPECT_EQ(Shown(card->m_ContainerKeywords), c.containerShown) << c.name;
    EXPECT_EQ(card->HasKeywords(), c.hasKeywords) << c.name;
    // The column follows the flag alone and not the keywords found: "[wardK] alone" with the flag
    // on hides the container and still shows the column.
    EXPECT_EQ(ColumnShown(), c.keywords) << c.name << ": the column shows exactly with the flag";
    // For the phone that hides keywords both lists are empty while the container is still expected
    // to be shown. The "[tauntK]" case just before left it shown, so a case that hides the row
    // must not be put between the two.
    EXPECT_EQ(row[0]->calls, c.first) << c.name;
    EXPECT_EQ(row[1]->calls, c.second) << c.name;
  }
}

TEST_F(PowerCards, ACardWithoutAKeywordContainerReportsNoKeywords) {
  AddButtons(1);
  // Cleared only after `AddButtons`, which parents its button to this container. The text does
  // hold an explained keyword, so the false result comes from the missing container.
  card->m_ContainerKeywords = nullptr;
  card->Setup(Described("[stunK]"), true, 1);
  EXPECT_FALSE(card->HasKeywords());
}

// A random tag is explained by the skill it could roll from. For "[randomBuffK]", skill_0036 is
// passed over because its pool starts with a debuff; skill_0037 has an empty first pool, so its
// second is looked at and starts with a buff. It wins over skill_0001, which would fit too but
// comes later.
TEST_F(PowerCards, RandomTagsTakeTheFirstPassivePoolThatStartsWithTheirSide) {
  const std::vector<RecordingKeywordButton*> row = AddButtons(1);
  const std::string buff = "status_effect_0037";    // taunt
  const std::string debuff = "status_effect_0040";  // burn
  // Three passive random-status skills: the first pool of the first starts
  // with a debuff; the second's first pool is empty, its second a buff's;
  // the third starts with a buff.
  const char* ids[] = {"skill_0036", "skill_0037", "skill_0001"};
  // `first[i]` and `second[i]` are the two pools of the skill `ids[i]`, so the three lists must
  // keep the same length and order.
  const std::vector<std::vector<std::string>> first = {{debuff}, {}, {buff}};
  const std::vector<std::vector<std::string>> second = {{}, {buff}, {}};
  PowerDef& power = Described("[randomBuffK]");
  power.m_Effects.clear();
  PowerEffectData instant;
  // An effect without a passive skill stands at index 0. The search has to step over it, and it is
  // the one that remains after the `resize` at the end.
  power.m_Effects.push_back(instant);
  for (int i = 0; i < 3; ++i) {
    SkillDef& skill = Edit(GameUtils::GameData().GetSkillById(ids[i]));
    // The def is overwritten in place, and both pools are emptied first, so the outcome depends
    // only on the entries given here and not on the skill's own content.
    skill.m_IsPassive = true;
    skill.m_HasSpecial = true;
    skill.m_SpecialEffect = Raid::SpecialEffectType::RANDOM_STATUS_EFFECTS;
    skill.m_PoolOfRandomStatus.clear();
    skill.m_PoolOfRandomStatus2.clear();
    for (const std::string& id : first[static_cast<std::size_t>(i)])
      skill.m_PoolOfRandomStatus.push_back({id, false, 1});
    for (const std::string& id : second[static_cast<std::size_t>(i)]) {
      skill.m_PoolOfRandomStatus2.push_back({id, false, 1});
    }
    PowerEffectData passive;
    passive.m_Type = Raid::PowerEffectType::PASSIVE;
    passive.m_PassiveSkill = DefLink<SkillDef>(ids[i]);
    // Binds the link to the very def edited above, so the card sees the test's pools when it
    // follows the effect to its skill.
    passive.m_PassiveSkill.Resolve(&skill);
    power.m_Effects.push_back(passive);
  }
  const struct {
    const char* text;
    const char* call;
    const char* skill;
  } cases[] = {
      {"[randomBuffK]", "random randomBuff", "skill_0037"},
      {"[randomDebuffK]", "random randomDebuff", "skill_0036"},
  };
  for (const auto& c : cases) {
    power.m_DescriptionTID = c.text;
    card->Setup(power, true, 1);
    // The recorded calls are not cleared between the cases here, so only the latest one is
    // compared.
    EXPECT_EQ(row[0]->calls.back(), c.call) << c.text;
    EXPECT_EQ(row[0]->lastRandomSkill, c.skill) << c.text << ": the first effect whose first, else second, pool fits";
  }
  // Cuts the list down to the effect at index 0. The text is still "[randomDebuffK]" from the last
  // case, so the same tag now finds no skill to draw from.
  power.m_Effects.resize(1);
  card->Setup(power, true, 1);
  EXPECT_EQ(row[0]->calls.back(), "keyword randomDebuff") << "no pool of that side: the keyword's own explanation";
}

// In the first four cases the two squared flags are opposites, so a card that read the other
// layout's flag would show the wrong icon. The last case has both off and varies only the
// modification type.
TEST_F(PowerCards, FramesIconsAndEffectCardsByLayout) {
  const struct {
    const char* name;
    const char* power;
    int modification;
    bool mobile;
    bool desktopSquared;
    bool mobileSquared;
    const char* frame;
    bool squareIcon;
  } cases[] = {
      {"desktop base", "power_0001", 0, false, false, true, "sprite_frame_normal_0", false},
      {"desktop mech, squared", "power_0002", 1, false, true, false, "sprite_frame_fire_0", true},
      {"phone spirit", "power_0003", 2, true, true, false, "sprite_frame_water_1", false},
      {"phone squared", "power_0001", 0, true, false, true, "sprite_frame_normal_1", true},
      {"an unknown type takes the base frame", "power_0002", 7, false, false, false, "sprite_frame_normal_0", false},
  };
  for (const auto& c : cases) {
    slots.orientation.mobile = c.mobile;
    card->m_DesktopUseSquared = c.desktopSquared;
    card->m_MobileUseSquared = c.mobileSquared;
    // The same power comes up in more than one case, and edits to it persist. Modification type
    // and picture are therefore written anew on each pass.
    PowerDef& power = Power(c.power);
    power.m_ModificationType = static_cast<Raid::ModificationType>(c.modification);
    // The picture is named after the power's id, so the check below can tell it from the square
    // sprite, whose name the def holds.
    power.m_Image = engine::Sprite::Make("picture_of_" + power.m_Id, 64.0f, 64.0f);
    card->Setup(power, false, 1);
    Settle();
    EXPECT_EQ(Shown(card->m_ContainerMobile), c.mobile) << c.name;
    EXPECT_EQ(Shown(card->m_ContainerDesktop), !c.mobile) << c.name;
    // Each layout has an icon image of its own. The one in use must be active and the other
    // inactive, whichever layout the previous case left showing.
    const engine::Image& icon = The(c.mobile ? card->m_ImageIconMobile : card->m_ImageIcon);
    const engine::Image& other = The(c.mobile ? card->m_ImageIcon : card->m_ImageIconMobile);
    EXPECT_TRUE(icon.GetObject().ActiveSelf()) << c.name;
    EXPECT_FALSE(other.GetObject().ActiveSelf()) << c.name;
    ASSERT_NE(icon.GetSprite(), nullptr) << c.name;
    EXPECT_EQ(icon.GetSprite()->name, c.squareIcon ? power.m_SquareSprite : "picture_of_" + power.m_Id) << c.name;
    ASSERT_NE(The(card->m_ImageFrame).GetSprite(), nullptr) << c.name;
    EXPECT_EQ(The(card->m_ImageFrame).GetSprite()->name, c.frame) << c.name;
    // A missing sprite is read as an empty name, so a rarity whose def names no frame passes with
    // no sprite, while a named frame that was not set fails.
    const engine::SpritePtr& rarity = The(card->m_ImageRarity).GetSprite();
    const RarityDef* rarityDef = power.GetRarityDef();
    ASSERT_NE(rarityDef, nullptr) << c.name;
    EXPECT_EQ(rarity != nullptr ? rarity->name : std::string(), rarityDef->m_PowerFrame) << c.name;
    for (const engine::Ref<EffectCardHandler>& effect : card->m_EffectCards) {
      EXPECT_FALSE(The(effect).GetObject().ActiveSelf()) << c.name << ": a set-up shows no effect card";
    }
  }
}

// Walks one power through level 2 on the phone (+15%), level 3 on the desktop (+20%) and a level
// past the end of its list, then resets the card.
TEST_F(PowerCards, TheDescriptionIsTheLevelsAndResetToolEmptiesOnlyTheDesktopTexts) {
  const PowerDef& power = Power("power_0001");
  slots.orientation.mobile = true;
  card->Setup(power, false, 2);
  // Copied as a string, because the label it comes from is compared with this value after the
  // reset.
  const std::string mobileName = The(card->m_TextPowerNameMobile).Text();
  EXPECT_NE(The(card->m_TextPowerDescriptionMobile).Text().find("+15%"), std::string::npos)
      << The(card->m_TextPowerDescriptionMobile).Text();
  slots.orientation.mobile = false;
  card->Setup(power, false, 3);
  EXPECT_NE(The(card->m_TextPowerDescription).Text().find("+20%"), std::string::npos);
  MarkErrors();
  // Emptied so that the count of 1 below covers only the set-up with the level past the list.
  h.GetJournal().Clear();
  const std::vector<Raid::CharacterStats>& levels = power.m_Effects.at(0).m_StatChangesPerLevel;
  // Stops the test here if the list is empty, since `levels.back()` on an empty vector is
  // undefined.
  ASSERT_FALSE(levels.empty());
  // Levels count from 1, so a list of n entries ends at level n and n + 1 is the first one past
  // it: 4 for a list of three.
  const int past = static_cast<int>(levels.size()) + 1;
  card->Setup(power, false, past);
  EXPECT_NE(The(card->m_TextPowerDescription).Text().find("+" + std::to_string(levels.back().m_Health) + "%"),
            std::string::npos)
      << "a level past the list shows the last level's values: " << The(card->m_TextPowerDescription).Text();
  EXPECT_EQ(h.GetJournal().Count("content", "Power power_0001 lists no stat changes for level " + std::to_string(past)),
            1u);
  card->ResetTool();
  EXPECT_EQ(The(card->m_TextPowerName).Text(), "");
  EXPECT_EQ(The(card->m_TextPowerDescription).Text(), "");
  EXPECT_EQ(The(card->m_ImageIcon).GetSprite(), nullptr);
  EXPECT_EQ(The(card->m_TextPowerNameMobile).Text(), mobileName) << "the phone texts are left";
  // Without this, two empty names would satisfy the comparison above and the phone text could have
  // been wiped unnoticed.
  EXPECT_FALSE(mobileName.empty());
}

TEST_F(PowerCards, TheDetailsButtonOpensTheShownPowersItemDetails) {
  fight_testing::DetailPopups popups(h);
  // The tap itself must succeed, so that the empty result on the next line is due to the card
  // having no power and not to a button that could not be reached.
  ASSERT_TRUE(driver.Tap(fight::PowerCardControls::kDetails));
  EXPECT_TRUE(popups.Take().empty()) << "a card that shows no power opens nothing";
  card->Setup(Power("power_0003"), false, 1);
  Settle();
  ASSERT_TRUE(driver.Tap(fight::PowerCardControls::kDetails));
  EXPECT_EQ(popups.Take(), std::vector<std::string>{"item power_0003 elo=1"}) << "with the required rating shown";
}

// Adds a target to place the card against. `MoveBelow` returns the card's position after the move,
// which is its centre, so the expected values below are centres too.
class PowerCardPlacement : public PowerCards {
 protected:
  // A target at `at` (screen pixels) and the card placed below it.
  engine::Vec3 MoveBelow(engine::Vec3 at, float offset, float margin, bool world = false) {
    // Each call creates a new target. Its 80 by 80 size does not enter the expected results, which
    // count down from its position and not from its lower edge.
    engine::Object& target = e.CreateObject("Target", canvasObject);
    target.Add<engine::RectNode>().SetSizeDelta({80.0f, 80.0f});
    target.GetTransform().SetPosition(at);
    card->Move(target.Get<engine::RectNode>(), offset, margin, world);
    return card->GetObject().GetTransform().Position();
  }
};

TEST_F(PowerCardPlacement, TheCardIsKeptInsideTheScreenMargins) {
  const float margin = 20.0f;
  const float offset = 15.0f;
  card->Setup(Power("power_0001"), false, 1);
  Settle();
  // The same cases run on the reference size and on a smaller screen, where every margin and half
  // size shrinks by two thirds to show which lengths scale with the screen and which do not.
  for (const engine::Vec2 screen : {engine::Vec2{1920.0f, 1080.0f}, engine::Vec2{1280.0f, 720.0f}}) {
    h.SetScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    const float sx = screen.x / 1920.0f;
    const float sy = screen.y / 1080.0f;
    const float top = screen.y - margin * sy;
    // The unscaled half height sets the start point; the scaled one clamps.
    const auto startFor = [&](float cardY) { return cardY + 210.0f + offset; };
    // At 1920 by 1080 the upper limit is 1060 and the centre may rise to 850. At 1280 by 720 the
    // scale is 2/3, so the limit is 706.67, the half height 140 and the highest centre 566.67.
    const float half = 210.0f * sy;
    // At full size the first case starts at 860 and ends at 850. The tall card needs 1200 of a
    // room of 1040, so the bottom margin wins and its centre is 20 + 600 = 620, with the top
    // running past the screen. The wide one likewise ends at x = 20 + 1000 = 1020.
    const struct {
      const char* name;
      engine::Vec2 size;
      engine::Vec3 anchor;
      engine::Vec3 expected;
    } cases[] = {
        {"the top 10 px past the margin moves down 10 px",
         {300.0f, 420.0f},
         {screen.x * 0.5f, startFor(top - half + 10.0f * sy), 0.0f},
         {screen.x * 0.5f, top - half, 0.0f}},
        {"the top exactly on the margin stays",
         {300.0f, 420.0f},
         {screen.x * 0.5f, startFor(top - half), 0.0f},
         {screen.x * 0.5f, top - half, 0.0f}},
        {"the start point is the anchor less half the height and the offset",
         {300.0f, 420.0f},
         {screen.x * 0.4f, screen.y * 0.7f, 0.0f},
         {screen.x * 0.4f, screen.y * 0.7f - 210.0f - offset, 0.0f}},
        {"taller than the room: the bottom on the bottom margin",
         {300.0f, 1200.0f},
         {screen.x * 0.5f, screen.y * 0.5f, 0.0f},
         {screen.x * 0.5f, margin * sy + 600.0f * sy, 0.0f}},
        {"wider than the room: the left edge on the left margin",
         {2000.0f, 420.0f},
         {screen.x * 0.5f, screen.y * 0.8f, 0.0f},
         {margin * sx + 1000.0f * sx, screen.y * 0.8f - 210.0f - offset, 0.0f}},
    };
    for (const auto& c : cases) {
      // Has to come before the move, which works from the size the card has at that moment. The
      // size also carries over, so each case sets its own.
      The(card->m_RectTransform).SetSizeDelta(c.size);
      const engine::Vec3 at = MoveBelow(c.anchor, offset, margin);
      const std::string name = std::string(c.name) + " at " + std::to_string(static_cast<int>(screen.x));
      EXPECT_NEAR(at.x, c.expected.x, 0.01f) << name;
      EXPECT_NEAR(at.y, c.expected.y, 0.01f) << name;
      h.Step(1);
      // The pointer difference gives the index of the case for the picture's name. It works only
      // while `c` is a reference into the array; a copy would break it.
      driver.Snapshot("power_card_clamp_" + std::to_string(static_cast<int>(screen.x)) + "_" +
                      std::to_string(&c - cases));
    }
  }
}

TEST_F(PowerCardPlacement, TheWorldFlagPlacesAgainstTheUiCamerasScreenPoint) {
  engine::Object& cameraObject = e.CreateObject("UICamera");
  engine::Camera& camera = cameraObject.Add<engine::Camera>();
  // Set back along z, so that the world point at z = 0 lies in front of the camera and has a
  // usable screen point.
  cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  slots.cameras.ui = &camera;
  const engine::Vec3 world{0.5f, 1.0f, 0.0f};
  const engine::Vec3 screen = camera.WorldToScreenPoint(world);
  // The centre ends 220 below the point and may not go under 20 + 210 = 230, so a point lower than
  // 450 would be clamped and would hide the value under test. 500 leaves some room.
  ASSERT_GT(screen.y, 500.0f) << "the test needs a point well inside the screen";
  const engine::Vec3 at = MoveBelow(world, 10.0f, 20.0f, true);
  EXPECT_NEAR(at.x, screen.x, 0.01f);
  EXPECT_NEAR(at.y, screen.y - 210.0f - 10.0f, 0.01f);
  // Read as pixels, y = 1 gives a centre of 1 - 210 - 10 = -219, which is raised to the lowest
  // allowed one, 230.
  const engine::Vec3 raw = MoveBelow(world, 10.0f, 20.0f, false);
  EXPECT_NEAR(raw.y, 20.0f + 210.0f, 0.01f) << "without the flag the world point is read as pixels and clamped";
  // The slot holds a plain pointer to the camera made in this test, so it is emptied before the
  // test ends.
  slots.cameras.ui = nullptr;
}

// Both calls must leave the card where it was put. With its rectangle the second would have moved
// it to 900 - 210 - 10 = 680, so a y of 300 proves that nothing happened.
TEST_F(PowerCardPlacement, NothingMovesWithoutATargetOrARectangle) {
  card->GetObject().GetTransform().SetPosition({300.0f, 300.0f, 0.0f});
  card->Move(nullptr, 10.0f, 20.0f, false);
  EXPECT_EQ(card->GetObject().GetTransform().Position().x, 300.0f);
  card->m_RectTransform = nullptr;
  EXPECT_EQ(MoveBelow({900.0f, 900.0f, 0.0f}, 10.0f, 20.0f).y, 300.0f);
}

// The card as the screen draws it: one line per drawn part, with its
// rectangle from the bottom left, its colour, sprite and text.
TEST_F(PowerCardPlacement, TheDrawListShowsTheFaceAtItsLevelAndWhereMovePutIt) {
  AddButtons(2);
  const struct {
    const char* name;
    const char* power;
    int modification;
    int level;
    const char* frame;
    const char* text;
    bool keywords;
  } cases[] = {
      {"a base power at level 2", "power_0001", 0, 2, "sprite_frame_normal_0", "+15%", false},
      {"a mech power with its keywords", "power_0002", 1, 1, "sprite_frame_fire_0", "Stun strikes", true},
  };
  for (const auto& c : cases) {
    PowerDef& power = Power(c.power);
    power.m_ModificationType = static_cast<Raid::ModificationType>(c.modification);
    // Only the keyword case replaces the text. The other keeps the power's own description, from
    // which the "+15%" of level 2 comes.
    if (c.keywords) power.m_DescriptionTID = "[stunK] strikes";
    card->Setup(power, c.keywords, c.level);
    Settle();
    // Below a point at 960, 700: the centre 210 + 15 lower.
    MoveBelow({960.0f, 700.0f, 0.0f}, 15.0f, 20.0f);
    h.Step();
    const std::string dump = e.Facility<engine::UiScreen>().Dump();
    const std::string self = card->GetObject().Name();
    // Returns the part's line of the dump, or an empty string if the part is not drawn. The space
    // after the path keeps a name from matching a longer one that begins the same way. On a last
    // line without a line break the length is cut off at the end of the text.
    const auto line = [&](const std::string& part) {
      const std::string start = "Canvas/" + self + "/" + part + " ";
      const std::size_t at = dump.find(start);
      return at == std::string::npos ? std::string() : dump.substr(at, dump.find('\n', at) - at);
    };
    // The centre is at (960, 700 - 225 = 475). Less half of 300 by 420, that puts the lower left
    // corner at (810, 265).
    EXPECT_NE(line("Background").find("[810,265 300x420]"), std::string::npos) << c.name << "\n" << dump;
    EXPECT_NE(line("Frame").find(std::string("sprite=") + c.frame), std::string::npos) << c.name << "\n" << dump;
    const RarityDef* rarity = power.GetRarityDef();
    ASSERT_NE(rarity, nullptr) << c.name;
    EXPECT_NE(line("Rarity").find("sprite=" + rarity->m_PowerFrame), std::string::npos) << c.name << "\n" << dump;
    EXPECT_NE(line("Desktop/Name").find('"' + power.Name + '"'), std::string::npos) << c.name << "\n" << dump;
    const std::string description = line("Desktop/Description");
    EXPECT_NE(description.find(c.text), std::string::npos) << c.name << "\n" << dump;
    // A hidden part has no line in the dump, so an empty line stands for a hidden keyword row.
    EXPECT_EQ(!line("Keywords/KeywordsFrame").empty(), c.keywords) << c.name << "\n" << dump;
    driver.Snapshot(std::string("power_card_face_") + c.power);
  }
}

}  // namespace

}  // namespace fight
