/*
 * Checks the password rules by themselves, then the text built from them, and last the tooltip
 * wired to a real text field inside an engine harness. The tests that build text first load a
 * small language table, so the expected strings rest on the words given here and not on the game's
 * own texts.
 */
#include "ui/tooltips/password_tooltip_checker.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/text_table.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text_input.h"
#include "ui/tooltips/password_rules.h"

namespace ui {

namespace {

// Must run before any rule text is built in a test. The length and symbol texts carry full stops
// so that the trimming at the end and at both ends is exercised.
void LoadRuleTexts(engine::Engine& e) {
  engine::Localization& table = e.Facility<core::TextTable>().Table();
  table.LoadJson(
      R"({"languages":[{"name":"Test","code":"xt"}],"terms":{
        "LOGIN/TID_PASSWORD_MUST_CONTAIN":{"xt":"Your password must contain:"},
        "LOGIN/TID_PASSWORD_LENGTH_SHORT":{"xt":"8 characters."},
        "LOGIN/TID_PASSWORD_DIGITS_SHORT":{"xt":"a digit"},
        "LOGIN/TID_PASSWORD_LOWERCASE_SHORT":{"xt":"a lower-case letter"},
        "LOGIN/TID_PASSWORD_UPPERCASE_SHORT":{"xt":"an upper-case letter"},
        "LOGIN/TID_PASSWORD_SYMBOLS_SHORT":{"xt":"..a symbol.."}}})",
      "login");
  table.SetCurrentLanguage("Test");
}

// The rules as five marks in order (length, digit, lower, upper, symbol).
std::string Marks(const ui::PasswordRules& r) {
  std::string marks;
  // A password of eight lower-case letters gives "ynynn": length and lower case met, the other
  // three not.
  for (const bool met : {r.length, r.digit, r.lowerCase, r.upperCase, r.symbol}) marks += met ? 'y' : 'n';
  return marks;
}

// The rows with non-ASCII text pin down what is counted. The accented row has six characters in
// eleven bytes, so counting bytes would wrongly tick the length, and its letters tick neither case
// rule.
TEST(PasswordRules, EachTypedPasswordTicksItsRules) {
  const struct {
    const char* typed;
    const char* marks;
  } cases[] = {
      {"abcdefgh", "ynynn"},
      {"Ab1!xyz", "nyyyy"},
      {"Abcdefg1~", "yyyyy"},
      {"Abcdefg1\\", "yyyyn"},
      {"Abcdefg1\"", "yyyyy"},
      {"Abcdefg1'", "yyyyy"},
      {"Abcdefg1`", "yyyyy"},
      {"\xC3\xA9\xC3\xA0\xC3\xBC \xC3\x89\xC3\x80", "nnnnn"},  // accented letters and a space
      {"abcdef\xC3\xA9", "nnynn"},                             // seven characters, eight bytes
      {"abcdef\xF0\x9F\x98\x80", "ynynn"},                     // seven code points, eight 16-bit units
      {"", "nnnnn"},
  };
  for (const auto& c : cases) EXPECT_EQ(Marks(ui::CheckPasswordRules(c.typed)), c.marks) << c.typed;
}

// ASCII has 32 punctuation characters, and leaving out the backslash makes 31. The loop covers all
// 128 ASCII codes, so an added or lost symbol changes the count.
TEST(PasswordRules, TheSymbolsAreTheAsciiPunctuationButTheBackslash) {
  int symbols = 0;
  for (char32_t c = 0; c < 0x80; ++c) symbols += ui::IsPasswordSymbol(c) ? 1 : 0;
  EXPECT_EQ(symbols, 31);
  EXPECT_FALSE(ui::IsPasswordSymbol(U'\\'));
  EXPECT_FALSE(ui::IsPasswordSymbol(U' '));
  EXPECT_FALSE(ui::IsPasswordSymbol(U'\u00BF'));
}

// The password meets two of the five rules, so both sprites appear, and the texts with full stops
// in the table must come out without them.
TEST(PasswordTooltipChecker, TheRuleTextListsTicksAndCrossesWithoutEndFullStops) {
  engine::Harness h;
  LoadRuleTexts(h.GetEngine());
  EXPECT_EQ(PasswordTooltipChecker::BuildRuleText("abcdefgh"),
            "Your password must contain:\n"
            "\n<sprite name=\"tick\"> 8 characters"
            "\n<sprite name=\"cancel\"> a digit"
            "\n<sprite name=\"tick\"> a lower-case letter"
            "\n<sprite name=\"cancel\"> an upper-case letter"
            "\n<sprite name=\"cancel\"> a symbol");
}

TEST(PasswordTooltipChecker, TheBoxShowsWhileThePasswordIsNotEmpty) {
  engine::Harness h;
  LoadRuleTexts(h.GetEngine());
  engine::Object& form = h->CreateObject("Form");
  form.Add<engine::RectNode>();
  auto& field = h->CreateObject("Password", &form).Add<engine::TextInput>();
  engine::Object& box = h->CreateObject("InfoBox", &form);
  engine::Object& text = h->CreateObject("Text", &box);
  auto& rect = text.Add<engine::RectNode>();
  auto& label = text.Add<engine::Label>();
  engine::Object& right = h->CreateObject("ArrowRight", &box);
  engine::Object& left = h->CreateObject("ArrowLeft", &box);
  auto& checker = form.Add<PasswordTooltipChecker>();
  checker.m_InfoBox = &box;
  checker.m_TextContent = &label;
  checker.m_TextSize = 30.0f;
  // The arrow choice is set before the first step, since `OnStart` reads it once and later changes
  // would not move the arrow.
  checker.m_UsesRightArrow = true;
  checker.m_ArrowRight = &right;
  checker.m_ArrowLeft = &left;
  checker.Watch(field);
  h.Step();
  EXPECT_FALSE(box.ActiveSelf());
  EXPECT_TRUE(right.ActiveSelf());
  EXPECT_FALSE(left.ActiveSelf());

  // A twin label measures the text before any resizing.
  engine::Object& twinObject = h->CreateObject("Twin", &box);
  twinObject.Add<engine::RectNode>();
  auto& twin = twinObject.Add<engine::Label>();
  // The twin gets the same upper font size as the checker's `m_TextSize`, so that both labels
  // measure the text under equal limits.
  twin.SetFontSizeRange(twin.FontSizeMin(), 30.0f);
  twin.SetText(PasswordTooltipChecker::BuildRuleText("a"));
  const engine::Vec2 preferred = twin.PreferredSize();

  // Calling the handler directly tests showing, text and size without relying on the event.
  checker.OnPasswordChanged("a");
  EXPECT_TRUE(box.ActiveSelf());
  EXPECT_EQ(label.Text(), PasswordTooltipChecker::BuildRuleText("a"));
  EXPECT_FLOAT_EQ(label.FontSizeMax(), 30.0f);
  EXPECT_FLOAT_EQ(rect.Size().x, preferred.x);
  EXPECT_FLOAT_EQ(rect.Size().y, preferred.y);
  checker.OnPasswordChanged("");
  EXPECT_FALSE(box.ActiveSelf());

  // Typing into the field goes through the event instead, so this part fails if `Watch` or the
  // registered name no longer match.
  h.Type(field, "Ab1!");
  h.Step();
  EXPECT_TRUE(box.ActiveSelf());
  EXPECT_EQ(label.Text(), PasswordTooltipChecker::BuildRuleText("Ab1!"));
}

}  // namespace

}  // namespace ui
