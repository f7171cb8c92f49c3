// The push stand-in's deliveries, which tests make in place of a phone's
// messaging service; the headless client has none to make them.
#include "platform/tracking/fake_push_messaging.h"

#include "engine/core/engine.h"
#include "platform/script/later.h"
#include "platform/script/redact.h"

namespace platform {

namespace {
constexpr const char* kChannel = "push";
}

void FakePushMessaging::DeliverToken(std::string token) {
  RunLater(engine_, 1, CompletesOn::Worker, alive_, [this, token = std::move(token)] {
    engine_.GetJournal().Info(kChannel, "TokenReceived", {{"token", Redacted(token)}});
    token_.Invoke(token);
  });
}

void FakePushMessaging::DeliverMessage(PushMessage message) {
  RunLater(engine_, 1, CompletesOn::Worker, alive_, [this, message = std::move(message)] {
    engine_.GetJournal().Info(kChannel, "MessageReceived", {{"messageId", message.messageId}, {"from", message.from}});
    message_.Invoke(message);
  });
}

}  // namespace platform
