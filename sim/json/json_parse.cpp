/*
 * Turns the events of nlohmann's SAX parser into a Value tree that keeps numbers as text.
 * Containers under construction wait on one stack and member names on another; each finished value
 * goes to the container on top, or becomes the result when none is open. A callback that returns
 * false stops the parse, and the error it stored is what ParseDocument throws.
 */
#include "sim/json/json_parse.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Raid::Json {
namespace {

// Builds the document iteratively from the parser's events, so nesting
// never recurses on the call stack.
class DocumentBuilder {
 public:
  using Json = nlohmann::json;

  bool null() { return Put(Value()); }
  bool boolean(bool value) { return Put(Value::MakeBoolean(value)); }
  // Integers that fit 64 bits are written back as plain digits; larger ones arrive through
  // number_float and keep their original text.
  bool number_integer(Json::number_integer_t value) { return Put(Value::MakeNumber(std::to_string(value))); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(Value::MakeNumber(std::to_string(value))); }
  // The parser hands over the number's own text: that is what we keep.
  bool number_float(Json::number_float_t, const Json::string_t& text) { return Put(Value::MakeNumber(text)); }
  bool string(Json::string_t& text) { return Put(Value::MakeString(std::move(text))); }
  bool binary(Json::binary_t&) { return Fail("binary values are not JSON"); }

  bool start_object(std::size_t) { return Open(Value::MakeObject()); }
  bool key(Json::string_t& name) {
    // A name waits here until its value is complete, which may be many events later. In
    // {"a":{"b":1}} the stack holds a, b; the 1 takes b, and closing the inner object then takes
    // a.
    pendingKeys_.push_back(std::move(name));
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Value::MakeArray()); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
    error_ = JsonError(Simplify(error.what()), position);
    return false;
  }

  // Moves the tree out, so it is good for one call after a successful parse.
  Value TakeResult() { return std::move(result_); }
  const std::optional<JsonError>& Error() const { return error_; }

 private:
  static std::string Simplify(std::string text) {
    // "[json.exception.parse_error.101] parse error at line 1, column 5: ..."
    const auto bracket = text.find("] ");
    // Text without the library's prefix passes through unchanged.
    if (text.rfind("[json.exception.", 0) == 0 && bracket != std::string::npos) text.erase(0, bracket + 2);
    return text;
  }

  bool Fail(std::string reason) {
    error_ = JsonError(std::move(reason));
    return false;
  }

  bool Open(Value container) {
    // Counts the containers already open, so 256 levels are accepted and the 257th is refused.
    if (open_.size() >= kMaxDepth) return Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    open_.push_back(std::move(container));
    return true;
  }

  bool Close() {
    // The container must leave the stack before Put runs; otherwise it would be its own parent.
    Value done = std::move(open_.back());
    open_.pop_back();
    return Put(std::move(done));
  }

  bool Put(Value value) {
    if (open_.empty()) {
      result_ = std::move(value);
      return true;
    }
    Value& parent = open_.back();
    if (parent.GetType() == Value::Type::Object) {
      // The last pending name belongs to this value because nested objects have already used up
      // theirs.
      parent.AddMember(std::move(pendingKeys_.back()), std::move(value));
      pendingKeys_.pop_back();
    } else {
      parent.PushItem(std::move(value));
    }
    return true;
  }

  std::vector<Value> open_;
  std::vector<std::string> pendingKeys_;
  Value result_;
  std::optional<JsonError> error_;
};

}  // namespace

Value ParseDocument(std::string_view text) {
  DocumentBuilder builder;
  bool ok = false;
  try {
    // By default sax_parse also rejects text left over after the first value.
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const nlohmann::json::exception& error) {
    throw JsonError(error.what());
  }
  if (!ok) {
    // Covers syntax errors, which carry a position, and the builder's own refusals, which do not.
    if (builder.Error()) throw *builder.Error();
    throw JsonError("the document could not be parsed");
  }
  return builder.TakeResult();
}

}  // namespace Raid::Json
