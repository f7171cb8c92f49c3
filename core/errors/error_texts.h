// The texts screens show for a backend result code. Each code with a text
// of its own reads it through its TextIds accessor at the moment of the
// call, so the text follows the current language.
#pragma once

#include <map>
#include <string>

#include "core/errors/backend_response_code.h"

namespace GameUtils {

using ErrorTextGetter = std::string (*)();

// The 41 codes with a text of their own; built once, never changed.
const std::map<BackendResponseCode, ErrorTextGetter>& ErrorTextGetters();

// The code's text. A code without one gives the internal-error text and
// logs "Error code has no tid: " with the code's name.
std::string GetErrorText(BackendResponseCode code);

}  // namespace GameUtils
