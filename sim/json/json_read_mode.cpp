/*
 * Holds the per-thread reading mode and the process-wide tables of enumeration names, and does the
 * lookups that depend on them. A BackendReading object switches its thread to the lenient mode for
 * its lifetime, which loosens member matching here and lets the enum reader accept names. Name
 * tables must be registered first, or every lookup for that type finds nothing.
 */
#include "sim/json/json_read_mode.h"

#include <cstddef>
#include <map>
#include <vector>

#include "sim/json/json_value.h"

namespace Raid::Json {
namespace {

thread_local ReadMode currentMode = ReadMode::Strict;

// Folds only A to Z; other bytes must match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// Built on first use, so registration during static initialization works in any order. There is no
// lock: registering must not overlap with lookups on other threads.
std::map<std::type_index, std::vector<EnumMemberName>>& EnumTables() {
  static std::map<std::type_index, std::vector<EnumMemberName>> tables;
  return tables;
}

}  // namespace

ReadMode CurrentReadMode() { return currentMode; }

BackendReading::BackendReading() : previous_(currentMode) { currentMode = ReadMode::Backend; }
// Restoring the saved mode, not Strict, lets scopes nest.
BackendReading::~BackendReading() { currentMode = previous_; }

const Value* FindMember(const Value& object, std::string_view name) {
  const Value* exact = object.Find(name);
  if (exact != nullptr || currentMode != ReadMode::Backend) return exact;
  const auto& members = object.Members();
  // An exact name wins; otherwise the last variant does: for "m_A", {"M_A":1,"m_a":2} gives 2.
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if (EqualsIgnoringCase(it->key, name)) return &it->value;
  }
  return nullptr;
}

void RegisterEnumNames(std::type_index type, std::span<const EnumMemberName> names) {
  // Registering a type again replaces its names.
  EnumTables()[type].assign(names.begin(), names.end());
}

std::optional<int64_t> FindEnumValue(std::type_index type, std::string_view name) {
  const auto& tables = EnumTables();
  const auto table = tables.find(type);
  if (table == tables.end()) return std::nullopt;
  for (const EnumMemberName& member : table->second) {
    if (member.name == name) return member.value;
  }
  // A second pass, so an exact match later in the table beats an earlier one differing in case.
  for (const EnumMemberName& member : table->second) {
    if (EqualsIgnoringCase(member.name, name)) return member.value;
  }
  return std::nullopt;
}

std::optional<std::string_view> FindEnumName(std::type_index type, int64_t value) {
  const auto& tables = EnumTables();
  const auto table = tables.find(type);
  if (table == tables.end()) return std::nullopt;
  for (const EnumMemberName& member : table->second) {
    // When members share a value, the first registered name is returned.
    if (member.value == value) return member.name;
  }
  return std::nullopt;
}

}  // namespace Raid::Json
