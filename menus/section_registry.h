// `menus::RegisterSection`: one registration for each section of the menus,
// made by the folder that builds the section, so that a new section edits
// its own folder and one registration line. The shell's desktop and phone
// templates of a section ("Menus/Sections/<NAME>_Desktop", "…_Mobile")
// build what the section's registration lays out; a section no folder
// registered builds an empty root. A second registration replaces the
// first.
#pragma once

#include <functional>

#include "menus/links/sections.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace menus {

using SectionLayout = std::function<void(engine::Object& root)>;

void RegisterSection(engine::Engine& engine, SECTIONS section, SectionLayout layout);

// The section's layout; null for a section no folder registered.
const SectionLayout* RegisteredSection(engine::Engine& engine, SECTIONS section);

}  // namespace menus
