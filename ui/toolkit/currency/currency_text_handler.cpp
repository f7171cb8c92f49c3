/*
 * Builds an amount's rich text in a static function and lets SetAmount write it to the label.
 * PresentationOf picks the number format and the sprite tag, and FormatAmount wraps suffix, colour
 * and icon around the number using its arguments alone. SetAmount supplies what comes from
 * outside: the label and the sign-in state.
 */
#include "ui/toolkit/currency/currency_text_handler.h"

#include <string_view>

#include "core/text/number_text.h"
#include "core/utils/hierarchy.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace ui {

namespace {

struct Presentation {
  std::string_view format;  // empty: no number
  std::string_view icon;
};

Presentation PresentationOf(Currency currency) {
  switch (currency) {
    case Currency::SOFT:
      return {"N0", "<sprite name=currency_soft>"};
    case Currency::HARD:
      return {"N0", "<sprite name=currency_hard>"};
    case Currency::ARENA_TICKET:
      return {"N0", "<sprite name=arena_ticket_icon>"};
    case Currency::TOLK:
      return {"N2", "<sprite name=currency_tolk>"};
    case Currency::HERO_FRAGMENT:
      return {"N0", ""};
    // A currency without a case of its own has neither number nor icon.
    default:
      return {"", ""};
  }
}

}  // namespace

std::string CurrencyTextHandler::FormatAmount(float amount, Currency currency, bool withIcon, bool signedIn) {
  const Presentation p = PresentationOf(currency);
  std::string text;
  if (!p.format.empty()) text = GameUtils::FormatNumber(p.format, static_cast<double>(amount));
  // Added before the colour tags, so a negative amount turns it red together with the number.
  if (currency == Currency::ARENA_TICKET && signedIn) text += "/0";
  // Negative zero is not below zero, so it is never red.
  if (amount < 0.0f) text = "<color=red>" + text + "</color>";
  // The icon goes on last and so stays outside the red tags.
  if (withIcon) text = std::string(p.icon) + " " + text;
  return text;
}

void CurrencyTextHandler::SetAmount(float amount, Currency currency, bool withIcon) {
  engine::Label* field = m_Textfield.Get();
  // Without a label nothing is written; the logged path tells which object lacks it.
  if (field == nullptr) {
    GetEngine().GetJournal().Error("ui", "CurrencyTextHandler: m_Textfield is not set",
                                   {{"path", GameUtils::GetHierarchyPath(GetObject())}});
    return;
  }
  field->SetText(FormatAmount(amount, currency, withIcon, GameUtils::IsUserAuthenticated()));
}

}  // namespace ui
