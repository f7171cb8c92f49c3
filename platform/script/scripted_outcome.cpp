#include "platform/script/scripted_outcome.h"

#include <stdexcept>

namespace platform {

std::exception_ptr NestedError(const std::vector<std::string>& messages) {
  if (messages.empty()) return std::make_exception_ptr(std::runtime_error("The operation failed."));
  std::exception_ptr error = std::make_exception_ptr(std::runtime_error(messages.back()));
  for (auto it = messages.rbegin() + 1; it != messages.rend(); ++it) {
    try {
      try {
        std::rethrow_exception(error);
      } catch (...) {
        std::throw_with_nested(std::runtime_error(*it));
      }
    } catch (...) {
      error = std::current_exception();
    }
  }
  return error;
}

}  // namespace platform
