/*
 * Measures how deeply JSON nests before a document is built from it, and can measure a built one
 * too. ReadJsonText runs the text through CheckJsonText, whose event handler counts open
 * containers, and builds the document only if that finds no fault. JsonWithinDepth reaches the
 * same verdict on an existing document by walking it with its own stack.
 */
#include "engine/core/json_depth.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Counts open containers and stops the parse at the first one too many.
class DepthCounter : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit DepthCounter(std::size_t maxDepth) : maxDepth_(maxDepth) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Open(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  bool TooDeep() const { return tooDeep_; }

 private:
  // Returning false makes the parser stop. With a limit of 2, "[[[" takes the depth to 1, then 2,
  // and the third bracket is refused; a limit of 0 admits scalars only.
  bool Open() {
    if (depth_ >= maxDepth_) {
      tooDeep_ = true;
      return false;
    }
    ++depth_;
    return true;
  }
  bool Close() {
    // Cannot pass below zero: the parser reports an end only for a container it has opened.
    --depth_;
    return true;
  }

  std::size_t maxDepth_;
  std::size_t depth_ = 0;
  bool tooDeep_ = false;
};

}  // namespace

JsonTextFault CheckJsonText(std::string_view text, std::size_t maxDepth) {
  DepthCounter counter(maxDepth);
  const bool parsed =
      nlohmann::json::sax_parse(text.begin(), text.end(), &counter, nlohmann::json::input_format_t::json, true, false);
  // Asked first, because a parse stopped for depth also returns false and would otherwise pass for
  // NotJson. The strict flag above makes trailing text a fault, as in "[1] [2]".
  if (counter.TooDeep()) return JsonTextFault::TooDeep;
  return parsed ? JsonTextFault::None : JsonTextFault::NotJson;
}

JsonRead ReadJsonText(std::string_view text, std::size_t maxDepth) {
  JsonRead read;
  read.fault = CheckJsonText(text, maxDepth);
  if (read.fault != JsonTextFault::None) return read;
  // A second pass over the text, now building; with exceptions off, failure comes back as a
  // discarded value.
  nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (document.is_discarded()) {
    read.fault = JsonTextFault::NotJson;
    return read;
  }
  read.document = std::move(document);
  return read;
}

bool JsonWithinDepth(const nlohmann::json& document, std::size_t maxDepth) {
  // Each entry: a container and how many containers hold it, itself counted.
  std::vector<std::pair<const nlohmann::json*, std::size_t>> open;
  // A scalar holds nothing and is never pushed, so it passes under any limit.
  if (document.is_structured()) open.emplace_back(&document, 1);
  while (!open.empty()) {
    // Copied out, since the pop destroys the entry.
    const auto [node, depth] = open.back();
    open.pop_back();
    if (depth > maxDepth) return false;
    for (const nlohmann::json& child : *node) {
      if (child.is_structured()) open.emplace_back(&child, depth + 1);
    }
  }
  return true;
}

// Pass the limit the check was made with; it appears only in the TooDeep text.
std::string JsonTextFaultText(JsonTextFault fault, std::size_t maxDepth) {
  switch (fault) {
    case JsonTextFault::None:
      return "JSON";
    case JsonTextFault::NotJson:
      return "not JSON";
    case JsonTextFault::TooDeep:
      return "nested deeper than " + std::to_string(maxDepth) + " levels";
  }
  return "not JSON";
}

}  // namespace engine
