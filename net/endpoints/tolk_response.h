// `TolkResponse`: the identity platform's answer envelope, in three separate
// forms with no base in common: without payload, with a typed payload, and
// with a typed payload and a typed error. It carries an HTTP-style status
// instead of a backend code; only 200 is a success, and a document without
// "statusCode" reads as 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/replies/vorn_response.h"

namespace net {

template <class... Ts>
class TolkResponse;

template <>
class TolkResponse<> {
 public:
  std::int32_t statusCode = 0;
  std::optional<std::string> strStatusCode;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("statusCode", r.statusCode);
    visit("strStatusCode", r.strStatusCode);
  }
  MODEL_ENVELOPE_JSON(TolkResponse)
};

template <class T>
class TolkResponse<T> {
 public:
  bool IsSuccess() const { return statusCode == 200; }

  std::int32_t statusCode = 0;
  std::optional<std::string> strStatusCode;
  std::optional<T> payload;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("statusCode", r.statusCode);
    visit("strStatusCode", r.strStatusCode);
    visit("payload", r.payload);
  }
  MODEL_ENVELOPE_JSON(TolkResponse)
};

template <class T, class E>
class TolkResponse<T, E> {
 public:
  bool IsSuccess() const { return statusCode == 200; }

  std::int32_t statusCode = 0;
  std::optional<std::string> strStatusCode;
  std::optional<T> payload;
  std::optional<E> error;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("statusCode", r.statusCode);
    visit("strStatusCode", r.strStatusCode);
    visit("payload", r.payload);
    visit("error", r.error);
  }
  MODEL_ENVELOPE_JSON(TolkResponse)
};

}  // namespace net
