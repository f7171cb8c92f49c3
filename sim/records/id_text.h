// SameIdText: equality of definition and instance ids ("skill_0012",
// "status_effect_0030", "hero_0004_1"), for the look-ups that run on every
// cast and hit. Ids of one kind share their length and their prefix, so two
// different ones nearly always differ in their last character: that is
// compared before the whole text, which then seldom needs a call.
#pragma once

#include <cstring>
#include <optional>
#include <string>

namespace Raid {

inline bool SameIdText(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         (a.empty() || (a.back() == b.back() && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

// As optional == value: an absent id equals no text.
inline bool SameIdText(const std::optional<std::string>& a, const std::string& b) { return a && SameIdText(*a, b); }

// As optional == optional: two absent ids are equal.
inline bool SameIdText(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || SameIdText(*a, *b);
}

}  // namespace Raid
