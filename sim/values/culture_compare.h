// Culture-aware default string comparison (the root collation order), the
// order raid perks are ranked by: unlike an ordinal comparison, case and
// punctuation weigh less than letters and digits.
#pragma once

#include <string_view>

namespace Raid {

// Negative, zero or positive as a sorts before, with or after b. Texts are
// UTF-8. Safe to call from several threads.
int CultureCompare(std::string_view a, std::string_view b);

}  // namespace Raid
