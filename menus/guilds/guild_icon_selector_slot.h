// `GuildIconSelectorSlot`: one pickable picture of the create popup's
// picker, a frame or an art; a tap chooses it, and its mark shows while it
// is the chosen one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

class GuildIconsData;

namespace engine {
class Image;
}

namespace menus {

class PopupCreateGuildHandler;

class GuildIconSelectorSlot : public engine::Component {
 public:
  GuildIconSelectorSlot();
  GuildIconSelectorSlot(const GuildIconSelectorSlot&) = default;

  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Image> m_SelectedImage;

  engine::Ref<PopupCreateGuildHandler> m_Popup;
  bool m_IsFrame = false;
  int m_Index = 0;

  void Setup(const GuildIconsData* icons, PopupCreateGuildHandler& popup, bool isFrame, int index);
  void Select(bool on);
  void OnClicked();
};

}  // namespace menus
