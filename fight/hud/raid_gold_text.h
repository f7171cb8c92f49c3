// How raid gold reads wherever the raid screen shows an amount of it: the
// number followed by the gold sprite.
#pragma once

#include <string>

namespace fight {

// "75 <sprite name=currency_gold>".
std::string RaidGoldText(int gold);

}  // namespace fight
