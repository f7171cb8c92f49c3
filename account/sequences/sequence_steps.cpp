/*
 * Small building blocks for log-in steps: storing answers, translating text ids and replacing a
 * missing code.
 */
#include "account/sequences/sequence_steps.h"

#include <utility>

#include "core/text/translation.h"

namespace account {

LoginResultCallback StoreInto(std::shared_ptr<ui::kit::ResultRecord> record) {
  // The callback shares ownership of the record, so a late answer still writes to live memory.
  return [record = std::move(record)](BackendResponseCode code, const std::string& text) {
    record->code = code;
    record->text = text;
  };
}

std::string Tr(std::string_view term) { return GameUtils::GetTranslationOrTerm(term); }

BackendResponseCode AnswerCode(BackendResponseCode code) {
  return code == BackendResponseCode::UNDEFINED ? BackendResponseCode::INTERNAL_ERROR : code;
}

}  // namespace account
