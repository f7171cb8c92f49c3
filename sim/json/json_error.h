// The one error type of JSON reading and writing. A syntax error carries the
// byte position where the parser stopped; a document that parses but does not
// fit a record carries the path of the member that did not fit. Callers turn
// it into their own result (a failure callback, a result code).
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Raid::Json {

class JsonError : public std::exception {
 public:
  explicit JsonError(std::string reason, std::optional<std::size_t> position = std::nullopt);

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Reason() const { return reason_; }
  std::optional<std::size_t> Position() const { return position_; }
  // Dotted member path with [index] for array entries; empty at the top.
  const std::string& Path() const { return path_; }

  // Called while unwinding out of a member or an array entry.
  void PrependMember(std::string_view name);
  void PrependIndex(std::size_t index);

 private:
  void Rebuild();

  std::string reason_;
  std::optional<std::size_t> position_;
  std::string path_;
  std::string message_;
};

}  // namespace Raid::Json
