// The popup queue: announcements opened one after another, the next one
// when the previous popup has closed; and the daily-rewards and patch-notes
// entries queued at the menus' arrival.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "model/player/player_data.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popups_manager.h"

namespace ui {

namespace {

// The whole-number parts of a version text, up to the first part that is
// not a whole number.
std::vector<long> VersionParts(const std::string& version) {
  // "1.10.2" gives {1, 10, 2}. "1.2.x" gives {1, 2}, and so does "1.2.", because the empty part
  // after the last dot also ends the loop. A text such as "none" gives an empty list.
  std::vector<long> parts;
  std::size_t start = 0;
  while (start <= version.size()) {
    const std::size_t dot = version.find('.', start);
    const std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) break;
    parts.push_back(std::strtol(part.c_str(), nullptr, 10));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

// True when `stored` is older than `running` over the parts both have.
bool IsOlder(const std::string& stored, const std::string& running) {
  const std::vector<long> a = VersionParts(stored);
  const std::vector<long> b = VersionParts(running);
  // Parts are compared as numbers, so 1.9 is older than 1.10, which a text comparison would turn
  // round. When the shared parts are equal the answer is false: "1.2" is not older than "1.2.1".
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return a[i] < b[i];
  return false;
}

}  // namespace

void PopupsManager::EnqueuePopup(POPUP kind) { m_PopupsQueue.push_back(std::make_shared<QueuedPopup>(kind)); }

void PopupsManager::EnqueuePopup(std::shared_ptr<QueuedPopup> entry) {
  if (entry != nullptr) m_PopupsQueue.push_back(std::move(entry));
}

bool PopupsManager::OpenQueuedPopup(bool skipIfOpen) {
  // With skipIfOpen, an entry that is already open ends the call before anything leaves the queue.
  // Without it, the next entry opens over whatever is shown.
  if (skipIfOpen && m_IsQueueOpen) return true;
  if (m_PopupsQueue.empty()) {
    // The flag is still set only when an entry was taken earlier, so the closing line is
    // journalled once per run and not for a queue that never opened.
    if (m_IsQueueOpen) GetEngine().GetJournal().Info("ui.popups", "queue closed");
    m_IsQueueOpen = false;
    return false;
  }
  m_IsQueueOpen = true;
  // The copied pointer keeps the entry alive after pop_front. Taking it off before the show means
  // that a nested call would find the next entry, not this one again.
  const std::shared_ptr<QueuedPopup> entry = m_PopupsQueue.front();
  m_PopupsQueue.pop_front();
  const std::string name = PopupKindName(entry->m_PopupType);
  switch (entry->m_PopupType) {
    case POPUP::CONFIRMATION: {
      GetEngine().GetJournal().Info("ui.popups", "queue open " + name);
      engine::Object* popup =
          ShowPopupConfirmation({.title = entry->m_Title, .text = entry->m_Text, .confirmText = entry->m_ButtonText});
      auto* handler = popup != nullptr ? popup->Get<PopupConfirmationHandler>() : nullptr;
      if (handler != nullptr && !entry->m_ImageId.empty()) handler->ShowImage(entry->m_ImageId);
      break;
    }
    case POPUP::END_OF_SEASON:
      GetEngine().GetJournal().Info("ui.popups", "queue open " + name);
      Show<EndOfSeasonSetup>(POPUP::END_SEASON, entry->m_Text);
      break;
    case POPUP::DAILY_REWARDS:
      GetEngine().GetJournal().Info("ui.popups", "queue open " + name);
      Show<PlainPopupSetup>(POPUP::DAILY_REWARDS);
      break;
    case POPUP::PATCH_NOTES:
      GetEngine().GetJournal().Info("ui.popups", "queue open " + name);
      ShowPopup(POPUP::PATCH_NOTES);
      break;
    default:
      GameUtils::GameLog::LogError("Unsuported popup detected in the queue system: " + name, true);
      break;
  }
  return true;
}

void PopupsManager::EnqueueDailyRewardsPopup() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player == nullptr || !player->CanClaimDailyReward()) return;
  // Only waiting entries are checked. One that has been opened has already left the queue and does
  // not count as a duplicate.
  for (const auto& entry : m_PopupsQueue)
    if (entry->m_PopupType == POPUP::DAILY_REWARDS) return;
  EnqueuePopup(POPUP::DAILY_REWARDS);
}

void PopupsManager::EnqueuePatchNotesPopup() {
  engine::Prefs& prefs = GetEngine().GetPrefs();
  const std::string stored = prefs.GetString("lastVersion", "none");
  const std::string running = GetEngine().GetDevice().appVersion;
  if (stored == running) return;
  // Stored before the comparison, so a downgrade is remembered too: after 1.3.0 -> 1.2.9 a later
  // 1.3.0 counts as an update.
  prefs.SetString("lastVersion", running);
  // "none" needs its own test: it has no number parts, so IsOlder would answer false for a first
  // start.
  if (stored == "none" || IsOlder(stored, running)) EnqueuePopup(POPUP::PATCH_NOTES);
}

}  // namespace ui
