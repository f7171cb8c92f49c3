/*
 * Fills one entry of the avatar grid and passes clicks on it to the owning profile. Setup has to
 * run first, because OnClicked reports the id, index and owner stored there. Both methods go
 * through TakeNewMark, which edits the player's unseen list, so a mark shown once is gone when the
 * grid is next built.
 */
#include "account/profile/avatar_icon_selector_slot.h"

#include <algorithm>

#include "account/profile/popup_profile_handler.h"
#include "account/profile/profile_section_layout.h"
#include "content/defs/avatar_def.h"
#include "content/lookup/game_data_lookup.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/values/ordered_dictionary.h"

namespace {

// Takes the id off the player's unseen avatars; false when it was not there.
bool TakeNewMark(const std::string& avatarId) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || avatarId.empty()) return false;
  auto& unseen = player->m_NewUnlockedAvatars;
  const auto found = std::find(unseen.begin(), unseen.end(), avatarId);
  if (found == unseen.end()) return false;
  unseen.erase(found);
  return true;
}

}  // namespace

AvatarIconSelectorSlot::AvatarIconSelectorSlot() {
  RegisterCall(account::ProfileControls::kPickSlot, &AvatarIconSelectorSlot::OnClicked);
}

void AvatarIconSelectorSlot::Setup(const std::string& avatarId, int index, PopupProfileHandler& owner) {
  defId_ = avatarId;
  index_ = index;
  m_Owner = &owner;
  if (engine::Image* highlight = m_SelectedImage.Get()) highlight->SetEnabled(false);
  if (engine::Image* icon = m_Image.Get()) {
    const AvatarDef* avatar = GameUtils::GameData().FindAvatarById(avatarId);
    // An unknown id clears the sprite, so the template's own picture can't show through.
    icon->SetSprite(avatar != nullptr ? avatar->m_Image : nullptr);
  }
  if (engine::Object* mark = m_NewAvatar.Get()) mark->SetActive(TakeNewMark(avatarId));
}

void AvatarIconSelectorSlot::OnClicked() {
  // Setup takes the id only when a mark is bound; this covers an id still on the list.
  if (TakeNewMark(defId_)) {
    if (engine::Object* mark = m_NewAvatar.Get()) mark->SetActive(false);
  }
  if (PopupProfileHandler* owner = m_Owner.Get()) owner->OnArtClicked(defId_, index_);
}
