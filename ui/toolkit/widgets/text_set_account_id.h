// `TextSetAccountId`: writes "<translated ID>: <player id>" into the label on
// its object once, the first time it is enabled with a signed-in user whose
// player data is loaded.
#pragma once

#include "engine/core/component.h"

namespace ui {

class TextSetAccountId : public engine::Component {
 public:
  void OnEnabled() override;

 private:
  bool written_ = false;
};

}  // namespace ui
