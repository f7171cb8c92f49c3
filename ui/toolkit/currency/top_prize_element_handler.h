// `TopPrizeElementHandler`: a prize line showing an amount and the name of
// its currency.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "ui/toolkit/currency/currency_text_handler.h"

namespace ui {

class TopPrizeElementHandler : public engine::Component {
 public:
  Currency m_Prize = Currency::UNDEFINED;
  std::int32_t m_CurrencyAmount = 0;
  std::int32_t m_HardCurrencyIncomeDuration = 24;
  engine::Ref<engine::Label> m_AmountTextfield;  // optional; carries a CurrencyTextHandler
  engine::Ref<engine::Label> m_InfoTextfield;    // optional

  void Setup(Currency prize, std::int32_t amount, std::int32_t hardCurrencyIncomeDuration);
  void RefreshTexts();
};

}  // namespace ui
