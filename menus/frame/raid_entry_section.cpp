/*
 * Fits the raid entry screen to the shell's section interface: building keeps a reference to the
 * screen, and Setup and Close forward to it as long as that reference still leads somewhere.
 */
#include "menus/frame/raid_entry_section.h"

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "fight/modes/popup_raid_entry_handler.h"

namespace menus {

void RaidEntrySection::Setup() {
  if (fight::PopupRaidEntryHandler* screen = m_RaidEntryManager.Get()) screen->Setup();
}

bool RaidEntrySection::Close() {
  // With no screen left to object, the section may close.
  fight::PopupRaidEntryHandler* screen = m_RaidEntryManager.Get();
  return screen == nullptr || screen->CloseRaidEntry();
}

void BuildRaidEntrySection(engine::Object& root, const fight::PopupRaidEntryServices& services) {
  // The whole screen: the header bar hides while the raid entry shows.
  root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
  fight::PopupRaidEntryHandler& screen = fight::BuildRaidEntryScreen(root, services);
  root.Add<RaidEntrySection>().m_RaidEntryManager = &screen;
}

}  // namespace menus
