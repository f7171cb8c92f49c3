// `ResultRecord`: what a task keeps of a report it waits for (a backend
// code and a text), shared with the report's callback, which may outlive
// the task. UNDEFINED until a report has come.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/errors/backend_response_code.h"

namespace ui::kit {

struct ResultRecord {
  BackendResponseCode code = BackendResponseCode::UNDEFINED;
  std::string text;

  bool Answered() const { return code != BackendResponseCode::UNDEFINED; }
  bool Succeeded() const { return code == BackendResponseCode::SUCCESS; }
};

// A report callback that writes each report into `record` (the last one
// stays).
inline std::function<void(BackendResponseCode, const std::string&)> RecordInto(
    const std::shared_ptr<ResultRecord>& record) {
  return [record](BackendResponseCode code, const std::string& text) {
    record->code = code;
    record->text = text;
  };
}

}  // namespace ui::kit
