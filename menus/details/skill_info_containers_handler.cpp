/*
 * Switches the skill details popup between its tabs by showing one container and hiding the
 * others. Tab presses arrive through calls registered by name in the constructor. Each container
 * press first checks whether its tab is already current, and the tracking and mint presses also
 * ask the popup about the card. Accepted presses end in ShowContainer, the one place that changes
 * m_CurrentContainer and m_UpgradeTabShowsMax. The three cosmetics panels are switched separately
 * and leave both fields alone.
 */
#include "menus/details/skill_info_containers_handler.h"

#include <optional>
#include <string>

#include "core/text/translation.h"
#include "core/utils/navigation.h"
#include "core/utils/scene_checks.h"
#include "engine/core/object.h"
#include "menus/details/popup_skill_details_handler.h"
#include "menus/links/menus_shell_links.h"
#include "model/server/server_config_data.h"
#include "net/session/server_data_manager.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

// Does nothing when the menus scene is not loaded or no shell is seated, so callers need no checks
// of their own before refusing.
void Refuse(const Slot<MenusShellLinks>* seat, const char* textId) {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  if (MenusShellLinks* shell = ui::kit::Seated(seat)) {
    shell->ShowRefusal(textId, SkillInfoContainersHandler::kRefusalSeconds);
  }
}

}  // namespace

SkillInfoContainersHandler::SkillInfoContainersHandler(const SkillInfoContainersServices& services)
    : SkillInfoContainersServices(services) {
  RegisterCalls();
}

void SkillInfoContainersHandler::RegisterCalls() {
  // ShowUpgradeContainer has two overloads, so the cast is needed to pick the one without
  // arguments; the bare name would be ambiguous.
  RegisterCall("ShowUpgradeContainer",
               static_cast<void (SkillInfoContainersHandler::*)()>(&SkillInfoContainersHandler::ShowUpgradeContainer));
  RegisterCall("ShowCosmeticsContainer", &SkillInfoContainersHandler::ShowCosmeticsContainer);
  RegisterCall("ShowTrackingContainer", &SkillInfoContainersHandler::ShowTrackingContainer);
  RegisterCall("ShowMintContainer", &SkillInfoContainersHandler::ShowMintContainer);
  RegisterCall("ShowCosmeticsPanel", &SkillInfoContainersHandler::ShowCosmeticsPanel);
  RegisterCall("ShowFramesPanel", &SkillInfoContainersHandler::ShowFramesPanel);
  RegisterCall("ShowSkinsPanel", &SkillInfoContainersHandler::ShowSkinsPanel);
}

// Does not test whether the type is already current; the callers do that. NONE hides every
// container and mark.
void SkillInfoContainersHandler::ShowContainer(SkillInfoContainerType type) {
  using T = SkillInfoContainerType;
  m_CurrentContainer = type;
  // Everything is hidden first, so each case below only has to turn on its own pair. There are six
  // containers but four marks, because craft and max light the upgrade mark.
  const engine::Ref<engine::Object>* containers[] = {&m_UpgradeContainer, &m_CosmeticsContainer, &m_TrackingContainer,
                                                     &m_MintContainer,    &m_CraftContainer,     &m_MaxContainer};
  for (const engine::Ref<engine::Object>* container : containers) ui::kit::SetShown(*container, false);
  const engine::Ref<engine::Object>* marks[] = {&m_UpgradeButtonSelected, &m_CosmeticsButtonSelected,
                                                &m_TrackingButtonSelected, &m_MintButtonSelected};
  for (const engine::Ref<engine::Object>* mark : marks) ui::kit::SetShown(*mark, false);
  switch (type) {
    case T::UPGRADE:
      ui::kit::SetShown(m_UpgradeContainer, true);
      ui::kit::SetShown(m_UpgradeButtonSelected, true);
      m_UpgradeTabShowsMax = false;
      break;
    case T::COSMETICS:
      ui::kit::SetShown(m_CosmeticsContainer, true);
      ui::kit::SetShown(m_CosmeticsButtonSelected, true);
      break;
    case T::TRACKING:
      ui::kit::SetShown(m_TrackingContainer, true);
      ui::kit::SetShown(m_TrackingButtonSelected, true);
      break;
    case T::MINT:
      ui::kit::SetShown(m_MintContainer, true);
      ui::kit::SetShown(m_MintButtonSelected, true);
      break;
    case T::CRAFT:
      ui::kit::SetShown(m_CraftContainer, true);
      ui::kit::SetShown(m_UpgradeButtonSelected, true);
      m_UpgradeTabShowsMax = false;
      break;
    case T::MAX:
      ui::kit::SetShown(m_MaxContainer, true);
      ui::kit::SetShown(m_UpgradeButtonSelected, true);
      // Cosmetics, tracking and mint leave this flag as it is, so going from max to mint and
      // pressing the upgrade tab brings max back. After craft the same press opens the plain
      // upgrade container.
      m_UpgradeTabShowsMax = true;
      break;
    case T::NONE:
      break;
  }
}

// Skips only an exact match, so the popup can still move from UPGRADE to CRAFT or MAX within the
// same tab.
void SkillInfoContainersHandler::ShowUpgradeContainer(SkillInfoContainerType type) {
  if (type != m_CurrentContainer) ShowContainer(type);
}

void SkillInfoContainersHandler::ShowUpgradeContainer() {
  using T = SkillInfoContainerType;
  // For a tab press all three types count as already being on the upgrade tab, so the press never
  // replaces craft or max with another container.
  if (m_CurrentContainer == T::UPGRADE || m_CurrentContainer == T::CRAFT || m_CurrentContainer == T::MAX) return;
  ShowContainer(m_UpgradeTabShowsMax ? T::MAX : T::UPGRADE);
}

void SkillInfoContainersHandler::ShowCosmeticsContainer() {
  if (m_CurrentContainer == SkillInfoContainerType::COSMETICS) return;
  const engine::Object* cosmetics = m_CosmeticsContainer.Get();
  if (cosmetics != nullptr && cosmetics->ActiveSelf()) ShowCosmeticsPanel();
  ShowContainer(SkillInfoContainerType::COSMETICS);
}

void SkillInfoContainersHandler::ShowTrackingContainer() {
  if (m_CurrentContainer == SkillInfoContainerType::TRACKING) return;
  PopupSkillDetailsHandler* popup = m_Popup.Get();
  const SkillInstance* card = popup != nullptr ? popup->GetSkillToUpgrade() : nullptr;
  // A card can only come from a popup that exists, so this test also covers the popup used on the
  // next line. The stats are filled before the container is shown.
  if (card != nullptr && card->m_IsCollectible()) {
    popup->SetupStats();
    ShowContainer(SkillInfoContainerType::TRACKING);
    return;
  }
  Refuse(m_Shell, "WEB3/TID_MINT_TO_ACCESS");
}

void SkillInfoContainersHandler::ShowMintContainer() {
  if (m_CurrentContainer == SkillInfoContainerType::MINT) return;
  PopupSkillDetailsHandler* popup = m_Popup.Get();
  if (popup != nullptr && popup->IsMintable()) {
    ShowContainer(SkillInfoContainerType::MINT);
    return;
  }
  // Outside the menus scene a press for a card that is not mintable ends here, with neither a page
  // nor a banner.
  if (!GameUtils::IsMenusSceneLoaded()) return;
  const SkillInstance* card = popup != nullptr ? popup->GetSkillToUpgrade() : nullptr;
  // A card that is already collectible opens its own page instead of being refused. Without server
  // data or an address, an empty string is passed on.
  if (card != nullptr && card->m_IsCollectible()) {
    const net::ServerDataManager* server = ui::kit::Seated(m_ServerData);
    const std::optional<std::string> url = server != nullptr
                                               ? server->GetURL(Model::ServerConfigData::UrlKey::TOLK_COLLECTIBLE_PAGE,
                                                                {card->m_CollectibleData->m_Id.value_or("")})
                                               : std::nullopt;
    GameUtils::OpenMarketplaceUrl(url.value_or(""));
    return;
  }
  Refuse(m_Shell, "WEB3/TID_MINT_NEED_COPY");
}

void SkillInfoContainersHandler::ShowOnlyPanel(const engine::Ref<engine::Object>& shown) {
  for (const engine::Ref<engine::Object>* panel : {&m_CosmeticsPanel, &m_FramesPanel, &m_SkinsPanel}) {
    // Panels are compared by address, so the argument must be one of the three members themselves;
    // a copy of a reference would match none and hide all three.
    ui::kit::SetShown(*panel, panel == &shown);
  }
}

void SkillInfoContainersHandler::ShowCosmeticsPanel() { ShowOnlyPanel(m_CosmeticsPanel); }
void SkillInfoContainersHandler::ShowFramesPanel() { ShowOnlyPanel(m_FramesPanel); }
void SkillInfoContainersHandler::ShowSkinsPanel() { ShowOnlyPanel(m_SkinsPanel); }

// True greys the button. The press methods do not read these flags; they ask the popup about the
// card again.
void SkillInfoContainersHandler::SetButtons(bool trackingOff, bool mintOff) {
  if (ui::ButtonVisuals* tracking = m_TrackingButton.Get()) tracking->ForceNonInteractableVisuals(trackingOff);
  if (ui::ButtonVisuals* mint = m_MintButton.Get()) mint->ForceNonInteractableVisuals(mintOff);
}

}  // namespace menus
