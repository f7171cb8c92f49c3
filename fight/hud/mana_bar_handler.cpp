#include "fight/hud/mana_bar_handler.h"

#include <string>

#include "ui/kit/controls.h"

void ManaBarHandler::Setup(int mana) { Show(mana); }

engine::Task ManaBarHandler::SetupCoroutine(int mana) {
  for (int shown = 0; shown < mana; ++shown) {
    Show(shown);
    co_await engine::Seconds(kBubbleSeconds);
  }
  Show(mana);
}

void ManaBarHandler::Show(int mana) {
  m_Mana = mana;
  ui::kit::SetText(m_Text, std::string(static_cast<std::size_t>(mana > 0 ? mana : 0), 'o'));
}
