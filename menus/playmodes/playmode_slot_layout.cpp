/*
 * Builds a tile as a panel with its controls and stores each one in the matching ref of the
 * PlaymodeSlot it adds. Calling Setup is left to the caller, and must wait until the tile is
 * returned. Ticket marks and the tournament's buttons are made only for their own mode, so those
 * refs stay empty on other tiles.
 */
#include "menus/playmodes/playmode_slot_layout.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/playmodes/playmode_slot.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace kit = ui::kit;
using C = PlaymodeSlotControls;

PlaymodeSlot& BuildPlaymodeSlot(engine::Object& parent, const std::string& id, PlayMode mode,
                                const std::string& titleId, engine::Vec2 at, engine::Vec2 size,
                                const PlaymodeSlotServices& services) {
  engine::Object& tile = kit::Panel(parent, id, at, size);
  // Added before the buttons, which take this component as the target of their calls.
  auto& slot = tile.Add<PlaymodeSlot>(services);
  slot.m_Playmode = mode;
  // The background takes the pointer; the tile's own component hears it.
  slot.m_ImageBackground = &tile.Add<engine::Image>();
  // Sizes follow the tile: 200 by 200 gives a 180 by 120 picture and a banner at y = -70.
  slot.m_Image = &kit::Image(tile, "Picture", {0.0f, 20.0f}, {size.x - 20.0f, size.y - 80.0f});
  slot.m_TitleBanner = &kit::Image(tile, "Banner", {0.0f, -size.y / 2.0f + 30.0f}, {size.x, 50.0f});
  slot.m_TextMode = &kit::Label(tile, "Title", titleId, {0.0f, -size.y / 2.0f + 30.0f}, {size.x, 50.0f});
  engine::Object& time = kit::Panel(tile, C::kTimeLeft, {0.0f, size.y / 2.0f - 25.0f}, {size.x, 40.0f});
  slot.m_TimeLeftContainer = &time;
  // Starts empty; OnUpdate fills it on raid and event tiles.
  slot.m_TextTimeLeft = &kit::Label(time, "Text", "", {0.0f, 0.0f}, {size.x, 40.0f});
  if (mode == PlayMode::RAIDS) {
    engine::Object& tickets = kit::Panel(tile, C::kTickets, {0.0f, -size.y / 2.0f + 70.0f}, {size.x, 24.0f});
    for (int i = 0; i < PlaymodeSlot::kRaidTickets; ++i) {
      // Steps of 30 centre the seven marks: x runs from -90 for the first to 90 for the last, with
      // gaps of 8 between marks 22 wide.
      engine::Image& mark = kit::Image(tickets, "Ticket" + std::to_string(i),
                                       {-90.0f + 30.0f * static_cast<float>(i), 0.0f}, {22.0f, 22.0f});
      // Marks must start hidden, because SetRaidSlot only turns on those for missing tickets.
      mark.GetObject().SetActive(false);
      slot.m_Tickets.emplace_back(&mark.GetObject());
    }
  }
  if (mode == PlayMode::EVENT) {
    // The call's name has to equal one registered in RegisterCalls.
    slot.m_InfoButton =
        &kit::Button(tile, C::kInfo, "", {size.x / 2.0f - 30.0f, 20.0f}, {50.0f, 50.0f}, slot, "OnInfoButtonClicked")
             .GetObject();
    slot.m_RankingButton = &kit::Button(tile, C::kRanking, "GAMEPLAY/TID_BUTTON_RANKING",
                                        {size.x / 2.0f - 30.0f, -30.0f}, {50.0f, 50.0f}, slot, "OnRankingButtonClicked")
                                .GetObject();
  }
  return slot;
}

}  // namespace menus
