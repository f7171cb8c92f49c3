// `PlayModeHandler`: the home screen's play-mode picker: six slots of which
// one is selected, the two ranking widgets and the tournament's slot with
// its name and duration.
#pragma once

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "menus/links/play_mode.h"
#include "menus/playmodes/playmode_slot.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace menus {

class MenusShellLinks;

// What the picker uses of the rest of the game, handed in by the home's
// layout with what it hands on to its tiles.
struct PlayModeServices : ui::kit::Services<PlayModeServices> {
  // The menus shell while the menus are loaded: its tutorial.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The tiles' services.
  PlaymodeSlotServices m_Slots;
};

// The handles of `PlayModeHandler` its layout binds, in one value the
// compiler copies.
struct PlayModeRefs : ui::kit::Refs<PlayModeRefs> {
  engine::Ref<PlaymodeSlot> m_Arena;
  engine::Ref<PlaymodeSlot> m_Raids;
  engine::Ref<PlaymodeSlot> m_Training;
  engine::Ref<PlaymodeSlot> m_Event;
  engine::Ref<PlaymodeSlot> m_LocalPVP;
  engine::Ref<PlaymodeSlot> m_FriendlyPVP;
  engine::Ref<engine::Object> m_RankingArena;
  engine::Ref<engine::Object> m_RankingRaid;
  engine::Ref<engine::Label> m_EventName;
  engine::Ref<engine::Object> m_EventDuration;
  engine::Ref<engine::Object> m_ContainerExtraInfo;
  engine::Ref<engine::Object> m_ContainerEventSlot;
};

class PlayModeHandler : public engine::Component, public PlayModeRefs, public PlayModeServices {
 public:
  explicit PlayModeHandler(const PlayModeServices& services = {}) : PlayModeServices(services) {}

  PlayMode m_SelectedPlayMode = PlayMode::NONE;

  void SelectPlayMode(PlayMode mode);
  void EnableSpecificMode(bool enabled, PlayMode mode);
  void EnableAllModes(bool enabled);
  void SetupEventData();
  // The slot standing for the mode; null for NONE.
  PlaymodeSlot* SlotOf(PlayMode mode) const;

  void OnEnabled() override;
};

}  // namespace menus
