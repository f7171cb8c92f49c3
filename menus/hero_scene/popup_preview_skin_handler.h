// `PopupPreviewSkinHandler`: the popup over the preview of a shop skin: the
// menus' header and the surface that turns the previewed hero once its
// cutscene lets the player take over. Closing it brings the menus back.
#pragma once

#include "engine/core/tracked.h"
#include "menus/links/hero_cutscene_links.h"
#include "ui/popups/popup_handler.h"

namespace engine {
class Object;
}

namespace menus {

class ContainerCharacterRotator;

class PopupPreviewSkinHandler : public ui::PopupHandler, public SkinPreviewPopupLinks {
 public:
  // May be unset.
  engine::Ref<ContainerCharacterRotator> m_ContainerCharacterRotator;

  PopupPreviewSkinHandler() { m_PopupType = ui::PopupKind::SHOP_SKIN_PREVIEW; }

  void OnEnabled() override;
  // The cutscene reached the point where the player may turn the hero:
  // the surface turns the hero details' model.
  void EndOfCutscene() override;
  bool ClosePopup(bool byManager, bool runDefault) override;
};

void BuildPreviewSkinLayout(engine::Object& root);

}  // namespace menus
