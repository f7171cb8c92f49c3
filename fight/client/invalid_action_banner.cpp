/*
 * Looks the banner up on each call and shows nothing when the persistent UI or its banner is
 * absent.
 */
#include "fight/client/invalid_action_banner.h"

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "ui/popups/persistent_ui_manager.h"

namespace fight {

void ShowInvalidActionBanner(engine::Engine& engine, const std::string& textId, float seconds) {
  ui::PersistentUIManager* persistent = engine.FindFirst<ui::PersistentUIManager>();
  if (ui::InvalidActionBannerSlot* banner =
          persistent != nullptr ? persistent->m_InvalidActionMessage.Get() : nullptr) {
    banner->ShowMessage(GameUtils::GetTranslationOrTerm(textId), seconds);
  }
  // Written even when no banner was there; the id, unlike the translation, is the same in every
  // language.
  engine.GetJournal().Info("fight.screen", "refused", {{"text", textId}});
}

}  // namespace fight
