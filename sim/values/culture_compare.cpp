/*
 * Compares UTF-8 texts with ICU's root collator, built on the first call and shared by later ones;
 * ICU failures become std::runtime_error.
 */
#include "sim/values/culture_compare.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Raid {
namespace {

// Built once on first use (thread-safe static initialisation); comparing
// through a const collator is safe from several threads.
const icu::Collator& RootCollator() {
  // If the lambda throws, the static stays uninitialised and the next call tries again.
  static const std::unique_ptr<const icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || c == nullptr) {
      throw std::runtime_error(std::string("cannot create the root collator: ") + u_errorName(status));
    }
    return std::unique_ptr<const icu::Collator>(std::move(c));
  }();
  return *collator;
}

}  // namespace

int CultureCompare(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  // Each StringPiece carries its length, so the views need no terminating NUL; the size must fit
  // in int32_t.
  const UCollationResult r =
      RootCollator().compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                 icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("collation failed: ") + u_errorName(status));
  // Narrows the result to exactly -1, 0 or 1.
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

}  // namespace Raid
