// `BattlepassInfoHandler`: the battle pass screen's information panel: three
// tab pages (quests, vanity, purchase) and two large cards that preview one
// skill as it is and at a raised cosmetic level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace fight {
class CardHandler;
}  // namespace fight

namespace engine {
class Object;
}

namespace menus {

// The handles of `BattlepassInfoHandler` its layout binds, in one value the
// compiler copies.
struct BattlepassInfoRefs : ui::kit::Refs<BattlepassInfoRefs> {
  engine::Ref<engine::Object> m_PanelQuests;
  engine::Ref<engine::Object> m_PanelVanity;
  engine::Ref<engine::Object> m_PanelPurchase;
  // Where the two cards are made, and the cards once made.
  engine::Ref<engine::Object> m_NonUpgradedCardContainer;
  engine::Ref<engine::Object> m_UpgradedCardContainer;
};

class BattlepassInfoHandler : public engine::Component, public BattlepassInfoRefs {
 public:
  // The skill the cards preview and the level of the raised one.
  static constexpr const char* kPreviewSkillId = "skill_0159";
  static constexpr int kUpgradedCosmeticLevel = 5;

  BattlepassInfoHandler();
  BattlepassInfoHandler(const BattlepassInfoHandler&) = default;

  engine::Ref<fight::CardHandler> m_NonUpgradedCard;
  engine::Ref<fight::CardHandler> m_UpgradedCard;

  // Makes and fills the two cards.
  void Setup();
  void Show();
  void Hide();
  void OnQuestsClicked();
  void OnVanityClicked();
  void OnPurchaseClicked();

 private:
  void ShowPage(const engine::Ref<engine::Object>& page);
};

}  // namespace menus
