// The sign-up form's birth date and country dropdowns: filling the year,
// month, day and country options, rebuilding the days of the chosen month,
// and the country list that filters as the player types into its field.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Dropdown;
class TextInput;
}  // namespace engine

namespace GameUtils::FormFields {

// Once per form (nothing when the year already has more than 2 options):
// the years from this year (server clock) down to 1901, the months 1-12, only
// the placeholder in the days, and every country; each list after its
// translated placeholder. The country names, in list order, go to
// `countryNames` for the filter.
void InitDateAndCountryOptions(engine::Dropdown& year, engine::Dropdown& month, engine::Dropdown& day,
                               std::vector<std::string>& countryNames, engine::Dropdown& country);

// The days of the chosen month of the chosen year (none until both are
// chosen); the chosen day stays, cut to the month's last.
void RefreshDayOptions(engine::Dropdown& year, engine::Dropdown& month, engine::Dropdown& day);

// On every change of the typed text: the countries starting with it (its
// first letter upper-cased), or all of them for an empty text, after the
// "no country" placeholder. A single country equal to the typed text is
// chosen and the list hidden; otherwise the list is shown again. The field
// keeps the focus, its caret at the end.
void FilterCountries(engine::Dropdown& country, engine::TextInput& input, const std::vector<std::string>& names);

// When the field loses the focus: hides the list on an exact single match.
void HideCountryListOnExactMatch(engine::Dropdown& country, engine::TextInput& input);
// When the field gets the focus: shows the list unless on an exact single
// match.
void ShowCountryList(engine::Dropdown& country, engine::TextInput& input);
// When a country is chosen: the field takes its name (or, with the
// placeholder chosen, an exact single match is chosen); the list is hidden.
void ApplyCountrySelection(engine::Dropdown& country, engine::TextInput& input);

}  // namespace GameUtils::FormFields
