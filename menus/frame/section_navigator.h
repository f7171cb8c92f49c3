// `SectionNavigator`: the menu shell's moves between its sections as their
// registrations describe them (`menus/section_registry.h`): the section
// switch every opener ends with (what leaving releases, the header while
// the new one shows, the screen event), any section opened by its value,
// the back action with where it leads from each section, the home's
// sub-view and the once-only Tolk-id reward on the way home.
#pragma once

#include "engine/core/task.h"
#include "menus/links/sections.h"
#include "ui/kit/services.h"

class MemoryManager;

namespace ui {
class PopupsManager;
}  // namespace ui

namespace menus {

class MenusManager;
class SectionScreen;

// What the navigator uses besides its shell.
struct SectionNavigatorServices {
  // The rate-us and Tolk-id reward popups.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The raid entry's pictures, released when its section is left.
  ui::kit::Source<MemoryManager> m_Memory;
};

class SectionNavigator {
 public:
  SectionNavigator(MenusManager& shell, const SectionNavigatorServices& services)
      : m_Shell(shell), m_Services(services) {}

  void SetCurrentSection(SECTIONS section);
  // The header bar shown or hidden as the current section's registration
  // says.
  void ShowMenusHeader();
  // `section` opened by its registration's opener, or loaded (when on
  // demand), made current and set up.
  void SetSection(SECTIONS section);
  void OnGoBack();

  bool IsHomeSection() const;
  void OpenTrainingGrounds();
  // The Tolk-id reward popup, when the preference asks for it, once.
  void ShowTolkIdPopupOnce();

  // The section's screen; null while none.
  SectionScreen* ScreenOf(SECTIONS section) const;
  // The section's close operation; a section without a screen closes.
  bool CloseScreen(SECTIONS section) const;

 private:
  engine::Task OpenSection(SECTIONS section);
  void LogSection(SECTIONS from, SECTIONS to);

  MenusManager& m_Shell;
  // The shell's, filled as it is created.
  const SectionNavigatorServices& m_Services;
};

}  // namespace menus
