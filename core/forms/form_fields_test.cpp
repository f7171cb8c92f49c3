/*
 * Checks the country table and the functions that fill, filter and close the date and country
 * controls of a form. The fixture builds four dropdowns and a text input on a UI canvas, fixes the
 * clock in March 2024 and fills the options once, so each test starts from full lists. Tests then
 * set a dropdown's value or type a text, call the form function by hand and read back the options,
 * the chosen position and whether the list is open. Position 0 of a dropdown holds a placeholder,
 * so real entries start at 1.
 */
#include "core/forms/form_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/forms/countries.h"
#include "core/testing/shipped_files.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_screen.h"

namespace {

namespace FormFields = GameUtils::FormFields;

std::vector<std::string> Texts(const engine::Dropdown& dropdown) {
  std::vector<std::string> texts;
  for (const auto& option : dropdown.Options()) texts.push_back(option.text);
  return texts;
}

TEST(CountriesTest, FollowTheBackendsCountryNumbersWithTheirNames) {
  ASSERT_EQ(GameUtils::Countries.size(), 252u);
  std::set<std::string_view> codes;
  for (std::size_t i = 0; i < GameUtils::Countries.size(); ++i) {
    const GameUtils::CountryEntry& country = GameUtils::Countries[i];
    // A country's id equals its place in the table, so adding or moving a row shifts the ids of
    // those behind it.
    EXPECT_EQ(static_cast<std::size_t>(country.id), i) << country.code;
    EXPECT_EQ(country.code.size(), 2u);
    EXPECT_FALSE(country.name.empty());
    // A trailing tab or space would make the name differ from the same name typed by a player.
    EXPECT_NE(country.name.back(), '\t') << country.code;
    EXPECT_NE(country.name.back(), ' ') << country.code;
    codes.insert(country.code);
  }
  // The set drops duplicates, so 252 entries here prove that no code occurs twice.
  EXPECT_EQ(codes.size(), 252u);
  EXPECT_EQ(GameUtils::CountryNameOfCode("HK"), "Hong Kong");
  EXPECT_EQ(GameUtils::CountryNameOfCode("CI"), "Cote D'Ivoire");
  EXPECT_EQ(GameUtils::CountryNameOfCode("KP"), "Korea, Democratic People's Republic of");
  // An unknown code gives an empty name.
  EXPECT_EQ(GameUtils::CountryNameOfCode("ZZ"), "");
}

class FormFieldsTest : public ::testing::Test {
 protected:
  FormFieldsTest() {
    core_testing::UseShippedFiles(ui.h.GetEngine());
    // The clock is set before the options are filled because the newest year offered, 2024, comes
    // from it.
    ui.h.SetUtcNow(1709510400000);  // 2024-03-04
    FormFields::InitDateAndCountryOptions(year, month, day, names, country);
  }

  engine::Dropdown& MakeDropdown(const char* name) {
    return engine::testing::MakeNode(*ui.canvasObject, name).GetObject().Add<engine::Dropdown>();
  }
  // Sets the text without raising the input's own notification, then runs the filter directly, so
  // the result comes from this one call.
  void Type(const std::string& text) {
    input.SetTextWithoutNotify(text);
    FormFields::FilterCountries(country, input, names);
  }

  // Must stay the first member: the initializers below build their nodes on its canvas, and
  // members are initialized in declaration order.
  engine::testing::UiFixture ui;
  engine::Dropdown& year = MakeDropdown("Year");
  engine::Dropdown& month = MakeDropdown("Month");
  engine::Dropdown& day = MakeDropdown("Day");
  engine::Dropdown& country = MakeDropdown("Country");
  engine::TextInput& input =
      engine::testing::MakeNode(*ui.canvasObject, "CountryInput").GetObject().Add<engine::TextInput>();
  std::vector<std::string> names;
};

TEST_F(FormFieldsTest, OptionsAreFilledOnce) {
  const auto years = Texts(year);
  // One placeholder and the years 2024 down to 1901: 1 + 124 = 125 options.
  ASSERT_EQ(years.size(), 1u + (2024 - 1901 + 1));
  EXPECT_EQ(years[0], "Year");
  EXPECT_EQ(years[1], "2024");
  EXPECT_EQ(years.back(), "1901");
  EXPECT_EQ(Texts(month).size(), 13u);
  EXPECT_EQ(Texts(day), std::vector<std::string>{"Day"});
  EXPECT_EQ(Texts(country).size(), 253u);
  EXPECT_EQ(Texts(country)[0], "Country");
  EXPECT_EQ(names.size(), 252u);
  // The names hold no placeholder, so index 99 here is position 100 in the dropdown.
  EXPECT_EQ(names[99], "Hong Kong");

  // A second call must not append to the lists or to the names.
  FormFields::InitDateAndCountryOptions(year, month, day, names, country);
  EXPECT_EQ(Texts(year).size(), years.size());
  EXPECT_EQ(Texts(country).size(), 253u);
  EXPECT_EQ(names.size(), 252u);
}

TEST_F(FormFieldsTest, DaysFollowTheChosenMonthAndYear) {
  FormFields::RefreshDayOptions(year, month, day);
  EXPECT_EQ(Texts(day).size(), 1u) << "no month chosen";

  // Values are positions, not years: 1 is 2024, 2 is 2023.
  year.SetValue(1);  // 2024
  month.SetValue(1);
  FormFields::RefreshDayOptions(year, month, day);
  ASSERT_EQ(Texts(day).size(), 32u);
  day.SetValue(31);

  month.SetValue(2);
  FormFields::RefreshDayOptions(year, month, day);
  EXPECT_EQ(Texts(day).size(), 30u) << "February 2024 has 29 days";
  // Day 31 does not exist in the new month, so the choice drops to the last day, 29, instead of
  // returning to the placeholder.
  EXPECT_EQ(day.Value(), 29);

  year.SetValue(2);  // 2023
  FormFields::RefreshDayOptions(year, month, day);
  EXPECT_EQ(Texts(day).size(), 29u);
  EXPECT_EQ(day.Value(), 28);
}

TEST_F(FormFieldsTest, TypingFiltersTheCountries) {
  Type("fr");
  // Case does not matter, and the text must begin the name: "fr" does not bring in names that
  // merely contain it, such as those with "African".
  EXPECT_EQ(Texts(country), (std::vector<std::string>{"Choose a country", "France", "French Guiana", "French Polynesia",
                                                      "French Southern Territories"}));
  EXPECT_TRUE(country.IsExpanded());
  EXPECT_TRUE(input.IsFocused());
  EXPECT_EQ(input.CaretPosition(), 2);

  Type("France");
  EXPECT_EQ(Texts(country), (std::vector<std::string>{"Choose a country", "France"}));
  // A complete name selects its row, position 1 behind the placeholder, and closes the list.
  EXPECT_EQ(country.Value(), 1);
  EXPECT_FALSE(country.IsExpanded());

  Type("Cote D'Ivoire");
  EXPECT_EQ(country.Value(), 1);
  EXPECT_EQ(Texts(country)[1], "Cote D'Ivoire");

  Type("");
  // An empty text brings back all 252 countries, but the placeholder stays the one set by
  // filtering, not the initial "Country".
  EXPECT_EQ(Texts(country).size(), 253u);
  EXPECT_EQ(Texts(country)[0], "Choose a country");
}

TEST_F(FormFieldsTest, TheOpenListShowsItsOptionsInTheDrawList) {
  Type("fr");
  ui.h.Step();
  const std::string dump = ui.e.Facility<engine::UiScreen>().Dump();
  for (const char* option :
       {"Choose a country", "France", "French Guiana", "French Polynesia", "French Southern Territories"}) {
    EXPECT_NE(dump.find(option), std::string::npos) << option << "\n" << dump;
  }
  EXPECT_EQ(dump.find("Germany"), std::string::npos) << "a filtered-out country is not drawn";
}

TEST_F(FormFieldsTest, FocusAndChoiceShowAndHideTheList) {
  Type("Ger");
  FormFields::HideCountryListOnExactMatch(country, input);
  EXPECT_TRUE(country.IsExpanded()) << "Germany is not what was typed";
  // Position 1 counts within the filtered list, where "Ger" has left Germany first.
  country.SetValue(1);
  FormFields::ApplyCountrySelection(country, input);
  EXPECT_EQ(input.Text(), "Germany");
  EXPECT_FALSE(country.IsExpanded());

  Type("Germany");
  FormFields::ShowCountryList(country, input);
  EXPECT_FALSE(country.IsExpanded());
  // Position 0 is the placeholder; since the text is a full name, the selection goes back to that
  // country.
  country.SetValue(0);
  FormFields::ApplyCountrySelection(country, input);
  EXPECT_EQ(country.Value(), 1) << "the placeholder chosen: the exact match is taken";
}

}  // namespace
