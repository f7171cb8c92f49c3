// `PopupRaidLoreHandler`: the raid's information popup (RAID_INFO) with two
// tabs: the perks the current run has picked up, and the weekly raid's name
// and lore. It opens on the perks when there are some, else on the lore.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/popups/popup_handler.h"

namespace ui {
class ButtonVisuals;
}

class RaidDef;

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

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PopupRaidLoreRefs : ui::kit::Refs<PopupRaidLoreRefs> {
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

  // Grown as a run has more perks.
  static constexpr std::array kOptional{std::string_view("m_PerkEntrySlots")};
};

class PopupRaidLoreHandler : public ui::PopupHandler, public PopupRaidLoreRefs {
 public:
  static constexpr const char* kChannel = "fight.results";

  PopupRaidLoreHandler();

  // Shows the run's perks and the lore of `raid`, the week's raid its
  // opener hands in (blank texts without one).
  void Setup(const RaidDef* raid);
  void PowersTab();
  void LoreTab();

  ui::PopupTexts ShownTexts() const override;
};

// The popup's layout (registered for RAID_INFO).
void BuildRaidLoreLayout(engine::Object& root);

}  // namespace fight
