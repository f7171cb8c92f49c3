// platform::Result: the value of an operation that can fail, or the reason it
// failed. Platform services report failures as values, never as exceptions,
// so callers on the main thread decide what to show or log.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace platform {

enum class ErrorKind {
  kInvalidArgument,  // a parameter outside what the operation accepts
  kMalformed,        // input not in the expected encoding (e.g. bad Base64)
  kRejected,         // a cryptographic check failed (tag, padding)
  kDoesNotFit,       // data too large for the output (QR capacity, image size)
  kIo,               // a file could not be written or read
  kInternal,         // the underlying library failed
};

// The message says what went wrong; it never carries keys, passwords or
// plain text, so it is safe to log.
struct Error {
  ErrorKind kind;
  std::string message;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}      // NOLINT: implicit by design
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  // Throws std::bad_variant_access when the result holds an error.
  const T& Value() const& { return std::get<0>(state_); }
  T& Value() & { return std::get<0>(state_); }
  T&& Value() && { return std::get<0>(std::move(state_)); }

  // Throws std::bad_variant_access when the result holds a value.
  const Error& GetError() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}  // NOLINT: implicit by design

  bool Ok() const { return !error_.has_value(); }
  explicit operator bool() const { return Ok(); }

  // Throws std::bad_optional_access when the result is a success.
  const Error& GetError() const { return error_.value(); }

 private:
  std::optional<Error> error_;
};

}  // namespace platform
