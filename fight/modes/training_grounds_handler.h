// `TrainingGroundsHandler`: the screen of the guided first matches, a path of
// `MissionSlot` nodes walked in order. The player's tutorial step decides
// which node is open (it pulses, and an arrow points at it except at the
// second step), which are completed and which locked; the open mission is
// selected and played on the local match server. While the menus tutorial runs,
// node clicks count only at some of its steps, and selecting and playing
// move it on (through `MenusTutorialSlot`, which the menus fill).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class MemoryManager;
class MissionDef;

namespace engine {
class Engine;
}  // namespace engine

namespace fight {

class MatchManager;
class MenusTutorialSteps;
class TrainingGroundsHandler;

// What a mission's node uses of the rest of the game.
struct MissionSlotServices : ui::kit::Services<MissionSlotServices> {
  // The menus' tutorial, whose step decides which nodes take a click.
  Slot<MenusTutorialSteps>* m_Tutorial = nullptr;
  // The menus' assets, which the node's pictures wait for.
  ui::kit::Source<MemoryManager> m_Memory;
};

// What the screen uses of the rest of the game, handed in by the home's
// registration (`TrainingGroundsServices`).
struct TrainingGroundsServices : ui::kit::Services<TrainingGroundsServices> {
  // The menus' tutorial, moved on by a mission's start.
  Slot<MenusTutorialSteps>* m_Tutorial = nullptr;
  // The persistent root's match manager, which starts the mission's match.
  ui::kit::Source<MatchManager> m_Match;
  // The mission nodes' own.
  MissionSlotServices m_Missions;
};

struct TrainingGroundsControls {
  static constexpr const char* kBackground = "TrainingBackground";
  static constexpr const char* kPlay = "TrainingPlay";
  static constexpr const char* kPlayHighlight = "TrainingPlayHighlight";
  static constexpr const char* kNode = "TrainingNode";
  static constexpr const char* kLocked = "Locked";
  static constexpr const char* kCompleted = "Completed";
  static constexpr const char* kPicture = "Picture";
  static constexpr const char* kMode = "Mode";
  static constexpr const char* kSelected = "Selected";
  static constexpr const char* kIcon = "Icon";
  static constexpr const char* kError = "Error";
  static constexpr const char* kErrorText = "ErrorText";
  static constexpr const char* kArrow = "Arrow";
  static constexpr float kErrorSeconds = 1.5f;
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct MissionSlotRefs : ui::kit::Refs<MissionSlotRefs> {
  engine::Ref<engine::Object> m_LockedSlot;
  engine::Ref<engine::Object> m_CompletedSlot;
  engine::Ref<engine::Image> m_ImageSlot;
  engine::Ref<engine::Label> m_TextMode;
  engine::Ref<engine::Object> m_SelectedContainer;
  engine::Ref<engine::Object> m_ContainerIcon;
  engine::Ref<engine::Image> m_PathSegment;
  engine::Ref<engine::UiGroup> m_ContainerError;
  engine::Ref<engine::Label> m_ErrorMessage;
  engine::Ref<engine::Object> m_HighlightArrow;
  engine::Ref<TrainingGroundsHandler> m_TrainingGroundsHandler;

  // The first node has no path leading to it.
  static constexpr std::array kOptional{std::string_view("m_PathSegment")};
};

class MissionSlot : public engine::Component,
                    public engine::PointerClickHandler,
                    public MissionSlotRefs,
                    public MissionSlotServices {
 public:
  explicit MissionSlot(const MissionSlotServices& services = {}) : MissionSlotServices(services) {}

  static constexpr const char* kChannel = "fight.results";

  void ResetPath();
  void MakeSelected(bool selected);
  void LockSlot();
  void SlotIsCompleted();
  void UnlockSlot();
  void Highlight();
  void ErrorMessage(const std::string& text);
  void OnPointerClick(engine::PointerEvent& event) override;
  void OnEnabled() override;
  void OnCreate() override;
  void OnUpdate() override;

  // "open", "done" or "locked".
  const char* StateName() const;

  bool m_Interactable = true;
  engine::TaskHandle m_ErrorFadeTask;
  const MissionDef* m_Mission = nullptr;
  engine::Vec3 m_BaseScale{1.0f, 1.0f, 1.0f};
  engine::Vec3 m_GrownScale{1.15f, 1.15f, 1.0f};
  float m_TimeToLoop = 0.6f;
  float m_PulseTimer = 0.0f;
  bool m_PulseGrowing = true;
  bool m_IsCompleted = false;
  bool m_IsLocked = false;

 private:
  engine::Task LoadMissionVisuals();
  engine::Task AnimateErrorMessage();
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct TrainingGroundsRefs : ui::kit::Refs<TrainingGroundsRefs> {
  std::vector<engine::Ref<MissionSlot>> m_MissionSlots;
  engine::Ref<engine::Button> m_ButtonPlay;
  engine::Ref<engine::Object> m_HighlightButtonPlay;
};

class TrainingGroundsHandler : public engine::Component, public TrainingGroundsRefs, public TrainingGroundsServices {
 public:
  static constexpr const char* kChannel = "fight.results";

  explicit TrainingGroundsHandler(const TrainingGroundsServices& services = {});

  void OnPlayClicked();
  void EnablePlayButton(bool enabled);
  void SelectMissionSlot(MissionSlot& slot);
  void EnableAllModes(bool enabled);
  void EnableSpecificMode(bool enabled, const std::string& missionId);
  void OnEnabled() override;

  const MissionDef* m_SelectedMission = nullptr;
};

// The screen with one node per training mission ("mission_0001" …), in
// order, on `root`.
TrainingGroundsHandler& BuildTrainingGrounds(engine::Object& root, const TrainingGroundsServices& services);
// The screen's services as the engine's managers and seats answer them, for
// the registration that lays it out (`register_mode_popups.cpp`).
TrainingGroundsServices TrainingGroundsServicesOf(engine::Engine& engine);

}  // namespace fight
