// Composite formatting of translated texts: "{0}" placeholders filled with
// arguments, as the game's format texts are written ("Max: {0}", "{0} {1}/7").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The formatted text, or an error when the pattern is malformed or names an
// argument that is not there. A bad pattern comes from translated data, so it
// must never crash the screen that shows it.
struct FormatResult {
  std::string text;
  std::string error;  // empty on success

  bool ok() const { return error.empty(); }
};

// Placeholders are "{index[,alignment][:format]}". The arguments are texts:
// a format part is accepted and, as for any text argument, has no effect; an
// alignment pads to at least that many code points, on the left when
// positive, on the right when negative. "{{" and "}}" stand for single braces.
FormatResult FormatComposite(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace engine
