/*
 * Fills the date and country dropdowns and keeps them in line with what the player picks or types.
 * Option 0 is a placeholder throughout, so a value of 0 means nothing chosen and real entries
 * start at 1. InitDateAndCountryOptions runs first and hands out the country names, which
 * FilterCountries later needs to rebuild the list from the full set. The remaining country
 * functions look at the list as the filter left it.
 */
#include "core/forms/form_fields.h"

#include <algorithm>

#include "core/forms/countries.h"
#include "core/text/first_char_to_upper.h"
#include "core/text/translation.h"
#include "core/time/server_now.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"

namespace GameUtils::FormFields {

namespace {

constexpr int kFirstYear = 1901;

// Counts up or down by the sign of `step`, with both ends included. A range that is already past
// its end gives no texts: Numbers(1, 0, 1) is empty, which is how the day list is left with its
// placeholder alone.
std::vector<std::string> Numbers(int from, int to, int step) {
  std::vector<std::string> texts;
  for (int n = from; step > 0 ? n <= to : n >= to; n += step) texts.push_back(std::to_string(n));
  return texts;
}

void Fill(engine::Dropdown& dropdown, const char* placeholderId, const std::vector<std::string>& texts) {
  dropdown.ClearOptions();
  dropdown.AddOptions(std::vector<std::string>{GetTranslation(placeholderId)});
  dropdown.AddOptions(texts);
}

// So 2024 and 2000 are leap years, but 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::string OptionText(const engine::Dropdown& dropdown, int index) {
  const auto& options = dropdown.Options();
  if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return {};
  return options[static_cast<std::size_t>(index)].text;
}

// One country left after the placeholder, and it is the typed text.
bool IsExactSingleMatch(const engine::Dropdown& country, const engine::TextInput& input) {
  return country.Options().size() == 2 && country.Options()[1].text == input.Text();
}

// The caret counts characters, not bytes.
int CharacterCount(const std::string& text) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are skipped: "é" has
  // two bytes and counts as 1.
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

}  // namespace

void InitDateAndCountryOptions(engine::Dropdown& year, engine::Dropdown& month, engine::Dropdown& day,
                               std::vector<std::string>& countryNames, engine::Dropdown& country) {
  if (year.Options().size() > 2) return;
  const int thisYear = engine::ToCivil(ServerNowMs()).year;
  Fill(year, "POPUPS/TID_YEAR", Numbers(thisYear, kFirstYear, -1));
  Fill(month, "POPUPS/TID_MONTH", Numbers(1, 12, 1));
  Fill(day, "POPUPS/TID_DAY", {});

  countryNames.clear();
  for (const CountryEntry& entry : Countries) countryNames.emplace_back(entry.name);
  country.ClearOptions();
  country.AddOptions(std::vector<std::string>{GetTranslation("LOGIN/TID_COUNTRY")});
  country.SetValue(0);
  country.AddOptions(countryNames);
}

void RefreshDayOptions(engine::Dropdown& year, engine::Dropdown& month, engine::Dropdown& day) {
  int days = 0;
  if (month.Value() != 0 && year.Value() != 0) {
    // The years run downwards, so the index says nothing by itself and the number is read from the
    // text. The month's index is already its number.
    const std::string yearText = OptionText(year, year.Value());
    int chosenYear = 0;
    try {
      chosenYear = std::stoi(yearText);
    } catch (const std::exception&) {
      chosenYear = 0;  // not a year: no days to offer
    }
    if (chosenYear > 0) days = DaysInMonth(chosenYear, month.Value());
  }
  // Read before the list is refilled, so the choice does not hang on what clearing does to the
  // value.
  const int chosen = day.Value();
  Fill(day, "POPUPS/TID_DAY", Numbers(1, days, 1));
  // Day 31 becomes 28 for February 2023, and with no days the value falls to 0, the placeholder.
  // The change is made without notifying, so the shown text is refreshed by hand.
  day.SetValueWithoutNotify(std::min(chosen, days));
  day.RefreshShownValue();
}

void FilterCountries(engine::Dropdown& country, engine::TextInput& input, const std::vector<std::string>& names) {
  const std::string typed = input.Text();
  std::vector<std::string> shown;
  if (typed.empty()) {
    shown = names;
  } else {
    // Just the first letter is adjusted; the rest must match in case, so "fr" finds "France" but
    // "fR" does not.
    const std::string prefix = FirstCharToUpper(typed);
    for (const std::string& name : names) {
      if (name.starts_with(prefix)) shown.push_back(name);
    }
  }
  Fill(country, "LOGIN/TID_COUNTRY_NONE", shown);

  // Compared with the text as typed: "france" leaves France as the single entry but does not
  // choose it.
  if (shown.size() == 1 && shown.front() == typed) {
    country.SetValue(1);
    country.Hide();
  } else {
    // A value left from a longer list would point past the two options there are now.
    if (shown.size() == 1 && country.Value() > 1) country.SetValue(0);
    // Disabling and enabling again rebuilds the shown list.
    country.SetEnabled(false);
    country.SetEnabled(true);
    country.Show();
  }
  input.Activate();
  // Set after Activate, so the caret ends up behind the last character and typing can go on.
  if (country.IsInteractable()) input.SetCaretPosition(CharacterCount(input.Text()));
}

void HideCountryListOnExactMatch(engine::Dropdown& country, engine::TextInput& input) {
  if (IsExactSingleMatch(country, input)) country.Hide();
}

void ShowCountryList(engine::Dropdown& country, engine::TextInput& input) {
  if (!IsExactSingleMatch(country, input)) country.Show();
}

void ApplyCountrySelection(engine::Dropdown& country, engine::TextInput& input) {
  // A chosen entry overwrites the typed text; with the placeholder chosen, the typed text may
  // choose the entry instead.
  if (country.Value() != 0) {
    input.SetText(OptionText(country, country.Value()));
  } else if (IsExactSingleMatch(country, input)) {
    country.SetValue(1);
  }
  country.Hide();
}

}  // namespace GameUtils::FormFields
