// `SkillInfoContainersHandler`: the tab row of the skill details popup. Of
// its six containers (upgrade, cosmetics, tracking, mint, craft, max) at
// most one shows, with the mark of its tab; the craft and max containers
// belong to the upgrade tab, which remembers whether it last meant the max
// container. The tracking and mint tabs refuse cards that cannot use them.
#pragma once

#include <cstdint>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Object;
}

namespace ui {
class ButtonVisuals;
}

namespace net {
class ServerDataManager;
}

namespace menus {

class MenusShellLinks;
class PopupSkillDetailsHandler;

// What the skill details' tabs use of the rest of the game, handed in by
// the details' registration (`RegisterSkillbook`).
struct SkillInfoContainersServices : ui::kit::Services<SkillInfoContainersServices> {
  // The menus shell while the menus are loaded: the banner of a refusal.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The server data: the address of a collectible's page.
  ui::kit::Source<net::ServerDataManager> m_ServerData;
};

enum class SkillInfoContainerType : std::int32_t {
  NONE = 0,
  UPGRADE = 1,
  COSMETICS = 2,
  TRACKING = 3,
  MINT = 4,
  CRAFT = 5,
  MAX = 6
};

// What the layout sets, in one value: the handler's copy (a template's
// instance) copies every one of them.
struct SkillInfoContainersRefs : ui::kit::Refs<SkillInfoContainersRefs> {
  engine::Ref<PopupSkillDetailsHandler> m_Popup;
  engine::Ref<engine::Object> m_ButtonsContainer;
  engine::Ref<ui::ButtonVisuals> m_UpgradeButton;
  engine::Ref<ui::ButtonVisuals> m_CosmeticsButton;
  engine::Ref<ui::ButtonVisuals> m_TrackingButton;
  engine::Ref<ui::ButtonVisuals> m_MintButton;
  engine::Ref<engine::Object> m_UpgradeButtonSelected;
  engine::Ref<engine::Object> m_CosmeticsButtonSelected;
  engine::Ref<engine::Object> m_TrackingButtonSelected;
  engine::Ref<engine::Object> m_MintButtonSelected;
  engine::Ref<engine::Object> m_UpgradeContainer;
  engine::Ref<engine::Object> m_CosmeticsContainer;
  engine::Ref<engine::Object> m_TrackingContainer;
  engine::Ref<engine::Object> m_MintContainer;
  engine::Ref<engine::Object> m_CraftContainer;
  engine::Ref<engine::Object> m_MaxContainer;
  engine::Ref<engine::Object> m_CosmeticsPanel;
  engine::Ref<engine::Object> m_FramesPanel;
  engine::Ref<engine::Object> m_SkinsPanel;
};

class SkillInfoContainersHandler : public engine::Component,
                                   public SkillInfoContainersRefs,
                                   public SkillInfoContainersServices {
 public:
  static constexpr float kRefusalSeconds = 2.0f;

  explicit SkillInfoContainersHandler(const SkillInfoContainersServices& services = {});

  // The popup's choice when it is filled; nothing when already shown.
  void ShowUpgradeContainer(SkillInfoContainerType type);
  // The tab presses.
  void ShowUpgradeContainer();
  void ShowCosmeticsContainer();
  void ShowTrackingContainer();
  void ShowMintContainer();
  void ShowCosmeticsPanel();
  void ShowFramesPanel();
  void ShowSkinsPanel();
  void SetButtons(bool trackingOff, bool mintOff);
  void ShowContainer(SkillInfoContainerType type);

  SkillInfoContainerType CurrentContainer() const { return m_CurrentContainer; }

 private:
  void RegisterCalls();
  void ShowOnlyPanel(const engine::Ref<engine::Object>& shown);

  SkillInfoContainerType m_CurrentContainer = SkillInfoContainerType::NONE;
  bool m_UpgradeTabShowsMax = false;
};

}  // namespace menus
