// The push stand-in: tests deliver a token or a message; subscribers get it at
// frame step 4 of the next frame inside the simulated worker context, where
// the messaging client's thread would run. Journalled on "push" with the
// token redacted and only a message's id and sender.
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <memory>
#include <string>

#include "platform/tracking/push_messaging.h"

namespace engine {
class Engine;
}

namespace platform {

class FakePushMessaging : public PushMessaging {
 public:
  explicit FakePushMessaging(engine::Engine& engine) : engine_(engine) {}

  engine::Event<const std::string&>& TokenReceived() override { return token_; }
  engine::Event<const PushMessage&>& MessageReceived() override { return message_; }

  // What a phone's messaging service would hand over. Only tests deliver:
  // both are defined in the platform's testing room, which no program links.
  void DeliverToken(std::string token);
  void DeliverMessage(PushMessage message);

 private:
  engine::Engine& engine_;
  engine::Event<const std::string&> token_;
  engine::Event<const PushMessage&> message_;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace platform
