// The clipboard stand-in: keeps the text in memory and journals each copy
// ("clipboard").
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <string>

#include "platform/web/clipboard.h"

namespace engine {
class Journal;
}

namespace platform {

class FakeClipboard : public Clipboard {
 public:
  explicit FakeClipboard(engine::Journal& journal) : journal_(journal) {}

  void SetText(const std::string& text) override;
  std::string Text() const override { return text_; }

 private:
  engine::Journal& journal_;
  std::string text_;
};

}  // namespace platform
