// The texts of printed journal lines without their frame numbers, for
// tests that compare what a channel wrote.
#pragma once

#include <string>
#include <vector>

namespace menus_testing {

inline std::vector<std::string> JournalTexts(const std::vector<std::string>& lines) {
  std::vector<std::string> texts;
  for (const std::string& line : lines) {
    const std::size_t start = line.rfind("] ", line.find(':'));
    texts.push_back(start == std::string::npos ? line : line.substr(start + 2));
  }
  return texts;
}

}  // namespace menus_testing
