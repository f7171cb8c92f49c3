/*
 * Composes the error text from a reason, an optional byte position and a member path that grows
 * from the inside out as the exception unwinds. Every change rebuilds the stored message, because
 * what() only hands out a pointer into it.
 */
#include "sim/json/json_error.h"

#include <utility>

namespace Raid::Json {

JsonError::JsonError(std::string reason, std::optional<std::size_t> position)
    : reason_(std::move(reason)), position_(position) {
  Rebuild();
}

void JsonError::PrependMember(std::string_view name) {
  std::string prefix(name);
  // An index follows without a dot: "m_A" before "[2].m_B" gives "m_A[2].m_B".
  if (!path_.empty() && path_.front() != '[') prefix += '.';
  path_ = prefix + path_;
  Rebuild();
}

void JsonError::PrependIndex(std::size_t index) {
  std::string prefix = std::to_string(index);
  prefix.insert(prefix.begin(), '[');
  prefix.push_back(']');
  if (!path_.empty() && path_.front() != '[') prefix.push_back('.');
  prefix.append(path_);
  path_ = std::move(prefix);
  Rebuild();
}

void JsonError::Rebuild() {
  message_ = "JSON error";
  if (position_) message_ += " at byte " + std::to_string(*position_);
  if (!path_.empty()) message_ += " at " + path_;
  message_ += ": " + reason_;
}

}  // namespace Raid::Json
