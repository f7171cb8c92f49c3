// The localisation table's text for a text id as the table holds it (no
// no-break replacement), or the empty text when the table has none.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace ui {

std::string TableText(engine::Engine& engine, std::string_view term);

}  // namespace ui
