/*
 * Looks up and updates percentages by scanning a short list in its stored order, and names the
 * JSON keys of the three records. Reading and writing both stop at the first entry of an element,
 * so they agree on which one counts when a loaded list holds duplicates. The drop-down builder
 * joins that list with a fixed table of element names.
 */
#include "content/defs/resistances.h"

#include <algorithm>
#include <array>

namespace {

// The order here is the order in which the drop-down offers the elements without an entry.
constexpr std::array<std::pair<Raid::Element, const char*>, 5> kElementNames = {{
    {Raid::Element::FIRE, "FIRE"},
    {Raid::Element::NATURE, "NATURE"},
    {Raid::Element::NORMAL, "NORMAL"},
    {Raid::Element::WATER, "WATER"},
    {Raid::Element::UNDEFINED, "UNDEFINED"},
}};

// An element outside the table is labelled with its number, so an entry holding an unknown value
// can still be shown.
std::string ElementName(Raid::Element element) {
  for (const auto& [value, name] : kElementNames) {
    if (value == element) return name;
  }
  return std::to_string(static_cast<int32_t>(element));
}

// R is deduced, so one field list compiles for const and for mutable records.
template <class V, class R>
void ResistanceValueFields(V& visit, R& r) {
  visit("Type", r.Type);
  visit("Value", r.Value);
}

template <class V, class R>
void ResistancesListFields(V& visit, R& r) {
  visit("resistances", r.resistances);
}

template <class V, class R>
void ResistancesFields(V& visit, R& r) {
  visit("m_Resistances", r.m_Resistances);
  visit("m_BaseResistance", r.m_BaseResistance);
}

}  // namespace

int32_t ResistancesList::operator[](Raid::Element element) const {
  for (const ResistanceValue& entry : resistances) {
    if (entry.Type == element) return entry.Value;
  }
  return 100;
}

void ResistancesList::Set(Raid::Element element, int32_t value) {
  for (ResistanceValue& entry : resistances) {
    if (entry.Type == element) {
      entry = ResistanceValue(entry.Type, value);
      return;
    }
  }
  resistances.emplace_back(element, value);
}

std::vector<std::pair<std::string, ResistanceValue>> ResistancesList::GetDropdownValues() const {
  std::vector<std::pair<std::string, ResistanceValue>> values;
  for (const auto& [element, name] : kElementNames) {
    const bool listed =
        std::any_of(resistances.begin(), resistances.end(),
                    [element = element](const ResistanceValue& entry) { return entry.Type == element; });
    if (!listed) values.emplace_back(name, ResistanceValue(element));
  }
  // Duplicates stay separate rows: FIRE 130 and FIRE 80 are both listed, after the four elements
  // without an entry.
  for (const ResistanceValue& entry : resistances) values.emplace_back(ElementName(entry.Type), entry);
  return values;
}

CONTENT_JSON_RECORD(ResistanceValue, ResistanceValueFields)
CONTENT_JSON_RECORD(ResistancesList, ResistancesListFields)
CONTENT_JSON_RECORD(Resistances, ResistancesFields)
