// A map keyed by an enumeration, written as a JSON object whose keys are the
// members' names ("SKILLS", "HEROES"); read from names or numbers. It keeps
// document order.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "model/json/enum_names.h"
#include "sim/json/json_fields.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

template <class E, class T>
requires std::is_enum_v<E>
class EnumKeyedMap : public Raid::OrderedDictionary<E, T> {
 public:
  // Order does not matter: two maps are equal when their counts match and every key of a is found
  // in b with an equal value.
  friend bool operator==(const EnumKeyedMap& a, const EnumKeyedMap& b) {
    if (a.Count() != b.Count()) return false;
    for (const auto& [key, value] : a) {
      const T* other = b.Find(key);
      if (other == nullptr || !(*other == value)) return false;
    }
    return true;
  }

  friend void FromJson(const Raid::Json::Value& json, EnumKeyedMap& out) {
    // Cleared first, so null leaves an empty map and a later failure leaves only the members read
    // before it.
    out.Clear();
    if (json.IsNull()) return;
    if (json.GetType() != Raid::Json::Value::Type::Object) Raid::Json::ThrowWrongType("an object", json);
    for (const Raid::Json::Member& member : json.Members()) {
      try {
        T value{};
        Raid::Json::Read(member.value, value);
        // A name and its number give the same key, so the later of two such members replaces the
        // value.
        out[KeyOf(member.key)] = std::move(value);
      } catch (Raid::Json::JsonError& error) {
        // Adds the key to the error's path; the bare throw passes on the same, amended object.
        error.PrependMember(member.key);
        throw;
      }
    }
  }

  friend void ToJson(Raid::Json::Writer& writer, const EnumKeyedMap& in) {
    writer.BeginObject();
    for (const auto& [key, value] : in) {
      writer.Key(Json::EnumText(key));
      Raid::Json::Write(writer, value);
    }
    writer.EndObject();
  }

 private:
  static E KeyOf(const std::string& key) {
    if (const std::optional<E> named = Json::EnumFromName<E>(key)) return *named;
    int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    using Underlying = std::underlying_type_t<E>;
    // The whole key must be a number within the underlying type: "12x" and an empty key are
    // refused, and so is "300" for a uint8_t enumeration. A number in range is accepted even if no
    // member holds it, so the numeric keys EnumText writes can be read back.
    if (error != std::errc() || end != key.data() + key.size() || number < std::numeric_limits<Underlying>::min() ||
        number > std::numeric_limits<Underlying>::max()) {
      throw Raid::Json::JsonError("\"" + key + "\" names no member of the enumeration");
    }
    return static_cast<E>(number);
  }
};

}  // namespace Model
