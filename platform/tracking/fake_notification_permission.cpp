/*
 * Answers permission requests from a scripted system state. A settled state comes back at once;
 * otherwise a pending request is returned and a delayed task later writes the answer to both the
 * state and the request. The caller polls the request's Status() to see the change.
 */
#include "platform/tracking/fake_notification_permission.h"

#include "engine/core/engine.h"
#include "platform/script/later.h"

namespace platform {

namespace {

constexpr const char* kChannel = "permission";

// Callers get it as a const PermissionRequest, so only the code here can call Answer.
class Request final : public PermissionRequest {
 public:
  explicit Request(PermissionStatus status) : status_(status) {}
  PermissionStatus Status() const override { return status_; }
  void Answer(PermissionStatus status) { status_ = status; }

 private:
  PermissionStatus status_;
};

}  // namespace

const char* ToString(PermissionStatus status) {
  switch (status) {
    case PermissionStatus::Pending:
      return "Pending";
    case PermissionStatus::Allowed:
      return "Allowed";
    case PermissionStatus::Denied:
      return "Denied";
    case PermissionStatus::DeniedForGood:
      return "DeniedForGood";
  }
  return "Unknown";
}

std::shared_ptr<const PermissionRequest> FakeNotificationPermission::Request() {
  engine::Journal& journal = engine_.GetJournal();
  journal.Info(kChannel, "Request", {{"state", ToString(state_)}});
  // Plain Denied isn't settled: it opens a dialog again, just as Pending does.
  if (state_ == PermissionStatus::Allowed || state_ == PermissionStatus::DeniedForGood) {
    // Qualified because inside this method the bare name Request means the method itself.
    return std::make_shared<platform::Request>(state_);
  }
  ++dialogs_;
  auto request = std::make_shared<platform::Request>(PermissionStatus::Pending);
  if (frames_ > 0) {
    // Copied now, so a later ScriptAnswer can't change a dialog already open.
    const PermissionStatus answer = answer_;
    // Held weakly: if the caller drops the request, the system state still takes the answer.
    std::weak_ptr<platform::Request> weak = request;
    RunLater(engine_, frames_, CompletesOn::MainThread, alive_, [this, weak, answer] {
      state_ = answer;
      engine_.GetJournal().Info(kChannel, "Answered", {{"status", ToString(answer)}});
      if (auto target = weak.lock()) target->Answer(answer);
    });
  }
  return request;
}

}  // namespace platform
