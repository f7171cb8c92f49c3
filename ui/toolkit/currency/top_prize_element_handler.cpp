/*
 * Setup stores the prize and then calls RefreshTexts, which rebuilds both labels from the stored
 * fields. The amount goes through the CurrencyTextHandler on the amount label's object, without an
 * icon, while the name comes from the text ids.
 */
#include "ui/toolkit/currency/top_prize_element_handler.h"

#include <string>

#include "core/text_ids/text_ids.h"
#include "engine/core/object.h"

namespace ui {

void TopPrizeElementHandler::Setup(Currency prize, std::int32_t amount, std::int32_t hardCurrencyIncomeDuration) {
  m_Prize = prize;
  m_CurrencyAmount = amount;
  m_HardCurrencyIncomeDuration = hardCurrencyIncomeDuration;
  RefreshTexts();
}

void TopPrizeElementHandler::RefreshTexts() {
  if (engine::Label* amount = m_AmountTextfield.Get()) {
    if (auto* handler = amount->GetObject().Get<CurrencyTextHandler>()) {
      handler->SetAmount(static_cast<float>(m_CurrencyAmount), m_Prize, false);
    }
  }
  // Stays empty for a currency other than these two, which clears the info label.
  std::string name;
  if (m_Prize == Currency::SOFT) name = TextIds::MainMenu::TidTextRuneStones();
  if (m_Prize == Currency::HARD) name = TextIds::Misc::TidElementalCrystals();
  if (engine::Label* info = m_InfoTextfield.Get()) info->SetText(name);
}

}  // namespace ui
