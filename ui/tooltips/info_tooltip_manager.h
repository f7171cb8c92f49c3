// `InfoTooltipManager`: the persistent owner of the shared info tooltip
// instances (default, black and one for camera-rendered canvases). It lets
// one show request run at a time: a tooltip shows one frame after its
// request, a newer request replaces a pending one, and nothing shows while
// the player drags a skill or picks a target in a fight. A shown tooltip
// goes away on the frame after its provider's object is switched off.
// Shows and hides are journalled on "ui.tooltips". Its registration puts
// it into the engine's seat, where the providers find it.
#pragma once

#include <string>

#include "core/base/manager.h"
#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/tooltips/info_tooltip_handler.h"

namespace engine {
class Object;
}

namespace ui {

class GameManagerView;
class InfoTooltipProvider;

// What the manager uses of the rest of the game, handed in by its
// registration (the UI layer's `RegisterManagers`).
struct InfoTooltipManagerServices : ui::kit::Services<InfoTooltipManagerServices> {
  // The fight's controller while a fight runs: no tooltip shows while the
  // player drags a skill or picks a target.
  Slot<GameManagerView>* m_Fight = nullptr;
  // What the layout hands each tooltip of the templates.
  InfoTooltipHandlerServices m_Tooltips;
};

// The handles of `InfoTooltipManager` its layout binds, in one value the
// compiler copies.
struct InfoTooltipManagerRefs : ui::kit::Refs<InfoTooltipManagerRefs> {
  engine::Ref<engine::Object> m_TooltipContainer;
  engine::Ref<engine::Object> m_TooltipCameraSpaceContainer;
  engine::Ref<engine::Object> m_InfoTooltipPrefab;
  engine::Ref<engine::Object> m_InfoTooltipPrefab_Mobile;
  engine::Ref<engine::Object> m_InfoTooltipPrefab_Black;
  engine::Ref<engine::Object> m_InfoTooltipPrefab_Black_Mobile;
};

class InfoTooltipManager : public Manager, public InfoTooltipManagerRefs, public InfoTooltipManagerServices {
 public:
  static constexpr const char* kTrackingName = "13_InfoTooltipManager";

  explicit InfoTooltipManager(const InfoTooltipManagerServices& services = {}) : InfoTooltipManagerServices(services) {}

  engine::Ref<InfoTooltipHandler> m_InfoTooltip;
  engine::Ref<InfoTooltipHandler> m_InfoTooltip_Black;
  engine::Ref<InfoTooltipHandler> m_InfoTooltip_CameraSpace;
  engine::Ref<InfoTooltipProvider> m_CurrentProvider;

  engine::Task Setup() override;
  void RequestTooltip(const std::string& text, InfoTooltipProvider* provider, bool black, bool isText,
                      bool cameraSpace);
  engine::Task ShowInfoTooltip(std::string text, engine::Ref<InfoTooltipProvider> provider, bool black, bool isText,
                               bool cameraSpace);
  void DisableInfoTooltip();

  void OnUpdate() override;

 private:
  InfoTooltipHandler* MakeInstance(const engine::Ref<engine::Object>& original,
                                   const engine::Ref<engine::Object>& parent);

  engine::TaskHandle m_ShowTask;
};

// The seat through which providers find the manager (info_tooltip_seat.cpp).
Slot<InfoTooltipManager>& InfoTooltipManagerSlot(engine::Engine& engine);

}  // namespace ui
