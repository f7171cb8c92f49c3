// `CurrencyTextHandler`: writes an amount of a currency as the one rich-text
// string the game shows: the currency's number format, red for a negative
// amount, and the currency's icon as a sprite tag in front when asked.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "sim/records/enums.h"

namespace ui {

using Currency = Raid::CurrencyType;

class CurrencyTextHandler : public engine::Component {
 public:
  engine::Ref<engine::Label> m_Textfield;

  void SetAmount(float amount, Currency currency, bool withIcon);

  // The text SetAmount writes; `signedIn` decides the arena tickets' "/0".
  static std::string FormatAmount(float amount, Currency currency, bool withIcon, bool signedIn);
};

}  // namespace ui
