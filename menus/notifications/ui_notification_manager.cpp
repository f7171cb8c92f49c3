/*
 * Schedules the phone's return reminders at log-in and animates short floating texts. Setup
 * compares the stored log-in time with the clock, records the result and then lets
 * SetupPushNotifications act on it; scheduling goes through ScheduleSingleNotification, which
 * checks the settings and the reminder's status. Floating texts share the label pool in m_Text and
 * three arrays that run parallel to it, sized by Setup, so no text is shown before that.
 * ShowNotification fills one index of the arrays, and a single AnimateNotifications task moves,
 * fades and hides the labels.
 */
#include "menus/notifications/ui_notification_manager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "core/settings/settings.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "model/player/player_data.h"
#include "net/session/platform_services.h"
#include "net/session/session_access.h"
#include "platform/notifications/local_notifications.h"
#include "shell/startup/setup_journal.h"

namespace menus {

namespace {

constexpr const char* kTrackingName = "16_UINotificationManager";
constexpr std::int64_t kDayMs = 86'400'000;
constexpr float kShift = 250.0f;
// The reminders' accent colour, amber.
constexpr platform::Rgba32 kReminderAccent{250, 175, 0, 255};

// Accepts only a text that is a number from start to end: "12x", an empty string and a value too
// large for 64 bits all give nullopt.
std::optional<std::int64_t> ParseMs(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string PlayerId() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->GetPlayerId() : std::string();
}

platform::LocalNotifications* Reminders(engine::Engine& engine) { return net::ServicesOf(engine).notifications; }

}  // namespace

engine::Task UINotificationManager::Setup() {
  engine::Engine& engine = GetEngine();
  engine::Prefs& prefs = engine.GetPrefs();
  // The old time has to be read before the new one is stored under the same key further down, or
  // every log-in would look like a repeat.
  const std::string stored = prefs.GetString(kLastLoginKey, "0");
  const std::int64_t nowMs = engine.GetClock().UtcNowMs();
  const std::optional<std::int64_t> last = ParseMs(stored);
  if (!last) engine.GetJournal().Warning("notifications", "the last log-in time is not a number: taken as none");
  // Days are compared by their date text, not by elapsed time: log-ins at 23:50 and 00:10 UTC are
  // twenty minutes apart but count as two days. "0" stands for no earlier log-in and must not be
  // taken for a date in 1970.
  const bool sameDay = stored != "0" && last.has_value() &&
                       TolkDate(*last, false).ToDateString() == TolkDate(nowMs, false).ToDateString();
  // Written before SetupPushNotifications runs, because that method reads this key to decide
  // whether to schedule.
  prefs.SetInt(kHasLoggedKey + PlayerId(), sameDay ? 1 : 0);
  prefs.SetString(kLastLoginKey, std::to_string(nowMs));
  prefs.Save();
  SetupPushNotifications();
  // What stands above runs at each log-in; what follows runs once, so later log-ins do not reset
  // the timers of texts on screen. The flag is set before the wait, so a second call during that
  // frame returns here too.
  if (m_IsLoaded) co_return;
  shell::JournalSetupStart(engine, kTrackingName);
  m_Speeds.assign(m_Text.size(), 0.0f);
  m_RemainingTimes.assign(m_Text.size(), 0.0f);
  m_Durations.assign(m_Text.size(), 0.0f);
  m_IsLoaded = true;
  co_await engine::NextFrame();
  shell::JournalSetupEnd(engine, kTrackingName);
}

void UINotificationManager::SetupPushNotifications() {
  // The channel is registered before anything can be sent to it, and also when the checks below
  // end the method early.
  InitializeDefaultNotificationChannel();
  const std::int64_t dayStart = TolkDate::GetTodayStartEpochMs();
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (GetEngine().GetPrefs().GetInt(kHasLoggedKey + PlayerId(), 0) >= 1 || player == nullptr ||
      player->GetCurrentTutorialStep() != Model::TutorialStep::COMPLETED) {
    return;
  }
  // 23:59:59 UTC of today, then of the three days after.
  TolkDate date(dayStart + kDayMs - 1000, false);
  // For a log-in on 1 January, ids 10 to 13 fire at 23:59:59 on 1, 2, 3 and 4 January.
  ScheduleMultipleNotification(GameUtils::GetTranslation("NOTIFICATIONS/TID_PN_0001"),
                               GameUtils::GetTranslation("NOTIFICATIONS/TID_PND_0001"), date, 10, 4);
  // The call above has moved `date` to its last reminder, so the time is set from dayStart again:
  // 4 January at 00:00 in the same example.
  date.SetEpochMs(dayStart + 3 * kDayMs);
  ScheduleSingleNotification(GameUtils::GetTranslation("NOTIFICATIONS/TID_PN_0003"),
                             GameUtils::GetTranslation("NOTIFICATIONS/TID_PND_0003"), date, 30);
}

void UINotificationManager::InitializeDefaultNotificationChannel() {
  platform::LocalNotifications* reminders = Reminders(GetEngine());
  if (reminders == nullptr) return;
  platform::NotificationChannel channel;
  channel.id = kChannelId;
  channel.name = "Default Channel";
  channel.description = "Generic notifications";
  channel.importance = 3;
  channel.enableLights = true;
  channel.lockScreenVisibility = platform::LockScreenVisibility::Private;
  reminders->RegisterChannel(channel);
}

void UINotificationManager::ScheduleSingleNotification(const std::string& title, const std::string& text,
                                                       const TolkDate& date, int id) {
  const Settings* settings = ui::kit::Seated(m_Settings);
  const std::optional<SettingValue> allowed =
      settings != nullptr ? settings->GetSettings(SettingId::NOTIFICATIONS) : std::nullopt;
  // A missing setting, one of another type and a false one all mean no reminder. The type is
  // tested first because std::get throws on a mismatch.
  if (!allowed || !std::holds_alternative<bool>(*allowed) || !std::get<bool>(*allowed)) return;
  platform::LocalNotifications* reminders = Reminders(GetEngine());
  if (reminders == nullptr) return;
  platform::LocalNotification reminder;
  reminder.title = title;
  reminder.text = text;
  reminder.fireTimeUtcMs = TolkDate::ToEpochMs(date.m_Date);
  reminder.smallIcon = "icon_0";
  reminder.largeIcon = "icon_1";
  reminder.color = kReminderAccent;
  reminder.dismissOnTap = true;
  // An unknown id is sent as new, while one still waiting is replaced under the same id, so
  // repeated log-ins move a reminder instead of doubling it.
  switch (reminders->Status(id)) {
    case platform::NotificationStatus::Unknown:
      reminders->Send(reminder, id, kChannelId);
      break;
    case platform::NotificationStatus::Scheduled:
      reminders->Replace(reminder, id, kChannelId);
      break;
    default:
      // Still shown, or no service: left as it is.
      break;
  }
}

void UINotificationManager::ScheduleMultipleNotification(const std::string& title, const std::string& text,
                                                         TolkDate& date, int firstId, int count) {
  for (int i = 0; i < count; ++i) {
    // The day is added before each reminder but the first, so `date` is left on the last reminder
    // and not a day past it. With a count of zero it stays unchanged.
    if (i > 0) date.SetEpochMs(TolkDate::ToEpochMs(date.m_Date) + kDayMs);
    ScheduleSingleNotification(title, text, date, firstId + i);
  }
}

void UINotificationManager::CancelNotificationById(int id) {
  platform::LocalNotifications* reminders = Reminders(GetEngine());
  if (reminders != nullptr && reminders->Status(id) == platform::NotificationStatus::Scheduled) reminders->Cancel(id);
}

// Does not check `index`; callers pass one below m_Text.size(). A label counts as shown only if it
// still exists, its object is active and it is enabled.
bool UINotificationManager::IsShown(std::size_t index) const {
  const engine::Label* label = m_Text[index].Get();
  return label != nullptr && label->GetObject().ActiveSelf() && label->Enabled();
}

int UINotificationManager::GetFreeLabelIndex() const {
  // The sizes differ until Setup has run, and -1 then makes ShowNotification drop the text.
  if (m_Text.empty() || m_RemainingTimes.size() != m_Text.size()) return -1;
  for (std::size_t i = 0; i < m_Text.size(); ++i) {
    if (m_Text[i].Get() != nullptr && !IsShown(i)) return static_cast<int>(i);
  }
  // All busy: remaining times of 2.9 and 0.9 seconds give index 1, whose text is then overwritten.
  // On a tie the lowest index wins.
  const auto closest = std::min_element(m_RemainingTimes.begin(), m_RemainingTimes.end());
  return static_cast<int>(closest - m_RemainingTimes.begin());
}

void UINotificationManager::ShowNotification(const std::string& text, engine::Vec3 position, float speed,
                                             float duration, bool /*useNumberFont*/, bool shiftRight, bool shiftLeft) {
  const int free = GetFreeLabelIndex();
  if (free < 0) return;
  const auto i = static_cast<std::size_t>(free);
  engine::Label* label = m_Text[i].Get();
  if (label == nullptr) return;
  // With x at 100, a right shift gives 350 and a left shift -150; asking for both gives 100 again.
  const float shift = (shiftRight ? kShift : 0.0f) + (shiftLeft ? -kShift : 0.0f);
  label->GetObject().SetActive(true);
  label->SetEnabled(true);
  label->GetObject().GetTransform().SetPosition({position.x + shift, position.y, position.z});
  label->SetText(text);
  label->SetAlpha(1.0f);
  m_Speeds[i] = speed;
  m_RemainingTimes[i] = duration;
  m_Durations[i] = duration;
  // One task serves the whole pool. If it is already running, its next pass picks up the new text,
  // and a second task would move and fade each label twice per frame.
  if (!m_IsAnimating) engine::StartTask(*this, AnimateNotifications());
}

void UINotificationManager::ShowNotification(const std::string& text) {
  const engine::Vec3 pointer = GameUtils::GetPointerPosition();
  ShowNotification(text, {pointer.x, pointer.y, 0.0f}, 100.0f, 3.0f, false, false, false);
}

void UINotificationManager::ShowNotificationCenterOfScreen(const std::string& text) {
  const engine::ScreenInfo& screen = GetEngine().GetScreen();
  ShowNotification(text, {static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f, 0.0f},
                   100.0f, 3.0f, false, false, false);
}

engine::Task UINotificationManager::AnimateNotifications() {
  m_IsAnimating = true;
  while (true) {
    bool any = false;
    const float dt = GetEngine().GetTime().Delta();
    for (std::size_t i = 0; i < m_Text.size(); ++i) {
      if (!IsShown(i)) continue;
      // Set before the label may be hidden below, so the loop makes one more pass after the last
      // text has gone and ends there.
      any = true;
      engine::Label& label = *m_Text[i].Get();
      engine::Transform& transform = label.GetObject().GetTransform();
      transform.SetPosition(transform.Position() + transform.Up() * (m_Speeds[i] * dt));
      m_RemainingTimes[i] -= dt;
      // Opacity is the share of time left: 1.5 of 3 seconds gives 0.5. A duration of zero would
      // divide by zero, so it gives 0, and the label is hidden in the same pass.
      const float alpha = m_Durations[i] > 0.0f ? m_RemainingTimes[i] / m_Durations[i] : 0.0f;
      label.SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
      if (m_RemainingTimes[i] <= 0.0f) label.GetObject().SetActive(false);
    }
    if (!any) break;
    co_await engine::NextFrame();
  }
  m_IsAnimating = false;
}

}  // namespace menus
