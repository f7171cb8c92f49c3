// The cloud messaging client: the registration token and incoming messages.
// Both events come on the messaging client's own thread: a handler may log
// and pass the token on, but must hand over through the dispatcher before it
// touches any object.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "platform/tracking/analytics.h"

namespace platform {

struct PushMessage {
  std::string messageId;
  std::string from;
  std::string title;
  std::string body;
  TextParameters data;
};

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  // The registration token is a secret.
  virtual engine::Event<const std::string&>& TokenReceived() = 0;
  virtual engine::Event<const PushMessage&>& MessageReceived() = 0;
};

}  // namespace platform
