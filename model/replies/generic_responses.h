// Small replies of the interface vocabulary that no client flow sends or
// expects: a code with a message, its news and data forms, and a plain
// error message.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "model/documents/news_instance_data.h"
#include "sim/json/json_fields.h"

namespace Model {

class GenericResponse {
 public:
  GenericResponse() = default;
  explicit GenericResponse(BackendResponseCode code) : m_Code(code) {}

  BackendResponseCode m_Code = BackendResponseCode::SUCCESS;
  std::optional<std::string> m_Message;
};

template <class V, class R>
void GenericResponseFields(V& visit, R& r) {
  visit("m_Code", r.m_Code);
  visit("m_Message", r.m_Message);
}

class GetNewsResponse : public GenericResponse {
 public:
  std::optional<std::vector<NewsInstanceData>> m_News;
};

template <class T>
class GetResponse : public GenericResponse {
 public:
  std::optional<T> m_Data;

  friend void FromJson(const Raid::Json::Value& json, GetResponse& out) {
    Raid::Json::ReadObject(json, out, [](auto& visit, auto& r) {
      GenericResponseFields(visit, r);
      visit("m_Data", r.m_Data);
    });
  }
  friend void ToJson(Raid::Json::Writer& writer, const GetResponse& in) {
    Raid::Json::WriteObject(writer, in, [](auto& visit, auto& r) {
      GenericResponseFields(visit, r);
      visit("m_Data", r.m_Data);
    });
  }
};

class ErrorResponse {
 public:
  std::optional<std::string> message;
};

RAID_JSON_DECLARE(GenericResponse)
RAID_JSON_DECLARE(GetNewsResponse)
RAID_JSON_DECLARE(ErrorResponse)

}  // namespace Model
