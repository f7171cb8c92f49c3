// `TreasureRoomUIManager`: the treasure room's screen over the scene: the
// carousel of chest kinds with its ELO selector, the footer, the open-loot
// control, the main (next / claim) button and the back button. Its
// buttons forward to the room's manager; the manager and the chest decide
// what it shows. It is the persistent UI's treasure room while it lives:
// the device's back leaves the room unless it answers blocked.
#pragma once

#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "menus/treasure/chest_collection.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_slots.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
class UiGroup;
}  // namespace engine

namespace menus {

// The handles of `TreasureRoomUIManager` its layout binds, in one value the
// compiler copies.
struct TreasureRoomUIManagerRefs : ui::kit::Refs<TreasureRoomUIManagerRefs> {
  // 2 the current kind; 1 and 0 the one and two before; 3 and 4 after.
  std::vector<engine::Ref<engine::Label>> m_ChestTypes;
  // 0 two before, 1 one before, 2 one after, 3 two after.
  std::vector<engine::Ref<engine::Button>> m_ChestTypeButtons;
  engine::Ref<engine::Label> m_EloTag;
  engine::Ref<engine::Image> m_EloIcon;
  engine::Ref<engine::Object> m_ContainerCarousel;
  engine::Ref<engine::Object> m_ContainerElo;
  engine::Ref<engine::Object> m_ContainerFooter;
  engine::Ref<engine::Object> m_TypeArrowL;
  engine::Ref<engine::Object> m_TypeArrowR;
  engine::Ref<engine::Object> m_EloArrowL;
  engine::Ref<engine::Object> m_EloArrowR;
  engine::Ref<engine::UiGroup> m_GUICanvasGroup;
  engine::Ref<engine::Object> m_OpenLootButton;
  engine::Ref<engine::Object> m_ClaimButton;
  engine::Ref<engine::Button> m_BackButton;
  engine::Ref<engine::Object> m_TutorialMessage;
};

class TreasureRoomManager;

// What the room's screen uses of the rest of the game, handed in by the
// room's templates.
struct TreasureRoomUIServices : ui::kit::Services<TreasureRoomUIServices> {
  // The room whose chests the screen shows and moves through.
  ui::kit::Source<TreasureRoomManager> m_Room;
  // The persistent UI's seat of the room's screen, which the screen fills
  // while it is shown.
  Slot<ui::TreasureRoomSlot>* m_Seat = nullptr;
};

class TreasureRoomUIManager : public engine::Component,
                              public ui::TreasureRoomSlot,
                              public TreasureRoomUIManagerRefs,
                              public TreasureRoomUIServices {
 public:
  static constexpr int kCarouselLabels = 5;
  static constexpr int kCarouselButtons = 4;

  explicit TreasureRoomUIManager(const TreasureRoomUIServices& services = {});
  TreasureRoomUIManager(const TreasureRoomUIManager&) = default;

  bool m_BlockedBack = false;
  engine::SpritePtr m_LeagueSpriteBronze;
  engine::SpritePtr m_LeagueSpriteSilver;
  engine::SpritePtr m_LeagueSpriteGold;
  engine::SpritePtr m_LeagueSpriteQuillmar;

  // The layout's buttons.
  void MoveLeft(float step);
  void MoveRight(float step);
  void LeftElo();
  void RightElo();
  void OpenLootButtonPressed();
  void MainButtonClicked();
  // The back button: its sound, then the room's way back.
  void BackToMenuClicked();
  void BackToMenu() override;

  // Opacity 1 or 0 (a hidden screen takes no taps); the open-loot control
  // stays visible when asked; the back button only on a visible screen.
  void ShowGUI(bool visible, bool showOpenLoot);
  void SetButtonActive(bool shown, const std::string& text);
  void ForceChestOpening(bool forced);
  void SetCurrentChest(const std::vector<ChestInfo>& kinds, int index);
  void SetELOTag(Raid::League league, Raid::Division division, int chests, bool hasRight, bool hasLeft);
  bool IsBackBlocked() const override;

  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace menus
