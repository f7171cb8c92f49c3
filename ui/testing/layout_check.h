// The faults a screen's or popup's layout can carry that only show when
// someone presses or reads it: a button bound to a call its handler lacks
// (the kit's error line when the layout is built), a "Caption" on a node
// that is no button, a caption whose text id has no English text, a
// button caption written as raw text instead of a text id, and a handle of
// a handler's handles struct (`ui::kit::Refs`) the layout left unbound, and
// a member of its services struct (`ui::kit::Services`) its registration
// left empty. The
// table test over every registered popup and screen builds each layout with
// this and expects no fault.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/text/localization.h"

namespace engine {
class Engine;
class Object;
class Scene;
}  // namespace engine

namespace ui_testing {

// The localisation tables of the catalogue files in `folder` (the shipped
// ones are assets/localization/), English current.
engine::Localization EnglishTexts(const std::filesystem::path& folder);

// Builds the layout that `build` makes (it returns the root it made) in the
// template store, so no component of it goes live, and names each fault,
// one line each ("Popup/Close: the caption 'MISC/TID_X' has no English
// text"); the layout is destroyed after.
using LayoutBuild = std::function<engine::Object&(engine::Scene& store)>;
std::vector<std::string> LayoutFaults(engine::Engine& engine, const LayoutBuild& build,
                                      const engine::Localization& english);

// The faults of every root a scene's build adds to the template store (a
// scene builder, built there so that nothing of it goes live); the roots
// are destroyed after.
using SceneBuild = std::function<void(engine::Scene& store)>;
std::vector<std::string> SceneFaults(engine::Engine& engine, const SceneBuild& build,
                                     const engine::Localization& english);

// The handles of the handles structs below `root`, a tree already built and
// maybe live (the client's persistent root), that are left unbound, and the
// services of its services structs that are not handed in.
std::vector<std::string> UnboundHandles(const engine::Object& root);

// A build of a layout that fills a root of its own (as a popup's does).
LayoutBuild RootLayout(std::string name, std::function<void(engine::Object& root)> layout);

}  // namespace ui_testing
