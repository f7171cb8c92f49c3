// `PopupRaidLoreHandler`: the raid's information popup (RAID_INFO) with two
// tabs: the perks the current run has picked up, and the weekly raid's name
// and lore. It opens on the perks when there are some, else on the lore.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "ui/popups/popup_handler.h"

namespace ui {
class ButtonVisuals;
}

namespace fight {

struct RaidLoreControls {
  static constexpr const char* kPowerTabButton = "RaidLorePowersTab";
  static constexpr const char* kLoreTabButton = "RaidLoreLoreTab";
  static constexpr const char* kPowerTab = "RaidLorePowers";
  static constexpr const char* kLoreTab = "RaidLoreLore";
  static constexpr const char* kNoPerks = "RaidLoreNoPerks";
  static constexpr const char* kPerkScroll = "RaidLorePerkScroll";
  static constexpr const char* kPerkRow = "RaidLorePerk";
  static constexpr const char* kTitle = "RaidLoreTitle";
  static constexpr const char* kLore = "RaidLoreText";
  static constexpr const char* kClose = "RaidLoreClose";
};

class PopupRaidLoreHandler : public ui::PopupHandler {
 public:
  static constexpr const char* kChannel = "fight.results";

  PopupRaidLoreHandler();

  void Setup();
  void PowersTab();
  void LoreTab();

  engine::Ref<ui::ButtonVisuals> m_PowerTabButton;
  engine::Ref<ui::ButtonVisuals> m_LoreTabButton;
  engine::Ref<engine::Object> m_PowerTab;
  engine::Ref<engine::Object> m_LoreTab;
  engine::Ref<engine::Object> m_ContainerNoPerks;
  engine::Ref<engine::Object> m_ContainerPerkScroll;
  // The rows' places, each holding a perk entry made from its template;
  // grown as a run has more perks, never shrunk.
  std::vector<engine::Ref<engine::Object>> m_PerkEntrySlots;
  engine::Ref<engine::Object> m_ContainerPerkEntrySlots;
  engine::Ref<engine::Label> m_LoreTitle;
  engine::Ref<engine::Label> m_Lore;

  ui::PopupTexts ShownTexts() const override;
};

// The popup's layout (registered for RAID_INFO).
void BuildRaidLoreLayout(engine::Object& root);

}  // namespace fight
