// `menus::RegisterSection`: one registration for each section of the menus,
// made by the folder that builds the section, beside its screen: its layout
// and all the shell knows of it (where it sits, whether it loads on demand,
// the header bar while it shows, what opening and leaving it do, where the
// back key leads from it). The shell reads them from here, so a new section
// edits its own folder, its line of `MENUS_SECTIONS` and its texts.
//
// The shell's desktop and phone templates of a section
// ("Menus/Sections/<NAME>_Desktop", "…_Mobile") build what the section's
// registration lays out; a section no folder registered builds an empty
// root. A second registration replaces the first and is counted, so that
// the table test names it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "menus/links/sections.h"
#include "net/tracking/tracking_service.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace menus {

class MenusShellLinks;

using SectionLayout = std::function<void(engine::Object& root)>;
// A step of the shell's that a registration names: its openers, its
// screens and its back action are at hand.
using SectionAction = std::function<void(MenusShellLinks& shell)>;

// The header bar while a section is current.
enum class SectionHeaderBar { Kept, Shown, Hidden };

// What the back key does from a section once its screen agreed to close.
struct SectionBack {
  // The section it opens; UNDEFINED refuses the back (the home's).
  SECTIONS to = SECTIONS::UNDEFINED;
  // Opened from one of these, back returns to it instead.
  std::vector<SECTIONS> toPrevious = {};
  // On the way to `to`, the once-only Tolk-id reward popup is offered.
  bool tolkIdReward = false;
  // Runs before the section back leads to opens.
  SectionAction leave = {};
};

struct SectionOptions {
  // The header's top strip shows while the section is current, and the
  // section sits under the container with the header strip.
  bool header = true;
  // The section sits under a container with the header bar (false: the
  // whole screen).
  bool bar = true;
  // Loaded when first opened instead of at set-up, released when closed.
  bool onDemand = false;
  SectionHeaderBar headerBar = SectionHeaderBar::Kept;
  // The team's pedestals show while it is current.
  bool showsTeam = false;
  // Its opener loads the raid entry's pictures; leaving it releases them.
  bool raidEntryAssets = false;
  // The tracking event sent each time it becomes current.
  std::optional<net::TrackingService::TrackingEvent> screenEvent = std::nullopt;
  SectionBack back = {};
  // How the shell opens it when asked by its value alone (a back leading
  // there, `MenusManager::SetSection`); empty: the section loads if it
  // loads on demand, becomes current and its screen sets up.
  SectionAction open = {};
};

struct SectionRegistration {
  SectionLayout layout;
  SectionOptions options;
  // How many registrations named the section: more than one is a fault.
  int registrations = 0;
};

void RegisterSection(engine::Engine& engine, SECTIONS section, SectionLayout layout, SectionOptions options = {});

// The section's registration; null for a section no folder registered.
const SectionRegistration* RegisteredSection(engine::Engine& engine, SECTIONS section);

// The section's options; the defaults for a section no folder registered.
const SectionOptions& RegisteredOptions(engine::Engine& engine, SECTIONS section);

// The registered sections, by value.
std::vector<SECTIONS> RegisteredSections(engine::Engine& engine);

}  // namespace menus
