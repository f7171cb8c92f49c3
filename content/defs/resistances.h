// An element's row of the element triangle: for attacks of that element, a
// percentage per target element (100 = unchanged damage). Entries stay in
// the order entered; an element without an entry reads 100, and writing an
// element updates its first entry in place (or appends one), so the write
// never makes a second entry for an element.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/defs/def_reader.h"
#include "sim/records/enums.h"

class ResistanceValue {
 public:
  ResistanceValue() = default;
  explicit ResistanceValue(Raid::Element type) : Type(type), Value(100) {}
  ResistanceValue(Raid::Element type, int32_t value) : Type(type), Value(value) {}

  bool Equals(const ResistanceValue& other) const { return *this == other; }
  friend bool operator==(const ResistanceValue&, const ResistanceValue&) = default;

  Raid::Element Type = Raid::Element::FIRE;
  int32_t Value = 0;
};

class ResistancesList {
 public:
  // The value for a target element: its first entry's, or 100.
  int32_t operator[](Raid::Element element) const;
  // Updates the element's first entry, or appends (element, value).
  void Set(Raid::Element element, int32_t value);

  // The entry at a position (0 to Count() - 1); out of range throws
  // std::out_of_range.
  const ResistanceValue& At(std::size_t position) const { return resistances.at(position); }
  void SetAt(std::size_t position, ResistanceValue entry) { resistances.at(position) = entry; }
  std::size_t Count() const { return resistances.size(); }

  // For the editor's drop-down: an entry of 100 for every element without
  // one (in element order), then the list's own entries, each labelled with
  // its element's name.
  std::vector<std::pair<std::string, ResistanceValue>> GetDropdownValues() const;

  friend bool operator==(const ResistancesList&, const ResistancesList&) = default;

  std::vector<ResistanceValue> resistances;
};

class Resistances {
 public:
  int32_t Fire() const { return m_Resistances[Raid::Element::FIRE]; }
  void SetFire(int32_t value) { m_Resistances.Set(Raid::Element::FIRE, value); }
  int32_t Nature() const { return m_Resistances[Raid::Element::NATURE]; }
  void SetNature(int32_t value) { m_Resistances.Set(Raid::Element::NATURE, value); }
  int32_t Water() const { return m_Resistances[Raid::Element::WATER]; }
  void SetWater(int32_t value) { m_Resistances.Set(Raid::Element::WATER, value); }

  friend bool operator==(const Resistances&, const Resistances&) = default;

  ResistancesList m_Resistances;
  // Stored; nothing reads it.
  int32_t m_BaseResistance = 100;
};

CONTENT_JSON_DECLARE(ResistanceValue)
CONTENT_JSON_DECLARE(ResistancesList)
CONTENT_JSON_DECLARE(Resistances)
