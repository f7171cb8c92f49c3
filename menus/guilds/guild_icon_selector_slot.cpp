/*
 * Passes a tap on one picture to the create popup with the picture's index. Setup has to run
 * first, as it gives the slot its popup, kind and index.
 */
#include "menus/guilds/guild_icon_selector_slot.h"

#include "content/presentation/guild_icons_data.h"
#include "engine/ui/image.h"
#include "menus/guilds/popup_create_guild_handler.h"
#include "menus/progression/picture.h"

namespace menus {

GuildIconSelectorSlot::GuildIconSelectorSlot() { RegisterCall("OnClicked", &GuildIconSelectorSlot::OnClicked); }

void GuildIconSelectorSlot::Setup(const GuildIconsData* icons, PopupCreateGuildHandler& popup, bool isFrame,
                                  int index) {
  m_Popup = &popup;
  m_IsFrame = isFrame;
  m_Index = index;
  std::string address;
  // Without icon data the address stays empty and is still passed on to ShowPicture.
  if (icons != nullptr) address = isFrame ? icons->GetFrameSprite(index) : icons->GetArtSprite(index);
  ShowPicture(m_Image.Get(), address);
}

void GuildIconSelectorSlot::Select(bool on) {
  if (engine::Image* mark = m_SelectedImage.Get()) mark->SetEnabled(on);
}

void GuildIconSelectorSlot::OnClicked() {
  PopupCreateGuildHandler* popup = m_Popup.Get();
  if (popup == nullptr) return;
  // Frames and arts share the same index range from 0, so the kind decides which choice the index
  // belongs to.
  if (m_IsFrame) {
    popup->OnFrameClicked(m_Index);
  } else {
    popup->OnArtClicked(m_Index);
  }
}

}  // namespace menus
