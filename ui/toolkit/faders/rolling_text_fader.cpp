/*
 * Fades a label by lowering the vertex alpha of the characters in a sliding window, from
 * rangeStart to current, once per tick. FadeOff runs RollingFade as a task and waits for it. The
 * label is fetched again after each wait, and the task ends if it has gone.
 */
#include "ui/toolkit/faders/rolling_text_fader.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/label.h"

namespace ui {

void RollingTextFader::OnStart() { label_ = GetObject().Get<engine::Label>(); }

engine::Task RollingTextFader::FadeOff() {
  const engine::TaskHandle fade = GetEngine().StartTask(*this, RollingFade());
  co_await engine::Until([&fade] { return fade.IsDone(); });
}

engine::Task RollingTextFader::RollingFade() {
  if (label_.Get() == nullptr) label_ = GetObject().Get<engine::Label>();
  engine::Label* label = label_.Get();
  if (label == nullptr) co_return;
  label->RebuildMesh();
  int current = 0;
  int rangeStart = 0;
  bool done = false;
  // The alpha lost per tick: a spread of 10 gives 25. The fallback to 1 covers a spread of zero or
  // less, and one above 255, where the division gives 0.
  const int step =
      m_RolloverCharacterSpread > 0 && 255 / m_RolloverCharacterSpread > 1 ? 255 / m_RolloverCharacterSpread : 1;
  for (;;) {
    label = label_.Get();
    if (label == nullptr) co_return;
    engine::TextInfo& info = label->GetTextInfo();
    const int count = static_cast<int>(info.CharacterCount());
    auto finish = [&] {
      label->PushVertexColours();
      label->RebuildMesh();
      // Besides resetting the window, this ends the character loop when finish is called from
      // inside it.
      current = 0;
      rangeStart = 0;
      done = true;
    };
    for (int i = rangeStart; i <= current && i < count; ++i) {
      engine::CharacterInfo& ch = info.characters[static_cast<std::size_t>(i)];
      if (!ch.isVisible) continue;
      const int faded = std::clamp(static_cast<int>(ch.colors[0].a) - step, 0, 255);
      for (engine::Color32& c : ch.colors) c.a = static_cast<std::uint8_t>(faded);
      if (faded == 0) {
        // Invisible characters are skipped and not counted here, so the start can lag behind;
        // vanished characters still inside the window are counted again on the next tick and let
        // it catch up.
        ++rangeStart;
        if (rangeStart == count) finish();
      }
    }
    // A window start that has reached a tail of invisible characters (a
    // trailing space, or an empty label) can never move on: every visible
    // character has vanished, so the fade is complete.
    if (!done) {
      bool visibleLeft = false;
      for (int i = rangeStart; i < count; ++i)
        visibleLeft = visibleLeft || info.characters[static_cast<std::size_t>(i)].isVisible;
      if (!visibleLeft) finish();
    }
    label->PushVertexColours();
    if (current + 1 < count) ++current;
    co_await engine::Seconds(m_BetweenCharsDelay);
    // Checked after the wait, so the restored label stands for one more delay before the task
    // completes.
    if (done) co_return;
  }
}

}  // namespace ui
