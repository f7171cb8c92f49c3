/*
 * On enabling, checks for the user, the player data and the label in turn, and writes the id text
 * once all are there.
 */
#include "ui/toolkit/widgets/text_set_account_id.h"

#include "core/slots/player_view.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace ui {

void TextSetAccountId::OnEnabled() {
  // A return before the write leaves written_ false, so the next enabling tries again.
  if (written_ || !GameUtils::IsUserAuthenticated()) return;
  const PlayerView* player = GameUtils::GetPlayerView();
  if (player == nullptr) return;
  engine::Label* label = GetObject().Get<engine::Label>();
  if (label == nullptr) return;
  label->SetText(GameUtils::GetTranslation("MISC/TID_ID") + ": " + player->GetPlayerId());
  written_ = true;
}

}  // namespace ui
