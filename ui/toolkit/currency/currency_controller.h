// `CurrencyController`: one balance counter bound to one currency (the
// header keeps one per currency). Its text carries no icon tag.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/toolkit/currency/currency_text_handler.h"

namespace Model {
class PlayerData;
}

namespace ui {

// What the counter uses of the rest of the game, handed in by the layout
// that places it.
struct CurrencyControllerServices : ui::kit::Services<CurrencyControllerServices> {
  // The player whose hero fragments the hero counter shows.
  ui::kit::Source<const Model::PlayerData> m_Player;

  // Only the hero-fragment counter reads the player; a balance counter is
  // written its amounts.
  static constexpr std::array kOptional{std::string_view("m_Player")};
};

// The handles of `CurrencyController` its layout binds, in one value the
// compiler copies.
struct CurrencyControllerRefs : ui::kit::Refs<CurrencyControllerRefs> {
  engine::Ref<CurrencyTextHandler> m_TextHandler;
  engine::Ref<engine::Object> m_LoadingSpinner;

  // A balance without a loading state shows none.
  static constexpr std::array kOptional{std::string_view("m_LoadingSpinner")};
};

class CurrencyController : public engine::Component, public CurrencyControllerRefs, public CurrencyControllerServices {
 public:
  explicit CurrencyController(const CurrencyControllerServices& services = {}) : CurrencyControllerServices(services) {}

  Currency m_Currency = Currency::UNDEFINED;
  engine::Ref<engine::Object> m_ButtonGoToShop;  // optional

  void UpdateAmount(float amount);
  // Shows the player's one hero-fragment total, whatever the id; nothing
  // for an empty id.
  void SetHeroCurrency(const std::string& heroId);

  void OnEnabled() override;
};

}  // namespace ui

// Shares its namespace with the GameUtils helpers of core/.
namespace GameUtils {

// Hides the counter's loading spinner, shows its text and writes the amount.
void ShowCurrencyAmount(ui::CurrencyController& controller, float amount);

}  // namespace GameUtils
