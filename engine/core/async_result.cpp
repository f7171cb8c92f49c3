/*
 * Flattens an exception and its nested causes into a list of messages, outermost first, by
 * rethrowing each level.
 */
#include "engine/core/async_result.h"

#include <stdexcept>

namespace engine {

namespace {

void Collect(std::exception_ptr error, std::vector<std::string>& out) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    out.emplace_back(e.what());
    try {
      // Does nothing when there is no nested exception, which ends the recursion.
      std::rethrow_if_nested(e);
    } catch (...) {
      Collect(std::current_exception(), out);
    }
  } catch (...) {
    out.emplace_back("unknown error");
  }
}

}  // namespace

std::vector<std::string> ExceptionMessages(std::exception_ptr error) {
  std::vector<std::string> out;
  // Rethrowing a null pointer is undefined, so null yields an empty list.
  if (error) Collect(error, out);
  return out;
}

}  // namespace engine
