/*
 * Journals each copied text, then keeps it in place of the previous one, an empty text included.
 */
#include "platform/web/fake_clipboard.h"

#include "engine/core/journal.h"

namespace platform {

void FakeClipboard::SetText(const std::string& text) {
  journal_.Info("clipboard", "SetText", {{"text", text}});
  text_ = text;
}

}  // namespace platform
