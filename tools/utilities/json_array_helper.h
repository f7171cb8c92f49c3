// `JsonArrayHelper`: reads and writes arrays as JSON by wrapping each array in
// an object with the single member "Items", the form the tools' JSON files
// use. Elements take their own JSON form (nlohmann's `to_json`/`from_json`
// for T).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

class JsonArrayHelper {
 public:
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
  };

  // Throws nlohmann::json::exception for malformed text, a document without
  // an "Items" array, or elements that do not fit T.
  template <class T>
  static std::vector<T> FromJson(std::string_view json) {
    const nlohmann::json document = nlohmann::json::parse(json);
    Wrapper<T> wrapper;
    document.at("Items").get_to(wrapper.Items);
    return wrapper.Items;
  }

  template <class T>
  static std::string ToJson(const std::vector<T>& array) {
    return ToJson(array, false);
  }

  // Pretty printing indents by four spaces, one member or element a line.
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
    const Wrapper<T> wrapper{array};
    nlohmann::json document = nlohmann::json::object();
    document["Items"] = wrapper.Items;
    return prettyPrint ? document.dump(4) : document.dump();
  }
};

}  // namespace tools
