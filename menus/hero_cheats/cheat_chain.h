// `CheatChain`: backend commands sent one after another, each only once the
// one before has been applied, each followed by its own step; a refused or
// failed command ends the chain. The sender posts one command and calls its
// second argument only when the backend applied it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace menus {

class CheatChain {
 public:
  using Send = std::function<void(const std::string& command, std::function<void()> applied)>;
  struct Step {
    std::string command;
    // Runs once the command is applied, before the next is sent; may be empty.
    std::function<void()> followUp;
  };

  static void Run(Send send, std::vector<Step> steps) {
    auto chain = std::make_shared<const Chain>(Chain{std::move(send), std::move(steps)});
    SendFrom(chain, 0);
  }

 private:
  struct Chain {
    Send send;
    std::vector<Step> steps;
  };

  static void SendFrom(const std::shared_ptr<const Chain>& chain, std::size_t index) {
    if (index >= chain->steps.size()) return;
    chain->send(chain->steps[index].command, [chain, index] {
      if (const auto& followUp = chain->steps[index].followUp) followUp();
      SendFrom(chain, index + 1);
    });
  }
};

}  // namespace menus
