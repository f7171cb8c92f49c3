/*
 * Tests the form checks as a table of inputs and the text expected for each, with no backend or
 * session involved. The fixture loads a small language in which a term translates to itself in
 * angle brackets, so a result shows both which rule answered and that its text was translated.
 * Time comes from the harness clock, which date tests set before calling a check. Many rows break
 * two rules at once, because the order in which faults are told is part of what is tested.
 */
#include "account/signup/signup_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/login/login_manager.h"
#include "core/text/text_table.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/wall_clock.h"

namespace {

// A term that a row expects has to be listed here, since the test language is built from this
// array and holds nothing else.
constexpr const char* kTerms[] = {
    "POPUPS/TID_USERNAME_EMPTY",
    "POPUPS/TID_USERNAME_LENGTH",
    "ERROR/TID_USERNAME_HAS_INVALID_WORDS",
    "POPUPS/TID_USERNAME_HAS_SYMBOLS",
    "LOGIN/TID_TEXT_INSERT_VALID_PASSWORD",
    "LOGIN/TID_PASSWORD_LENGTH",
    "LOGIN/TID_PASSWORD_WHITESPACES",
    "LOGIN/TID_PASSWORD_DIGITS",
    "LOGIN/TID_PASSWORD_LOWERCASE",
    "LOGIN/TID_PASSWORD_UPPERCASE",
    "LOGIN/TID_PASSWORD_SYMBOLS",
    "LOGIN/TID_PASSWORD_INVALID",
    "ERROR/TID_BIRTH_DATE_INVALID",
    "ERROR/TID_BIRTH_DATE_UNDER_AGE",
    "LOGIN/TID_TEXT_INSERT_VALID_EMAIL",
    "ERROR/TID_NAME_FIELD_EMPTY",
    "ERROR/TID_SURNAME_FIELD_EMPTY",
    "ERROR/TID_YEAR_FIELD_EMPTY",
    "ERROR/TID_MONTH_FIELD_EMPTY",
    "ERROR/TID_DAY_FIELD_EMPTY",
    "ERROR/TID_COUNTRY_FIELD_EMPTY",
    "LOGIN/TID_TEXT_PASSWORD_NO_MATCH",
    "ERROR/TID_TOU_FIELD_EMPTY",
};

// Each term translates to "<" + term + ">", so a test can tell which text a
// check gave and that it was translated.
std::string Shown(std::string_view term) {
  // Used on both sides, to write the table and to build the expected text, so the two cannot drift
  // apart.
  std::string text("<");
  text.append(term).append(">");
  return text;
}

// Has to equal the line `ValidDate` logs, letter for letter, as the journal is searched for it.
constexpr const char* kInvalidDateLine = "[PopupAgeCheckerHandler] Try/Catch - Invalid date";

class SignUpChecks : public ::testing::Test {
 protected:
  SignUpChecks() {
    std::string document = R"({"languages":[{"name":"Test","code":"xt"}],"terms":{)";
    // Empty for the first term and a comma afterwards, which keeps a leading comma out of the JSON
    // object. The terms are inserted without escaping, so they must not hold quotes or
    // backslashes.
    const char* separator = "";
    for (const char* term : kTerms) {
      document.append(separator).append("\"").append(term).append("\":{\"xt\":\"").append(Shown(term)).append("\"}");
      separator = ",";
    }
    document += "}}";
    engine::Localization& table = h_->Facility<core::TextTable>().Table();
    table.LoadJson(document, "signup");
    // Chosen after loading, as the language "Test" comes from the document itself.
    table.SetCurrentLanguage("Test");
  }

  // Midnight UTC of that day plus `ms`.
  void SetToday(int year, int month, int day, std::int64_t ms = 0) {
    // The offset is in milliseconds, so a test can name a moment within the day, up to 86,399,999
    // for its last one.
    h_.SetUtcNow(engine::FromCivil({year, month, day, 0, 0, 0, 0, 0}) + ms);
  }

  engine::Harness h_;
};

using account::LoginManager;

TEST_F(SignUpChecks, UsernamesGiveTheTextOfTheirFirstFailingRule) {
  // The names of 15 and 16 letters sit on either side of the limit. The row of fifteen accented
  // letters takes 30 bytes and still passes, which a limit in bytes would refuse.
  const struct {
    const char* username;
    const char* term;  // null: passes
  } cases[] = {
      {"", "POPUPS/TID_USERNAME_EMPTY"},
      {"abcdefghijklmno", nullptr},
      {"abcdefghijklmnop", "POPUPS/TID_USERNAME_LENGTH"},
      {"ToLkFan", "ERROR/TID_USERNAME_HAS_INVALID_WORDS"},
      {"MYTOLK", "ERROR/TID_USERNAME_HAS_INVALID_WORDS"},
      {"a.b", nullptr},
      {"\xC3\x89lodie", nullptr},  // "Élodie"
      {"a_b", "POPUPS/TID_USERNAME_HAS_SYMBOLS"},
      {"a b", "POPUPS/TID_USERNAME_HAS_SYMBOLS"},
      {"Player42", nullptr},
      {"abc\xFF", "POPUPS/TID_USERNAME_HAS_SYMBOLS"},  // a malformed byte
      // Fifteen two-byte letters are fifteen characters.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
       "\xA9\xC3\xA9",
       nullptr},
      // A symbol past the length limit: the length is told first.
      {"abcdefghijklmnop_", "POPUPS/TID_USERNAME_LENGTH"},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> error = LoginManager::CheckUsername(c.username);
    // Passing rows are tested apart, so that a failure prints the text that was given instead of
    // comparing with a null term.
    if (c.term == nullptr) {
      EXPECT_FALSE(error.has_value()) << c.username << " -> " << error.value_or("");
    } else {
      EXPECT_EQ(error, Shown(c.term)) << c.username;
    }
  }
}

TEST_F(SignUpChecks, PasswordsGiveTheTextOfTheirFirstFailingRule) {
  // Rows follow the order of the rules, and most break the rule they name while meeting those
  // before it. A backslash does not count as a symbol, so "Abcdefg1\" fails, but it is allowed
  // beside one that does. The tab row gets the general text because the whitespace rule looks for
  // the space character alone.
  const struct {
    const char* password;
    const char* term;
  } cases[] = {
      {"", "LOGIN/TID_TEXT_INSERT_VALID_PASSWORD"},
      {"Ab1!xyz", "LOGIN/TID_PASSWORD_LENGTH"},
      {"a b c d", "LOGIN/TID_PASSWORD_LENGTH"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "LOGIN/TID_PASSWORD_LENGTH"},  // 7, 14 bytes
      {"Abc defg1!", "LOGIN/TID_PASSWORD_WHITESPACES"},
      {"Abcdefgh!", "LOGIN/TID_PASSWORD_DIGITS"},
      {"ABCDEFG1!", "LOGIN/TID_PASSWORD_LOWERCASE"},
      {"abcdefg1!", "LOGIN/TID_PASSWORD_UPPERCASE"},
      {"Abcdefg1\\", "LOGIN/TID_PASSWORD_SYMBOLS"},
      {"Abcdefg12", "LOGIN/TID_PASSWORD_SYMBOLS"},
      {"Abcdefg1!\xC3\xA9", "LOGIN/TID_PASSWORD_INVALID"},
      {"Abcdefg1!\t", "LOGIN/TID_PASSWORD_INVALID"},
      {"Abcdefg1~", nullptr},
      {"Abcdefg1\\!", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> error = LoginManager::ValidatePassword(c.password);
    if (c.term == nullptr) {
      EXPECT_FALSE(error.has_value()) << c.password << " -> " << error.value_or("");
    } else {
      EXPECT_EQ(error, Shown(c.term)) << c.password;
    }
  }
}

TEST_F(SignUpChecks, DatesAreCheckedAsCalendarDatesAndForAgeByTheServerClock) {
  // Ten in the morning UTC on 15 March 2026. The row born on 15 March 2008 shows that a birthday
  // counts from midnight on, and the one a day later is still under age.
  SetToday(2026, 3, 15, 10 * 3'600'000);
  const struct {
    const char* year;
    const char* month;
    const char* day;
    const char* term;
    // Tells apart the two ways to be invalid: numbers that form no date are logged, text that does
    // not read as a 32-bit number is not. "99999999999" belongs to the second kind, as it is out
    // of range.
    bool logged;
  } cases[] = {
      {"2000", "2", "31", "ERROR/TID_BIRTH_DATE_INVALID", true},
      {"2000", "13", "1", "ERROR/TID_BIRTH_DATE_INVALID", true},
      {"0", "1", "1", "ERROR/TID_BIRTH_DATE_INVALID", true},
      {"2000", "2", "x", "ERROR/TID_BIRTH_DATE_INVALID", false},
      {"2000", "2", "", "ERROR/TID_BIRTH_DATE_INVALID", false},
      {"99999999999", "2", "1", "ERROR/TID_BIRTH_DATE_INVALID", false},
      {"2008", "3", "15", nullptr, false},  // the 18th birthday is today
      {"2008", "3", "16", "ERROR/TID_BIRTH_DATE_UNDER_AGE", false},
      {"9999", "12", "31", "ERROR/TID_BIRTH_DATE_UNDER_AGE", false},
      {" 1990 ", "+7", "04", nullptr, false},
  };
  for (const auto& c : cases) {
    // The journal keeps its lines between rows, so without clearing it one logged date would make
    // the later unlogged rows fail.
    h_.GetJournal().Clear();
    const std::optional<std::string> error = LoginManager::ValidDate(c.year, c.month, c.day);
    std::string label(c.year);
    label.append("/").append(c.month).append("/").append(c.day);
    if (c.term == nullptr) {
      EXPECT_FALSE(error.has_value()) << label << " -> " << error.value_or("");
    } else {
      EXPECT_EQ(error, Shown(c.term)) << label;
    }
    // Asks whether the line was logged at all, not how many times.
    EXPECT_EQ(h_.GetJournal().Count("game", kInvalidDateLine) > 0, c.logged) << label;
  }
}

TEST_F(SignUpChecks, ALeapDayBirthdayComesOfAgeOnTheTwentyEighth) {
  // The last millisecond of 27 February, so the pair of checks pins the change to midnight of the
  // 28th. 2026 has no 29 February.
  SetToday(2026, 2, 27, 86'399'999);
  EXPECT_EQ(LoginManager::ValidDate("2008", "2", "29"), Shown("ERROR/TID_BIRTH_DATE_UNDER_AGE"));
  SetToday(2026, 2, 28);
  EXPECT_FALSE(LoginManager::ValidDate("2008", "2", "29").has_value());
  // Not a day earlier in a year whose 1 March follows.
  SetToday(2026, 3, 1);
  // Someone born on 1 March is of age on that very day and someone born on the 2nd is not, so the
  // shortened February does not move other birthdays.
  EXPECT_FALSE(LoginManager::ValidDate("2008", "3", "1").has_value());
  EXPECT_EQ(LoginManager::ValidDate("2008", "3", "2"), Shown("ERROR/TID_BIRTH_DATE_UNDER_AGE"));
}

TEST_F(SignUpChecks, TheFormPreparationReadsDatePartsAndExactCountryNames) {
  // Covers the successful case in full; the second form mixes an empty year, a good month and a
  // day that is no number to show that the flags are independent.
  const account::SignUpFormData france = account::PrepareSignUpForm("1990", "7", "4", "France");
  EXPECT_TRUE(france.yearFilled && france.monthFilled && france.dayFilled && france.countryValid);
  EXPECT_EQ(france.country, "FR");
  const account::SignUpFormData lower = account::PrepareSignUpForm("", "7", "x", "france");
  EXPECT_FALSE(lower.yearFilled);
  EXPECT_TRUE(lower.monthFilled);
  EXPECT_FALSE(lower.dayFilled);
  EXPECT_FALSE(lower.countryValid);
  // An unknown name is handed back as typed, not emptied.
  EXPECT_EQ(lower.country, "france");
}

TEST_F(SignUpChecks, TheFormReportsItsFirstFailingConditionInOrder) {
  SetToday(2026, 3, 15);
  // The defaults make a form that passes, so a row names just the fields it spoils. Designated
  // initializers must follow the order of declaration, which matters when fields are added or
  // moved.
  struct Form {
    bool email = true, match = true, name = true, surname = true;
    std::string year = "1990", month = "7", day = "4", country = "France";
    std::string password = "Abcdefg1!", username = "Player";
    bool terms = true;
  };
  // Goes through `PrepareSignUpForm` first, so the flags and the raw date texts passed to the
  // validation come from the same input.
  const auto validate = [](const Form& f) {
    const account::SignUpFormData data = account::PrepareSignUpForm(f.year, f.month, f.day, f.country);
    return LoginManager::ValidateSignUpForm(f.email, f.match, f.name, f.surname, data.yearFilled, data.monthFilled,
                                            data.dayFilled, data.countryValid, f.year, f.month, f.day, f.password,
                                            f.username, f.terms);
  };
  // Proves the default form is accepted. Otherwise a fault in the defaults could be what the rows
  // below report.
  EXPECT_FALSE(validate(Form{}).has_value());

  // Most rows spoil a second field that comes later in the order, and the expected term is that of
  // the earlier one. In the row with day 31 of month 2, the misspelt country must stay untold. For
  // the under-age row, 2010 plus 18 is 2028, after the 2026 set above.
  const struct {
    const char* label;
    Form form;
    const char* term;
  } cases[] = {
      {"bad e-mail before an empty username", {.email = false, .username = ""}, "LOGIN/TID_TEXT_INSERT_VALID_EMAIL"},
      {"empty username before the name", {.name = false, .username = ""}, "POPUPS/TID_USERNAME_EMPTY"},
      {"bad username with an empty year", {.year = "", .username = "a_b"}, "POPUPS/TID_USERNAME_HAS_SYMBOLS"},
      {"no name", {.name = false, .surname = false}, "ERROR/TID_NAME_FIELD_EMPTY"},
      {"no surname", {.surname = false, .year = ""}, "ERROR/TID_SURNAME_FIELD_EMPTY"},
      {"empty year", {.year = "", .month = ""}, "ERROR/TID_YEAR_FIELD_EMPTY"},
      {"empty month", {.month = "", .day = ""}, "ERROR/TID_MONTH_FIELD_EMPTY"},
      {"day no number", {.day = "x"}, "ERROR/TID_DAY_FIELD_EMPTY"},
      {"impossible date before the country",
       {.month = "2", .day = "31", .country = "france"},
       "ERROR/TID_BIRTH_DATE_INVALID"},
      {"under age", {.year = "2010"}, "ERROR/TID_BIRTH_DATE_UNDER_AGE"},
      {"country in another case", {.country = "france"}, "ERROR/TID_COUNTRY_FIELD_EMPTY"},
      {"weak password before the repetition", {.match = false, .password = "abc"}, "LOGIN/TID_PASSWORD_LENGTH"},
      {"passwords differ", {.match = false, .terms = false}, "LOGIN/TID_TEXT_PASSWORD_NO_MATCH"},
      {"terms refused", {.terms = false}, "ERROR/TID_TOU_FIELD_EMPTY"},
  };
  for (const auto& c : cases) EXPECT_EQ(validate(c.form), Shown(c.term)) << c.label;
}

TEST_F(SignUpChecks, PasswordsMatchOnlyWhenBothAreGivenAndEqual) {
  // The pair of empty texts is the telling row: the two are equal, yet the answer must be false.
  // The second row shows that case counts.
  const struct {
    const char* first;
    const char* second;
    bool match;
  } cases[] = {
      {"Abcdefg1!", "Abcdefg1!", true}, {"Abcdefg1!", "abcdefg1!", false}, {"", "", false},
      {"Abcdefg1!", "", false},         {"", "Abcdefg1!", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LoginManager::VerifyPasswordsMatch(c.first, c.second), c.match) << c.first << " / " << c.second;
}

}  // namespace
