// Reads a golden vector file of sim/values/testdata/ for the table tests that
// replay it. The first line names the runtime that wrote the file
// ("# runtime ..., arch ..., seed ..."); lines starting with '#' are not
// vectors. Only the tests include this (it needs SKARNHOLD_SOURCE_DIR).
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace Raid {

struct GoldenVectors {
  bool found = false;
  // The first line when it starts with "# runtime ", else empty.
  std::string provenance;
  // Every other line that does not start with '#', in file order.
  std::vector<std::string> lines;
};

inline GoldenVectors ReadGoldenVectors(std::string_view fileName) {
  GoldenVectors out;
  std::ifstream in(std::string(SKARNHOLD_SOURCE_DIR) + "/sim/values/testdata/" + std::string(fileName));
  if (!in) return out;
  out.found = true;
  std::string line;
  for (bool first = true; std::getline(in, line); first = false) {
    if (first && line.starts_with("# runtime ")) {
      out.provenance = line;
    } else if (!line.starts_with("#")) {
      out.lines.push_back(line);
    }
  }
  return out;
}

}  // namespace Raid
