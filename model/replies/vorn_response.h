// The envelope of every backend reply, in three separate forms with no base
// in common: VornResponse<> (no payload), VornResponse<T> (a typed payload)
// and VornResponse<T, E> (a typed payload and a typed error detail). The
// untyped error of the first two is kept as it came and read as the detail
// that the code names (see UntypedJson::ReadAs). A reply without "code" is a
// success: the code starts at SUCCESS.
#pragma once

#include <optional>
#include <string>

#include "core/errors/backend_response_code.h"
#include "model/json/untyped_json.h"
#include "sim/json/json_fields.h"

// The JSON of an envelope form from its static Fields visitor.
#define MODEL_ENVELOPE_JSON(Self)                                                        \
  friend void FromJson(const Raid::Json::Value& json, Self& out) {                       \
    Raid::Json::ReadObject(json, out, [](auto& visit, auto& r) { Fields(visit, r); });   \
  }                                                                                      \
  friend void ToJson(Raid::Json::Writer& writer, const Self& in) {                       \
    Raid::Json::WriteObject(writer, in, [](auto& visit, auto& r) { Fields(visit, r); }); \
  }

namespace Model {

template <class... Ts>
class VornResponse;

template <>
class VornResponse<> {
 public:
  bool IsSuccess() const { return code == BackendResponseCode::SUCCESS; }

  BackendResponseCode code = BackendResponseCode::SUCCESS;
  // Kept as received; nothing reads it.
  std::optional<std::string> strCode;
  UntypedJson error;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("code", r.code);
    visit("strCode", r.strCode);
    visit("error", r.error);
  }
  MODEL_ENVELOPE_JSON(VornResponse)
};

template <class T>
class VornResponse<T> {
 public:
  bool IsSuccess() const { return code == BackendResponseCode::SUCCESS; }

  BackendResponseCode code = BackendResponseCode::SUCCESS;
  std::optional<std::string> strCode;
  // Read only after IsSuccess.
  std::optional<T> payload;
  UntypedJson error;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("code", r.code);
    visit("strCode", r.strCode);
    visit("payload", r.payload);
    visit("error", r.error);
  }
  MODEL_ENVELOPE_JSON(VornResponse)
};

template <class T, class E>
class VornResponse<T, E> {
 public:
  bool IsSuccess() const { return code == BackendResponseCode::SUCCESS; }

  BackendResponseCode code = BackendResponseCode::SUCCESS;
  std::optional<std::string> strCode;
  std::optional<T> payload;
  std::optional<E> error;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("code", r.code);
    visit("strCode", r.strCode);
    visit("payload", r.payload);
    visit("error", r.error);
  }
  MODEL_ENVELOPE_JSON(VornResponse)
};

}  // namespace Model
