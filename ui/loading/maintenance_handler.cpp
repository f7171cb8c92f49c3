/*
 * Counts an announced time down against the server clock. The start decides whether the banner
 * speaks at all; after that each frame rewrites the label until the clock is past the time, then
 * clears it and raises the closing popup. One flag, set there or already at the start, ends the
 * per-frame work.
 */
#include "ui/loading/maintenance_handler.h"

#include <cstdio>

#include "core/slots/popups.h"
#include "core/slots/server_data_view.h"
#include "core/text/translation.h"
#include "core/time/server_now.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "ui/kit/controls.h"

namespace ui {

namespace {

using ui::kit::SetText;

}  // namespace

// Hours do not wrap at 24: 93,903,999 ms is 93,903 s, shown as 26:05:03. Zero or negative input
// gives 00:00:00.
std::string MaintenanceHandler::FormatRemaining(std::int64_t remainingMs) {
  const std::int64_t seconds = remainingMs > 0 ? remainingMs / 1000 : 0;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

void MaintenanceHandler::UpdateManteinanceTime() {
  const ServerDataView* server = ui::kit::Seated(m_ServerData);
  m_MaintenanceTimeMs = server != nullptr ? server->GetMaintenanceTime() : 0;
}

void MaintenanceHandler::OnStart() {
  UpdateManteinanceTime();
  // A time of 0, also used when the slot is empty, counts as reached, so no popup follows.
  m_MaintenanceReached = m_MaintenanceTimeMs < ServerNowMs(GetEngine());
}

void MaintenanceHandler::OnUpdate() {
  if (m_MaintenanceReached) return;
  const std::int64_t now = ServerNowMs(GetEngine());
  if (m_MaintenanceTimeMs < now) {
    m_MaintenanceReached = true;
    SetText(m_Text, {});
    if (Popups* popups = ui::kit::Seated(m_Popups)) {
      ConfirmationPopup popup;
      popup.titleId = "POPUPS/TID_TEXT_ERROR";
      popup.textId = "ERROR/TID_MAINTENANCE";
      popup.acceptId = "MISC/TID_OK";
      engine::Engine* engine = &GetEngine();
      // Captures the engine, not this handler, so the callback does not depend on the banner still
      // existing.
      popup.onAccept = [engine] { engine->Quit(0); };
      popups->ShowPopupConfirmation(std::move(popup));
    }
    return;
  }
  SetText(m_Text,
          GameUtils::GetTranslation("MISC/TID_SERVER_MAINTENANCE") + " " + FormatRemaining(m_MaintenanceTimeMs - now));
}

}  // namespace ui
