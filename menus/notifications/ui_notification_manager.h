// `UINotificationManager`: the persistent notification manager. At each
// log-in it schedules the phone's daily return reminders (the first log-in
// of a UTC day, tutorial done, reminders allowed by the settings), and it
// schedules or cancels any reminder by id; it also shows the floating
// texts that rise and fade at a point of the screen, from a small pool of
// labels (the one closest to disappearing is reused when all are busy).
#pragma once

#include <string>
#include <vector>

#include "core/base/manager.h"
#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "shell/root/ui_notifications.h"
#include "ui/kit/services.h"

class Settings;

namespace engine {
class Label;
}

namespace menus {

// What the reminders and floating texts use of the rest of the game.
struct UINotificationServices : ui::kit::Services<UINotificationServices> {
  // The player's settings, whose switch allows the reminders.
  Slot<Settings>* m_Settings = nullptr;
};

class UINotificationManager : public Manager, public shell::UiNotifications, public UINotificationServices {
 public:
  static constexpr const char* kChannelId = "channel_id";
  static constexpr const char* kLastLoginKey = "lastLogin";
  static constexpr const char* kHasLoggedKey = "HasLogged_";

  explicit UINotificationManager(const UINotificationServices& services = {}) : UINotificationServices(services) {}
  UINotificationManager(const UINotificationManager&) = default;

  std::vector<engine::Ref<engine::Label>> m_Text;
  // The fonts of number texts and of all others, by name. The engine's
  // labels draw one font, so the choice is kept, not drawn.
  std::string m_NumberFont;
  std::string m_DescriptionFont;
  std::vector<float> m_Speeds;
  std::vector<float> m_RemainingTimes;
  std::vector<float> m_Durations;
  bool m_IsAnimating = false;

  engine::Task Setup() override;
  void SetupPushNotifications();
  void InitializeDefaultNotificationChannel();
  void ScheduleSingleNotification(const std::string& title, const std::string& text, const TolkDate& date,
                                  int id) override;
  // One reminder a day from `date` on, ids `firstId` onwards; `date` ends
  // on the last one's time.
  void ScheduleMultipleNotification(const std::string& title, const std::string& text, TolkDate& date, int firstId,
                                    int count);
  void CancelNotificationById(int id) override;

  void ShowNotification(const std::string& text, engine::Vec3 position, float speed, float duration, bool useNumberFont,
                        bool shiftRight, bool shiftLeft) override;
  void ShowNotification(const std::string& text) override;
  void ShowNotificationCenterOfScreen(const std::string& text) override;
  int GetFreeLabelIndex() const;

 private:
  engine::Task AnimateNotifications();
  bool IsShown(std::size_t index) const;
};

}  // namespace menus
