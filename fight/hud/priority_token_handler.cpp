#include "fight/hud/priority_token_handler.h"

#include "core/text/translation.h"
#include "engine/core/object.h"
#include "ui/kit/controls.h"

void PriorityTokenHandler::Refresh() {
  ++m_Refreshes;
  ui::kit::SetText(m_Text, GameUtils::GetTranslation(m_LocalIsFirst ? "GAMEPLAY/TID_YOU_PLAY_FIRST"
                                                                    : "GAMEPLAY/TID_YOU_PLAY_SECOND"));
}

void PriorityTokenHandler::Show(bool show, bool refresh) {
  GetObject().SetActive(show);
  if (refresh) Refresh();
}
