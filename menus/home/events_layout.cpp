/*
 * Builds the events section under the given root: its rect, the EventsHandler and two play mode
 * slots. The handler keeps references to both slots, which its Setup needs later.
 */
#include "menus/home/events_layout.h"

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "menus/home/events_handler.h"
#include "menus/playmodes/playmode_slot.h"
#include "menus/playmodes/playmode_slot_layout.h"

namespace menus {

void BuildEventsLayout(engine::Object& root, const PlaymodeSlotServices& slots) {
  root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 860.0f});
  auto& h = root.Add<EventsHandler>();
  // Offsets of -300 and 300 put the slots 600 apart; at 500 wide each, a gap of 100 stays between
  // them.
  h.m_RaidSlot = &BuildPlaymodeSlot(root, EventsControls::kRaidSlot, PlayMode::RAIDS, "MAIN_MENU/TID_TEXT_RAID",
                                    {-300.0f, 0.0f}, {500.0f, 500.0f}, slots);
  h.m_TournamentSlot = &BuildPlaymodeSlot(root, EventsControls::kTournamentSlot, PlayMode::EVENT,
                                          "MAIN_MENU/TID_TEXT_TOURNAMENT", {300.0f, 0.0f}, {500.0f, 500.0f}, slots);
}

}  // namespace menus
