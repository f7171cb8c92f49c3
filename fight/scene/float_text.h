// The shortest text that reads back as the same float ("1.25", "2",
// "0.62"): how the battle scene's journal lines write speeds and times.
#pragma once

#include <string>

namespace fight {

std::string ShortFloatText(float value);
// Two decimals ("0.62", "-3.10"): positions and clip times, which sums of
// frame steps make inexact.
std::string TwoDecimalsText(float value);

}  // namespace fight
