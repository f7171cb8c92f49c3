// The deep-link stand-in: tests deliver a link; at frame step 4 of the next
// frame it becomes the last link and reaches the subscribers, on the main
// thread. A link that arrives with nobody subscribed is kept as the last
// link, so it is not lost. Journalled on "deeplink", redacted like any
// opened address.
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <memory>
#include <string>

#include "platform/web/deep_links.h"

namespace engine {
class Engine;
}

namespace platform {

class FakeDeepLinks : public DeepLinks {
 public:
  // `launchUrl`: the link the app was started with, if any.
  explicit FakeDeepLinks(engine::Engine& engine, std::string launchUrl = {});

  std::string LastUrl() const override { return last_; }
  engine::Event<const std::string&>& Activated() override { return activated_; }

  void Deliver(std::string url);

 private:
  engine::Engine& engine_;
  std::string last_;
  engine::Event<const std::string&> activated_;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace platform
