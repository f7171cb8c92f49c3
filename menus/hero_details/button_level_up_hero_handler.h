// `ButtonLevelUpHeroHandler`: a hero level-up button of the hero details.
// It shows the next level's cost (hero fragments and soft currency), looks
// disabled while the player cannot pay but still explains why when
// pressed, and either opens the level-up panel (the details' own button) or
// sends the level-up to the backend (the panel's confirm button).
#pragma once

#include <optional>

#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/player/hero_id.h"
#include "net/endpoints/inventory_api.h"
#include "net/rest/rest_outcome.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class CostPerLevel;
class HeroVariantDef;

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

namespace ui {
class AnimatedFlyingItemsManager;
class PopupsManager;
}  // namespace ui

namespace menus {

class HeroShellLinks;
class MenusShellLinks;
class PopupCharacterDetailsHandler;

// What a level-up button uses of the rest of the game, handed in by the
// hero details it stands in.
struct ButtonLevelUpHeroServices : ui::kit::Services<ButtonLevelUpHeroServices> {
  // The menus shell while the menus are loaded: the banner of a refusal.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The menus shell's face to the hero screens: the details' hero, which
  // leaves its minted pose and celebrates the level.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
  // The counters of the currencies the level-up spent.
  ui::kit::Source<ui::AnimatedFlyingItemsManager> m_Flights;
  // The popup of a failed level-up.
  ui::kit::Source<ui::PopupsManager> m_Popups;
};

// What the layout sets, in one value: the handler's copy (a template's
// instance) copies every one of them.
struct LevelUpHeroButtonRefs : ui::kit::Refs<LevelUpHeroButtonRefs> {
  engine::Ref<PopupCharacterDetailsHandler> m_CharacterDetailsHandler;
  engine::Ref<engine::Object> m_ContainerButton;
  engine::Ref<engine::Button> m_Button;
  engine::Ref<engine::Label> m_Text;
};

class ButtonLevelUpHeroHandler : public engine::Component,
                                 public LevelUpHeroButtonRefs,
                                 public ButtonLevelUpHeroServices {
 public:
  // A level at or above this one is never raised, whatever the rarity says.
  static constexpr int kLevelLimit = 10;
  static constexpr float kRefusalSeconds = 2.0f;

  explicit ButtonLevelUpHeroHandler(const ButtonLevelUpHeroServices& services = {});

  // Shown only for an owned hero below its rarity's highest level; greyed
  // while the player cannot pay; the cost of raising it from `level`.
  void SetupLevelUpHeroButton(const HeroVariantDef* variant, const std::optional<Model::HeroId>& hero, int level);
  // Whether the player can pay raising the hero from `level`; the reason on
  // the banner when not and `showMessages`.
  bool CanLevelUpHero(int level, bool showMessages) const;
  void OnOpenLevelUpPanelClicked();
  // Sends the level-up from the hero's stored level, after the same test.
  void OnLevelUpHeroClicked();

  bool IsWaiting() const { return m_Waiting; }
  // A button hidden while its request runs drops the wait (the request's
  // task stops with it), so it is ready again when shown.
  void OnDisabled() override;

 private:
  void RegisterCalls();
  // The cost of raising the shown variant from `level`; none, with an
  // error line, for a level outside its rarity's table.
  std::optional<CostPerLevel> CostFrom(int level) const;
  engine::Task LevelUp(net::BackendCall<net::InventoryApi::HeroReply> call);
  void EndWaiting();
  void OnLevelUpDone(int experience);
  void OnLevelUpFailed(BackendResponseCode code);

  const HeroVariantDef* m_Variant = nullptr;
  std::optional<Model::HeroId> m_HeroId;
  int m_Level = 0;
  bool m_Waiting = false;
};

}  // namespace menus
