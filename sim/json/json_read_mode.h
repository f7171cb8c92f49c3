// How documents are read. The simulator's own records read strictly: member
// names exactly as declared, enumerations as numbers. Documents of the game
// backend read more leniently, and so do the simulator records nested in
// them: member names match without regard to case and an enumeration may be
// given as its member's name. A BackendReading scope switches the reading of
// the current thread to the backend's rules until it ends.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <typeindex>

namespace Raid::Json {

class Value;

enum class ReadMode { Strict, Backend };

ReadMode CurrentReadMode();

class BackendReading {
 public:
  BackendReading();
  ~BackendReading();
  BackendReading(const BackendReading&) = delete;
  BackendReading& operator=(const BackendReading&) = delete;

 private:
  ReadMode previous_;
};

// The member `name` of an object under the current mode: the last member of
// exactly that name, and in backend mode, when there is none, the last
// member whose name differs only in case.
const Value* FindMember(const Value& object, std::string_view name);

// Names of an enumeration's members, for reading them by name. Tables are
// registered once, before any reading, by the layer that reads by name.
struct EnumMemberName {
  std::string_view name;
  int64_t value;
};

void RegisterEnumNames(std::type_index type, std::span<const EnumMemberName> names);
// The value of the member of that name (ASCII case ignored), if the type has
// a registered table that holds it.
std::optional<int64_t> FindEnumValue(std::type_index type, std::string_view name);
// The first registered name of that value, if any.
std::optional<std::string_view> FindEnumName(std::type_index type, int64_t value);

}  // namespace Raid::Json
