// `GuildIconSelectorSlot`: one pickable picture of the create popup's
// picker, a frame or an art; a tap chooses it, and its mark shows while it
// is the chosen one.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

class GuildIconsData;

namespace engine {
class Image;
}

namespace menus {

class PopupCreateGuildHandler;

// The handles of `GuildIconSelectorSlot` its layout binds, in one value the
// compiler copies.
struct GuildIconSelectorSlotRefs : ui::kit::Refs<GuildIconSelectorSlotRefs> {
  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Image> m_SelectedImage;
  engine::Ref<PopupCreateGuildHandler> m_Popup;

  // Set by the popup on each slot it makes from this template.
  static constexpr std::array kOptional{std::string_view("m_Popup")};
};

class GuildIconSelectorSlot : public engine::Component, public GuildIconSelectorSlotRefs {
 public:
  GuildIconSelectorSlot();
  GuildIconSelectorSlot(const GuildIconSelectorSlot&) = default;

  bool m_IsFrame = false;
  int m_Index = 0;

  void Setup(const GuildIconsData* icons, PopupCreateGuildHandler& popup, bool isFrame, int index);
  void Select(bool on);
  void OnClicked();
};

}  // namespace menus
