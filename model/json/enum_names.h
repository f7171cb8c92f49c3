// Member names of the enumerations that backend documents carry: read from a
// name in the backend's reading mode, and the keys of enumeration-keyed maps
// and price tables. Every table is registered once by RegisterModelEnumNames
// before the first backend document is read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "sim/json/json_read_mode.h"

namespace Model::Json {

template <class E>
requires std::is_enum_v<E>
void RegisterEnum(std::span<const Raid::Json::EnumMemberName> names) {
  Raid::Json::RegisterEnumNames(std::type_index(typeid(E)), names);
}

// Registers every table of the simulator and of the model; safe to call
// more than once.
void RegisterModelEnumNames();

// The member's name, or nothing for a value no member holds.
template <class E>
requires std::is_enum_v<E> std::optional<std::string_view> EnumName(E value) {
  RegisterModelEnumNames();
  return Raid::Json::FindEnumName(std::type_index(typeid(E)), static_cast<int64_t>(value));
}

// The member's name, or the number as text for a value no member holds.
template <class E>
requires std::is_enum_v<E> std::string EnumText(E value) {
  const std::optional<std::string_view> name = EnumName(value);
  return name ? std::string(*name) : std::to_string(static_cast<int64_t>(value));
}

// The value named (case ignored), or nothing.
template <class E>
requires std::is_enum_v<E> std::optional<E> EnumFromName(std::string_view name) {
  RegisterModelEnumNames();
  const std::optional<int64_t> value = Raid::Json::FindEnumValue(std::type_index(typeid(E)), name);
  if (!value) return std::nullopt;
  return static_cast<E>(*value);
}

}  // namespace Model::Json
