/*
 * Turns text from reading order into the order a label draws in. Text is decoded to code points
 * and cut at newlines, lines over the limit are broken at spaces, and each piece is split into
 * units (a code point, a markup tag or a digit run) whose order is reversed. Breaking comes before
 * reversing, so the first words stay on the first line. Tags are paired within one piece, and no
 * state is kept between calls.
 */
#include "engine/text/localization_rtl.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/text/text_utf8.h"

namespace engine {

namespace {

// ASCII digits, then the Arabic-Indic and Extended Arabic-Indic blocks, so runs in those scripts
// keep their order too.
bool IsDigit(char32_t cp) {
  return (cp >= U'0' && cp <= U'9') || (cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9);
}

bool IsLetter(char32_t cp) { return (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z'); }

// Breaks one line at spaces into pieces of at most `limit` code points.
std::vector<std::u32string> BreakLine(const std::u32string& line, std::size_t limit) {
  std::vector<std::u32string> pieces;
  if (limit == 0 || line.size() <= limit) {
    pieces.push_back(line);
    return pieces;
  }
  std::u32string current;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t end = line.find(U' ', start);
    if (end == std::u32string::npos) end = line.size();
    const std::u32string word = line.substr(start, end - start);
    // With limit 7, "one two three" joins "one" and "two" (3 + 1 + 3 = 7), but adding "three"
    // would need 13, so it starts the next piece.
    if (current.empty()) {
      current = word;
    } else if (current.size() + 1 + word.size() <= limit) {
      current += U' ';
      current += word;
    } else {
      pieces.push_back(current);
      current = word;
    }
    // Steps over the space; after the last word this puts start past line.size() and ends the
    // loop.
    start = end + 1;
  }
  pieces.push_back(current);
  return pieces;
}

struct Unit {
  std::u32string text;
  // For markup: the name it pairs by, with the bracket kind ("<b", "{nb"),
  // and whether it closes.
  std::u32string pairName;
  bool closes = false;
};

// Length of the markup unit starting at `i` ("<...>" or "{...}" with a
// letter, digit or '/' after the bracket), or 0.
std::size_t MarkupLength(const std::u32string& line, std::size_t i) {
  const char32_t open = line[i];
  if (open != U'<' && open != U'{') return 0;
  const char32_t close = open == U'<' ? U'>' : U'}';
  if (i + 1 >= line.size()) return 0;
  const char32_t first = line[i + 1];
  if (!IsLetter(first) && !IsDigit(first) && first != U'/') return 0;
  for (std::size_t j = i + 1; j < line.size(); ++j) {
    if (line[j] == close) return j - i + 1;
    // In "<a <b>" the first '<' is thus plain text, and the later "<b>" is still found as a unit.
    if (line[j] == open) return 0;
  }
  return 0;
}

Unit MakeMarkup(std::u32string text) {
  Unit unit;
  const bool closes = text.size() > 1 && text[1] == U'/';
  std::u32string name(1, text[0]);
  // "<size=75%>" and "</size>" both give "<size" and so can pair. "{0}" gives a bare "{", which
  // leaves pairName empty and keeps it out of the swapping.
  for (std::size_t j = closes ? 2 : 1; j < text.size() && IsLetter(text[j]); ++j) name += text[j];
  unit.text = std::move(text);
  if (name.size() > 1) {
    unit.pairName = std::move(name);
    unit.closes = closes;
  }
  return unit;
}

std::vector<Unit> SplitUnits(const std::u32string& line, bool keepDigitRuns) {
  std::vector<Unit> units;
  std::size_t i = 0;
  while (i < line.size()) {
    if (const std::size_t length = MarkupLength(line, i)) {
      units.push_back(MakeMarkup(line.substr(i, length)));
      i += length;
      continue;
    }
    std::size_t end = i + 1;
    if (keepDigitRuns && IsDigit(line[i])) {
      // A '.' or ',' joins the run only when a digit follows: "12.50" is one unit, while the last
      // '.' of "5." becomes its own.
      while (end < line.size() && (IsDigit(line[end]) || ((line[end] == U'.' || line[end] == U',') &&
                                                          end + 1 < line.size() && IsDigit(line[end + 1])))) {
        ++end;
      }
    }
    units.push_back(Unit{line.substr(i, end - i), {}, false});
    i = end;
  }
  return units;
}

std::u32string ReverseLine(const std::u32string& line, bool keepDigitRuns) {
  std::vector<Unit> units = SplitUnits(line, keepDigitRuns);
  std::reverse(units.begin(), units.end());
  // Reversed, each closer now stands before its opener: pair them up (the
  // nearest unmatched closer of the same name) and swap their texts.
  std::vector<std::size_t> closers;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i].pairName.empty()) continue;
    if (units[i].closes) {
      closers.push_back(i);
      continue;
    }
    // Searched from the back, because the closer seen last is the nearest one.
    for (auto it = closers.rbegin(); it != closers.rend(); ++it) {
      if (units[*it].pairName == units[i].pairName) {
        std::swap(units[*it].text, units[i].text);
        // erase needs a forward iterator, and next(it).base() points at the same element as it.
        // The erase invalidates the reverse iterators, so the loop must stop here.
        closers.erase(std::next(it).base());
        break;
      }
    }
  }
  std::u32string out;
  out.reserve(line.size());
  for (const Unit& unit : units) out += unit.text;
  return out;
}

}  // namespace

std::string FixRightToLeft(std::string_view text, int maxLineLength, bool keepDigitRuns) {
  const std::u32string decoded = utf8::Decode(text);
  const std::size_t limit = maxLineLength > 0 ? static_cast<std::size_t>(maxLineLength) : 0;
  std::u32string out;
  out.reserve(decoded.size());
  std::size_t start = 0;
  while (true) {
    std::size_t end = decoded.find(U'\n', start);
    const bool last = end == std::u32string::npos;
    if (last) end = decoded.size();
    const std::vector<std::u32string> pieces = BreakLine(decoded.substr(start, end - start), limit);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      if (p > 0) out += U'\n';
      out += ReverseLine(pieces[p], keepDigitRuns);
    }
    if (last) break;
    out += U'\n';
    // After a final newline start equals decoded.size(), which substr accepts, so the empty last
    // line is kept.
    start = end + 1;
  }
  return utf8::Encode(out);
}

}  // namespace engine
