/*
 * Shows one owned copy of a skin and writes the picked copy into the details popup as its current
 * skin instance. Setup finds the popup and stores the copy first, because SetSelected needs both
 * to write the choice. The selected frame doubles as the record of the selection, which Selected
 * reads back.
 */
#include "menus/hero_details/skin_copy_slot.h"

#include <string>

#include "content/defs/hero_variant_def.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/links/menus_shell_links.h"
#include "model/player/hero_id.h"
#include "ui/kit/controls.h"

namespace menus {

void SkinCopySlot::Setup(const HeroVariantDef* variant, const Raid::SkinInstanceData& instance, bool notification,
                         bool usable, bool selected) {
  m_DetailsPopup = HeroDetailsOf(m_Heroes);
  m_SkinInstance = instance;
  m_IsUsable = usable;
  // Without a variant the name and picture keep what they had; selection, notification and greying
  // are still set.
  if (variant != nullptr) {
    std::string number;
    // A collectible id of "42" makes the name end in " #42".
    if (instance.m_Collectible && instance.m_Collectible->m_Id) number = *instance.m_Collectible->m_Id;
    ui::kit::SetText(m_TextName, GameUtils::GetTranslation(variant->m_NameTID) + " #" + number);
    if (engine::Image* image = m_HeroImage.Get()) image->SetSprite(variant->m_Image);
  }
  // An unusable copy is set up as not selected, whatever the caller asks.
  SetSelected(usable && selected);
  ui::kit::SetShown(m_Notification, notification);
  // The null material also takes off the grey left by an earlier Setup as unusable.
  if (engine::Image* image = m_HeroImage.Get())
    image->SetMaterial(usable ? nullptr : GameUtils::GetDesaturateMaterial());
}

void SkinCopySlot::SetSelected(bool selected) {
  if (PopupCharacterDetailsHandler* details = m_DetailsPopup.Get()) {
    details->m_CurrentSkinInstance =
        selected && m_SkinInstance ? std::optional(Model::HeroId::FromSkinInstance(*m_SkinInstance)) : std::nullopt;
  }
  ui::kit::SetShown(m_SelectedFrame, selected);
}

// False when no frame is bound, even after SetSelected(true).
bool SkinCopySlot::Selected() const {
  const engine::Object* frame = m_SelectedFrame.Get();
  return frame != nullptr && frame->ActiveSelf();
}

void SkinCopySlot::OnPointerClick(engine::PointerEvent& /*event*/) {
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  if (!GameUtils::CanProcessInput() || !m_IsUsable) return;
  if (shell != nullptr && shell->IsTutorialRunning()) return;
  // The other copies are released first: a deselect that came after SetSelected(true) would clear
  // the current copy just chosen.
  if (PopupCharacterDetailsHandler* details = m_DetailsPopup.Get()) details->UnselectSkinCopies();
  SetSelected(true);
}

}  // namespace menus
