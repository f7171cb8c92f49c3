// What every generated TextIds accessor does: the term's text in the current
// language, read from the table at each call (nothing is cached, so a
// language switch shows at the next read), exactly as the table has it:
// no-break marks and placeholders untouched, the empty text when the table
// has no translation.
#pragma once

#include <string>
#include <string_view>

namespace core {

std::string ReadTextId(std::string_view term);

}  // namespace core
