// The text a description table takes for one of its text ids: the
// localisation table's own text in the current language (right-to-left
// fixing on, no parameter substitution, the "{nb}" marks kept for the
// formatter); the empty text, logging nothing, when the id has none.
#pragma once

#include <string>
#include <string_view>

std::string DescriptionTableText(std::string_view textId);
