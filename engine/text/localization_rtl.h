// Right-to-left fix of translated texts: the text is stored in reading order
// and the label lays glyphs out left to right, so each line is reversed.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Reverses each line's code points. Markup stays whole and working:
// rich-text tags ("<b>"), placeholders ("{0}") and no-break markers ("{nb}")
// are kept as units, and an opening and closing pair on one line swap places
// so the pair still encloses its (reversed) text. With `keepDigitRuns` a run
// of digits (with '.' or ',' between digits, as in "12.50") keeps its own
// order, so numbers still read correctly. With `maxLineLength` above 0 a line
// longer than that many code points is first broken at spaces into lines of
// at most that length (a longer word stays whole on its own line).
std::string FixRightToLeft(std::string_view text, int maxLineLength, bool keepDigitRuns);

}  // namespace engine
