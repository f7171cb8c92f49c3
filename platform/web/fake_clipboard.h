// The clipboard stand-in: keeps the text in memory and journals each copy
// ("clipboard").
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
