// `AvatarIconSelectorSlot`: one entry of the profile's avatar grid, made
// from the grid's slot template: the avatar's icon, its highlight and the
// new-avatar mark. A click picks its avatar on the owning profile screen.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "ui/kit/refs.h"

class PopupProfileHandler;

// The handles of `AvatarIconSelectorSlot` its layout binds, in one value the
// compiler copies.
struct AvatarIconSelectorSlotRefs : ui::kit::Refs<AvatarIconSelectorSlotRefs> {
  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Image> m_SelectedImage;
  engine::Ref<engine::Object> m_NewAvatar;
};

class AvatarIconSelectorSlot : public engine::Component, public AvatarIconSelectorSlotRefs {
 public:
  engine::Ref<PopupProfileHandler> m_Owner;

  AvatarIconSelectorSlot();

  // Stores the slot's avatar, index and owner, hides the highlight, shows
  // the avatar's icon and marks it new when the player has not seen it yet
  // (which counts as seeing it).
  void Setup(const std::string& avatarId, int index, PopupProfileHandler& owner);
  // The slot's button: clears the new mark, then picks the avatar.
  void OnClicked();

  const std::string& m_DefId() const { return defId_; }
  int m_Index() const { return index_; }

 private:
  std::string defId_;
  int index_ = 0;
};
