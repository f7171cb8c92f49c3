/*
 * Checks the floating text on objects built from the real HUD template. One table drives the Setup
 * overloads and compares text, colours, splash, alpha and scale; the later tests cover font
 * styles, faulty content, repeated scaling, disabling with and without destruction, and the lines
 * finally drawn. Expected names and palette colours are read from the game data, while sprite
 * names and fixed colours are written out. Tests that depend on OnStart, the animation or
 * destruction advance the engine with h.Step before looking.
 */
#include "fight/hud/combat_floating_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "engine/ui/ui_rect.h"
#include "fight/hud/hud_templates.h"
#include "fight/testing/hud_fixture.h"

namespace fight {

namespace {

using engine::testing::The;
using Kind = Raid::TypeOfSkill;

constexpr const char* kPoison = "status_effect_0030";     // debuff with an amount
constexpr const char* kProtected = "status_effect_0016";  // buff, amount in percent
constexpr const char* kPassive = "status_effect_0029";    // invisible
constexpr const char* kBlockDebuffs = "status_effect_0003";

const StatusEffectDef& Status(const char* id) { return GameUtils::GameData().GetStatusEffectById(id); }

std::string Name(const char* id) { return GameUtils::GetTranslation(Status(id).m_NameTID); }

// Gives "#RRGGBBAA", the same form Colour() and Outline() return, so the strings can be compared
// directly.
std::string Palette(TolkColors::ColorId id) {
  return engine::ColorHex(GameUtils::GameData().GetTolkColors()->GetColor(id).ToColor());
}

class CombatFloatingTextTest : public fight_testing::HudFixture {
 protected:
  CombatFloatingText& Make() {
    // The qualifier is needed, since an unqualified call would find this Make, which takes no
    // arguments.
    engine::Object& object = CardsFixture::Make(fight::HudTemplates::kFloatingText);
    return The(object.Get<CombatFloatingText>());
  }
  static std::string TextOf(CombatFloatingText& t) { return The(t.m_FloatingText).Text(); }
  static std::string Colour(CombatFloatingText& t) { return engine::ColorHex(The(t.m_FloatingText).GetColor()); }
  static std::string Outline(CombatFloatingText& t) { return engine::ColorHex(The(t.m_FloatingText).OutlineColor()); }
  // The splash's sprite name while it is drawn, else "".
  static std::string Splash(CombatFloatingText& t) {
    const engine::Image& splash = The(t.m_SplashImage);
    // Both conditions count: ShowSplash(nullptr) only disables the image, so a sprite can still be
    // assigned to a splash that is not drawn.
    return splash.Enabled() && splash.GetSprite() != nullptr ? splash.GetSprite()->name : "";
  }
};

// Spelled out as text instead of taken from the component's own constants, so that a changed
// colour there makes the table fail.
constexpr const char* kWhite = "#FFFFFFFF";
constexpr const char* kBlack = "#000000FF";
constexpr const char* kRed = "#FF0000FF";
constexpr const char* kGreen = "#00FF00FF";
constexpr const char* kCyan = "#00FFFFFF";
constexpr const char* kYellow = "#FFFF00FF";

// Runs each form of Setup once on a new object and compares everything it should leave behind.
TEST_F(CombatFloatingTextTest, EachSetUpShowsItsTextColoursSplashAlphaAndScale) {
  const std::string executed = GameUtils::GetTranslation("MISC/TID_EXECUTED");
  const std::string blocked = GameUtils::GetTranslation("GAMEPLAY/TID_BLOCKED");
  const std::string gold = Palette(TolkColors::ColorId::GOLD);
  const std::string pink = Palette(TolkColors::ColorId::PINK);
  // The tag holds six digits without alpha: substr(1, 6) skips the "#" and drops the last two,
  // turning "#FFEB04FF" into "FFEB04".
  const std::string goldTag = "<color=#" + gold.substr(1, 6) + ">";
  const std::string pinkTag = "<color=#" + pink.substr(1, 6) + ">";
  struct Case {
    const char* name;
    std::function<void(CombatFloatingText&)> setup;
    std::string text;
    std::string colour;
    std::string outline;
    std::string splash;
    float alpha;
    // The expected local scale of the text's own object, which the template starts at 1. The
    // animated root has a scale of its own and is not meant here.
    float scale;
  };
  // Builds a call to the ten-argument Setup, with the destroy flag fixed to true as the loop below
  // expects.
  const auto full = [](const char* text, bool critical, bool effective, bool unkillable, bool instakill, bool kill,
                       Kind kind, const char* source = "", bool scale = true) {
    // Captures by copy because the returned function runs after these parameters are gone. The
    // text and source pointers stay valid since the table passes string literals and constants.
    return [=](CombatFloatingText& t) {
      t.Setup(text, critical, effective, unkillable, instakill, kill, kind, source, scale, true);
    };
  };
  // Some rows set flags that must have no effect: heals and shields pass unkillable and still keep
  // a black outline, and the ultimate row is critical and effective yet shows no splash, though
  // its scale still grows to 1.2. The unkillable outline "#878700FF" is the component's 135, 135,
  // 0, as 135 is 87 in hexadecimal. The first row names poison as its source but expects no icon,
  // because the executed text replaces it.
  const Case cases[] = {
      {"executed", full("-25", true, true, false, true, false, Kind::DAMAGE, kPoison), executed, kRed, kBlack,
       "splash_vulnerable_critical_damage", 1.0f, 1.3f},
      {"executed and died", full("-25", false, false, false, true, true, Kind::DAMAGE),
       executed + CombatFloatingText::kDeathMark, kRed, kBlack, "", 1.0f, 1.1f},
      {"died", full("-25", false, false, false, false, true, Kind::DAMAGE),
       "-25" + std::string(CombatFloatingText::kDeathMark), kRed, kBlack, "", 1.0f, 1.0f},
      {"critical, effective, no scaling", full("-9", true, true, false, false, false, Kind::DAMAGE, "", false), "-9",
       kRed, kBlack, "splash_vulnerable_critical_damage", 1.0f, 1.0f},
      {"critical damage", full("-9", true, false, false, false, false, Kind::DAMAGE), "-9", kRed, kBlack,
       "splash_critical_damage", 1.0f, 1.1f},
      {"effective damage", full("-9", false, true, false, false, false, Kind::DAMAGE), "-9", kRed, kBlack,
       "splash_vulnerable_damage", 1.0f, 1.1f},
      {"unkillable damage", full("-9", false, false, true, false, false, Kind::DAMAGE), "-9", kYellow, "#878700FF", "",
       1.0f, 1.0f},
      {"critical shield", full("+5", true, false, true, false, false, Kind::SHIELD), "+5", kWhite, kBlack,
       "splash_critical_shield", 1.0f, 1.1f},
      {"shield", full("+5", false, false, true, false, false, Kind::SHIELD), "+5", kCyan, kBlack, "", 1.0f, 1.0f},
      {"critical heal", full("+7", true, false, true, false, false, Kind::HEAL), "+7", kGreen, kBlack,
       "splash_critical_heal", 1.0f, 1.1f},
      {"heal", full("+7", false, false, false, false, false, Kind::HEAL), "+7", kGreen, kBlack, "", 1.0f, 1.0f},
      {"ultimate like any", full("12", true, true, false, false, false, Kind::ULTIMATE), "12", kWhite, kBlack, "", 1.0f,
       1.2f},
      {"instant like any", full("12", false, false, false, false, false, Kind::INSTANT), "12", kWhite, kBlack, "", 1.0f,
       1.0f},
      {"non-instant like any", full("12", false, false, false, false, false, Kind::NON_INSTANT), "12", kWhite, kBlack,
       "", 1.0f, 1.0f},
      {"buff source", full("-25", false, false, false, false, false, Kind::DAMAGE, kProtected),
       "-25<color=white>(</color>" + goldTag +
           "<sprite tint=1 name=\"status_protected\"></color><color=white>)</color>",
       kRed, kBlack, "", 1.0f, 1.0f},
      {"plain text", [](CombatFloatingText& t) { t.Setup("+2<sprite name=mana_icon>", true); },
       "+2<sprite name=mana_icon>", kWhite, kBlack, "", 1.0f, 1.0f},
      {"stat HP 0", [](CombatFloatingText& t) { t.Setup(0, "HP", true); }, "<sprite tint=1 name=\"health\">0", kRed,
       kBlack, "", 1.0f, 1.0f},
      {"stat ATK 0", [](CombatFloatingText& t) { t.Setup(0, "ATK", true); }, "<sprite tint=1 name=\"attack\">0%", kRed,
       kBlack, "", 1.0f, 1.0f},
      {"stat ATK -5", [](CombatFloatingText& t) { t.Setup(-5, "ATK", true); }, "<sprite tint=1 name=\"attack\">-5%",
       kRed, kBlack, "", 1.0f, 1.0f},
      {"stat SUPP", [](CombatFloatingText& t) { t.Setup(4, "SUPP", true); }, "<sprite tint=1 name=\"healing\">+4%",
       "#FFEB04FF", kBlack, "", 1.0f, 1.0f},
      {"stat CRIT DMG", [](CombatFloatingText& t) { t.Setup(3, "CRIT DMG", true); },
       "<sprite tint=1 name=\"crit_damage\">+3%", "#FFEB04FF", kBlack, "", 1.0f, 1.0f},
      {"status gained", [](CombatFloatingText& t) { t.Setup(Status(kPoison), 3, true, true); },
       "<sprite tint=1 name=\"status_poison\">" + Name(kPoison) + " 3", pink, kBlack, "", 1.0f, 1.0f},
      {"status lost", [](CombatFloatingText& t) { t.Setup(Status(kPoison), 3, false, true); },
       "<sprite tint=1 name=\"status_poison\">" + Name(kPoison) + " 3", pink, kBlack, "", 0.5f, 1.0f},
      {"status in percent", [](CombatFloatingText& t) { t.Setup(Status(kProtected), 25, true, true); },
       "<sprite tint=1 name=\"status_protected\">" + Name(kProtected) + " 25%", gold, kBlack, "", 1.0f, 1.0f},
      {"invisible status", [](CombatFloatingText& t) { t.Setup(Status(kPassive), 2, true, true); }, Name(kPassive),
       gold, kBlack, "", 1.0f, 1.0f},
      {"blocked", [](CombatFloatingText& t) { t.Setup(Status(kPoison), Status(kBlockDebuffs), true); },
       "(" + pinkTag + "<sprite tint=1 name=\"status_poison\"></color> " + blocked + " " + goldTag +
           "<sprite tint=1 name=\"status_blockDebuffs\"></color>)",
       kWhite, kBlack, "", 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own object: scale bonuses multiply, and the stat form leaves alpha and
    // styles alone, so a shared text would carry values from one case into the next.
    CombatFloatingText& text = Make();
    c.setup(text);
    EXPECT_EQ(TextOf(text), c.text);
    EXPECT_EQ(Colour(text), c.colour);
    EXPECT_EQ(Outline(text), c.outline);
    EXPECT_EQ(Splash(text), c.splash);
    EXPECT_FLOAT_EQ(The(text.m_CanvasGroup).GetAlpha(), c.alpha);
    // One axis is enough, as Setup multiplies the whole vector by a single factor.
    EXPECT_FLOAT_EQ(text.GetObject().GetTransform().LocalScale().x, c.scale);
    EXPECT_TRUE(text.m_DestroyWhenDisabled);
  }
  // Checked once after the loop, so an error logged by any case fails the test. This also shows
  // that the invisible status has a keyword entry, since its icon is looked up too.
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(CombatFloatingTextTest, LostStatusesAreBoldAndStruckThroughWhileGainedOnesKeepOnlyThoseTwoStyles) {
  CombatFloatingText& lost = Make();
  lost.Setup(Status(kPoison), 1, false, true);
  EXPECT_EQ(The(lost.m_FloatingText).Styles(), engine::FontStyles::Bold | engine::FontStyles::Strikethrough);

  CombatFloatingText& gained = Make();
  // Starts with one style that must go and one that may stay. The result is strikethrough alone,
  // which proves both that italic is masked out and that a gained status does not add bold.
  The(gained.m_FloatingText).SetStyles(engine::FontStyles::Italic | engine::FontStyles::Strikethrough);
  gained.Setup(Status(kPoison), 1, true, true);
  EXPECT_EQ(The(gained.m_FloatingText).Styles(), engine::FontStyles::Strikethrough);

  // A stat change leaves alpha and style as the text had them.
  lost.Setup(3, "CRIT", true);
  EXPECT_FLOAT_EQ(The(lost.m_CanvasGroup).GetAlpha(), 0.5f);
  EXPECT_EQ(The(lost.m_FloatingText).Styles(), engine::FontStyles::Bold | engine::FontStyles::Strikethrough);
}

// Covers three kinds of bad content: a stat key outside the table, a source id without a
// definition, and a status whose keyword does not exist.
TEST_F(CombatFloatingTextTest, ContentFaultsAreReportedAndLeaveTheIconOut) {
  CombatFloatingText& unknownStat = Make();
  unknownStat.Setup(4, "SPEED", true);
  // An unknown stat still writes a tag, with an empty name, because its sprite is an empty string
  // and not an absent icon. The plus comes from the value 4, although the number itself is left
  // out.
  EXPECT_EQ(TextOf(unknownStat), "<sprite tint=1 name=\"\">+");
  EXPECT_EQ(Errors().at(0), "Trying to display the image of a non-written stat type");

  // Sets the earlier error aside, so the exact comparison below sees only what the next Setup
  // logs.
  MarkErrors();
  CombatFloatingText& unknownSource = Make();
  unknownSource.Setup("-3", false, false, false, false, false, Kind::DAMAGE, "status_effect_9999", true, true);
  EXPECT_EQ(TextOf(unknownSource), "-3");
  EXPECT_EQ(Errors(), std::vector<std::string>{"Status effect 'status_effect_9999' has no definition"});

  MarkErrors();
  Edit(Status(kPoison)).m_KeywordIdentifier = "noSuchKeyword";
  CombatFloatingText& noKeyword = Make();
  noKeyword.Setup(Status(kPoison), 2, true, true);
  // Here the icon is absent, not merely empty, so no sprite tag is written and the name comes
  // first.
  EXPECT_EQ(TextOf(noKeyword), Name(kPoison) + " 2");
  EXPECT_EQ(Errors().size(), 2u) << "the keyword table's line and its trace";
}

// Both calls come before the first step, so OnStart has not yet run and records the product of the
// two factors, about 1.21, as the scale to return to.
TEST_F(CombatFloatingTextTest, RepeatedScalingMultipliesAndTheScaleIsRecordedOnceActive) {
  CombatFloatingText& text = Make();
  text.Setup("-9", true, false, false, false, false, Kind::DAMAGE, "", true, false);
  text.Setup("-9", true, false, false, false, false, Kind::DAMAGE, "", true, false);
  EXPECT_FLOAT_EQ(text.GetObject().GetTransform().LocalScale().x, 1.1f * 1.1f);
  h.Step();
  EXPECT_FLOAT_EQ(text.m_InitialScale.x, 1.1f * 1.1f);
}

TEST_F(CombatFloatingTextTest, DisabledWithoutDestroyReturnsToItsScaleAndReplaysFromZero) {
  CombatFloatingText& text = Make();
  text.Setup("-9", true, false, false, false, false, Kind::DAMAGE, "", true, false);
  // Gives the animation time to bring the root from zero to its full size, so the collapse checked
  // later is a real change.
  h.Step(30);
  engine::Object& root = The(text.m_AnimatedRoot);
  EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().x, 1.0f) << "the motion grew the text";
  // A scale Setup never produced. Getting 1.1 back after disabling proves that the recorded value
  // is restored, and not simply left untouched.
  text.GetObject().GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});

  text.GetObject().SetActive(false);
  EXPECT_FLOAT_EQ(text.GetObject().GetTransform().LocalScale().x, 1.1f);
  EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().x, 0.0f);
  text.GetObject().SetActive(true);
  // Read before any step, so it shows the state the animation starts from. Text and colour must
  // still be there, as a replay does not call Setup again.
  EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().x, 0.0f);
  EXPECT_EQ(TextOf(text), "-9");
  EXPECT_EQ(Colour(text), kRed);
  h.Step(30);
  EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(CombatFloatingTextTest, DisabledWithDestroyGoesWithItsObject) {
  CombatFloatingText& text = Make();
  text.Setup("+3", true);
  // A tracked reference turns null once the object is destroyed, so it can be tested afterwards;
  // the plain reference `text` must not be used after the step.
  engine::Ref<engine::Object> object = &text.GetObject();
  text.GetObject().SetActive(false);
  h.Step();
  EXPECT_EQ(object.Get(), nullptr);
}

// Looks at the lines drawn instead of the component's fields, first for a critical hit that kills
// and then for a lost status on the same object.
TEST_F(CombatFloatingTextTest, TheDrawListShowsTheNumberItsSplashAndItsFade) {
  CombatFloatingText& text = Make();
  text.Setup("-40", true, false, false, false, true, Kind::DAMAGE, "", true, true);
  // The root starts at zero scale, so the text is given time to grow before its lines are read.
  h.Step(20);
  const std::vector<std::string> lines = Lines(text.GetObject());
  // The splash comes first and the label second, which puts the number on top of its splash.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("sprite=splash_critical_damage"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("sprites=death"), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("#FF0000FF"), std::string::npos) << lines[1];
  text.Setup(Status(kPoison), 2, false, true);
  h.Step();
  // The label's alpha of 0.5 shows as 80 in hexadecimal, 128 of 255, in place of the palette
  // colour's own last two digits. The label is taken with back() because this Setup hides the
  // splash, so its index may differ from before.
  EXPECT_NE(Lines(text.GetObject()).back().find("#" + Palette(TolkColors::ColorId::PINK).substr(1, 6) + "80"),
            std::string::npos)
      << Lines(text.GetObject()).back();
}

}  // namespace

}  // namespace fight
