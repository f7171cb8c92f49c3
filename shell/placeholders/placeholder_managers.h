// PLACEHOLDERS until the layers above bring the real managers: each is the
// least the start-up and post-log-in sequences ask of it. Its set-up
// journals its start and end under its tracking name and reports loaded
// after one frame. The layer that builds the real manager deletes the
// placeholder here, so no class is defined twice.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/manager.h"
#include "engine/input/input_actions.h"
#include "shell/root/persistent_ui_input.h"

namespace shell {

class PlaceholderManager : public Manager {
 public:
  engine::Task Setup() override;

 protected:
  virtual const char* TrackingName() const = 0;
};

// PLACEHOLDER for a manager the root reaches only as a manager (its set-up
// and its loaded flag), named by its tracking name, until the layer above
// puts the real one in the root's slot (the info and card tooltips, the
// persistent authentication).
class NamedPlaceholderManager : public PlaceholderManager {
 public:
  std::string m_TrackingName;

 private:
  const char* TrackingName() const override { return m_TrackingName.c_str(); }
};

// PLACEHOLDER: local and push notifications, recorded on channel
// "notifications".
class UINotificationManager : public PlaceholderManager {
 public:
  void ShowNotification(const std::string& text, int position = 0, int size = 0, float duration = 0.0f, int flags = 0);
  void ScheduleSingleNotification(const std::string& title, const std::string& text, std::int64_t fireDateMs, int id);
  void CancelNotification(int id);

 private:
  const char* TrackingName() const override { return "16_UINotificationManager"; }
};

// PLACEHOLDER for the persistent UI until the UI layer's registration puts
// the real one on the root. Its input handlers record each call on channel
// "ui.input" ("OnScroll phase=canceled x=0 y=0"); the guards of the real
// ones (blocked input, a loading scene) come with it.
class RecordingPersistentUi : public PlaceholderManager, public PersistentUiInput {
 public:
  void OnBackClicked(const engine::InputContext& context, bool userAuthenticated) override;
  void OnEnterClicked(const engine::InputContext& context) override;
  void OnNavigate(const engine::InputContext& context) override;
  void OnScroll(const engine::InputContext& context) override;

 private:
  void Record(const char* handler, const engine::InputContext& context, const char* authenticated);
  const char* TrackingName() const override { return "20_PersistentUIManager"; }
};

// PLACEHOLDER: the in-game shop purchases.
class PurchaseManager : public PlaceholderManager {
 public:
  std::string m_UserShopId;
  std::string m_CurrencyCode;

 private:
  const char* TrackingName() const override { return "17_PurchaseManager"; }
};

// PLACEHOLDER: the treasure room's chest queue.
class TreasureRoomHelperManager : public PlaceholderManager {
 public:
  int m_Status = 0;
  bool m_FirstTutorial = false;

 private:
  const char* TrackingName() const override { return "18_TreasureRoomHelperManager"; }
};

// PLACEHOLDER: the match manager; no match runs.
class MatchManager : public engine::Component {};
// PLACEHOLDER: tutorial dialogues.
class DialogueManager : public engine::Component {};

}  // namespace shell
