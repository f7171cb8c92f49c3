/*
 * Passes button presses on to the seated treasure room manager and paints the chest carousel,
 * league tag and buttons from values handed in by its callers. The constructor registers the
 * handlers under string names, and each handler looks the room up again at the time of the press.
 * The drawing methods keep no copy of the chest list or index, so a caller has to call them again
 * after a change. Enabling and disabling the component fills and clears the seat through which
 * other code reaches BackToMenu and IsBackBlocked.
 */
#include "menus/treasure/treasure_room_ui_manager.h"

#include <string>

#include "content/defs/chest_def.h"
#include "content/describe/description_text_builder.h"
#include "core/audio/sound_id.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"
#include "menus/treasure/treasure_room_manager.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

namespace kit = ui::kit;

// Builds the count, "x " and the translated name; a kind without a definition keeps its count but
// shows no name.
std::string KindText(const ChestInfo& kind) {
  const std::string name = kind.m_ChestDef != nullptr ? GameUtils::GetTranslation(kind.m_ChestDef->m_NameTID) : "";
  std::string text = std::to_string(kind.GetChestCount());
  text += "x ";
  text += name;
  return text;
}

void SetGroup(engine::UiGroup* group, float alpha) {
  if (group == nullptr) return;
  group->SetAlpha(alpha);
  // An invisible screen takes no taps.
  group->SetInteractable(alpha > 0.0f);
  group->SetBlocksHits(alpha > 0.0f);
}

}  // namespace

TreasureRoomUIManager::TreasureRoomUIManager(const TreasureRoomUIServices& services)
    : TreasureRoomUIServices(services) {
  RegisterCall("MoveLeft", &TreasureRoomUIManager::MoveLeft);
  RegisterCall("MoveRight", &TreasureRoomUIManager::MoveRight);
  RegisterCall("LeftElo", &TreasureRoomUIManager::LeftElo);
  RegisterCall("RightElo", &TreasureRoomUIManager::RightElo);
  RegisterCall("OpenLootButtonPressed", &TreasureRoomUIManager::OpenLootButtonPressed);
  RegisterCall("MainButtonClicked", &TreasureRoomUIManager::MainButtonClicked);
  // The registered name differs from the method: a call by this name goes through
  // BackToMenuClicked and its sound, while a direct BackToMenu call is silent.
  RegisterCall("BackToMenu", &TreasureRoomUIManager::BackToMenuClicked);
}

void TreasureRoomUIManager::OnEnabled() {
  if (m_Seat != nullptr) m_Seat->Fill(*this);
}

void TreasureRoomUIManager::OnDisabled() {
  // Clears the seat only while it still holds this screen, so a late disable cannot evict another
  // one that has filled it since.
  if (m_Seat != nullptr && m_Seat->Get() == this) m_Seat->Clear();
}

void TreasureRoomUIManager::MoveLeft(float step) {
  // The cast drops any fraction, so a step of 1.9 moves by 1. With no room seated the press does
  // nothing.
  if (TreasureRoomManager* room = ui::kit::Seated(m_Room)) room->MoveLeft(static_cast<int>(step));
}

void TreasureRoomUIManager::MoveRight(float step) {
  if (TreasureRoomManager* room = ui::kit::Seated(m_Room)) room->MoveRight(static_cast<int>(step));
}

void TreasureRoomUIManager::LeftElo() {
  if (TreasureRoomManager* room = ui::kit::Seated(m_Room)) room->LeftElo();
}

void TreasureRoomUIManager::RightElo() {
  if (TreasureRoomManager* room = ui::kit::Seated(m_Room)) room->RightElo();
}

void TreasureRoomUIManager::OpenLootButtonPressed() {
  if (TreasureRoomManager* room = ui::kit::Seated(m_Room)) room->OpenLootButtonPressed();
}

void TreasureRoomUIManager::MainButtonClicked() {
  TreasureRoomManager* room = ui::kit::Seated(m_Room);
  TreasureRoomTutorialManager* tutorial = room != nullptr ? room->m_TutorialManager.Get() : nullptr;
  // The tutorial waits for the player to look at the revealed skill.
  if (tutorial != nullptr && tutorial->GetTutorialStage() == TreasureRoomTutorialManager::kOpenSkill) return;
  // The tutorial advances before the room handles the click, so the room's handler runs with the
  // tutorial already at its new stage.
  if (tutorial != nullptr && tutorial->TutorialInProgress()) tutorial->ProgressTutorial();
  if (room != nullptr) room->MainButtonClicked();
  GameUtils::PlaySound(SoundId::BUTTON_1);
}

void TreasureRoomUIManager::BackToMenuClicked() {
  if (GameUtils::CanProcessInput()) GameUtils::PlaySound(SoundId::BUTTON_1);
  BackToMenu();
}

void TreasureRoomUIManager::BackToMenu() {
  if (TreasureRoomManager* room = ui::kit::Seated(m_Room)) room->BackToMenu();
}

// The open-loot control can outlive the rest: ShowGUI(false, true) sets the main group to 0, keeps
// open-loot at 1 and hides the back button. With showOpenLoot false it simply follows visible.
void TreasureRoomUIManager::ShowGUI(bool visible, bool showOpenLoot) {
  const float alpha = visible ? 1.0f : 0.0f;
  SetGroup(m_GUICanvasGroup.Get(), alpha);
  if (engine::Object* openLoot = m_OpenLootButton.Get())
    SetGroup(openLoot->Get<engine::UiGroup>(), showOpenLoot ? 1.0f : alpha);
  kit::SetShown(m_BackButton, visible);
}

void TreasureRoomUIManager::SetButtonActive(bool shown, const std::string& text) {
  engine::Object* button = m_ClaimButton.Get();
  if (button == nullptr) return;
  // The text is written before the button is activated, so it does not appear with an old caption.
  // When hiding, text is ignored.
  if (shown) {
    if (engine::Label* label = button->GetInChildren<engine::Label>(true)) label->SetText(text);
  }
  button->SetActive(shown);
}

void TreasureRoomUIManager::ForceChestOpening(bool forced) {
  m_Forced = forced;
  kit::SetShown(m_ContainerCarousel, !forced);
  kit::SetShown(m_ContainerFooter, !forced);
  kit::SetShown(m_ContainerElo, !forced);
}

void TreasureRoomUIManager::SetCurrentChest(const std::vector<ChestInfo>& kinds, int index) {
  const int n = static_cast<int>(kinds.size());
  // An empty list fails here too, since index 0 is not below n = 0. The carousel then keeps what
  // it last showed.
  if (index < 0 || index >= n || m_ChestTypes.size() < kCarouselLabels ||
      m_ChestTypeButtons.size() < kCarouselButtons) {
    return;
  }
  auto label = [this](int i, const std::string& text) {
    kit::SetText(m_ChestTypes[static_cast<std::size_t>(i)], text);
  };
  auto button = [this](int i, bool on) {
    kit::SetInteractable(engine::Ref<engine::Focusable>(m_ChestTypeButtons[static_cast<std::size_t>(i)].Get()), on);
  };
  auto kind = [&kinds](int i) { return KindText(kinds[static_cast<std::size_t>(i)]); };
  // Label and button numbers part ways after the centre, because the current kind has no button:
  // label 3 pairs with button 2, and label 4 with button 3. With n = 4 and index = 1, labels 1 to
  // 4 show kinds 0 to 3, label 0 is blank and button 0 is off.
  label(2, kind(index));
  kit::SetShown(m_TypeArrowR, n > 1 && index + 1 < n);
  kit::SetShown(m_TypeArrowL, index > 0);
  if (index == 0) {
    label(0, "");
    label(1, "");
    button(0, false);
    button(1, false);
  } else {
    label(1, kind(index - 1));
    button(1, true);
    // The index test runs first, so kind() is never asked for position -1 when index is 1.
    label(0, index > 1 ? kind(index - 2) : "");
    button(0, index > 1);
  }
  if (index == n - 1) {
    label(3, "");
    label(4, "");
    button(2, false);
    button(3, false);
  } else {
    label(3, kind(index + 1));
    button(2, true);
    label(4, index + 2 < n ? kind(index + 2) : "");
    button(3, index + 2 < n);
  }
}

// Note that hasRight comes before hasLeft; swapping two bools compiles silently and would show the
// wrong arrows.
void TreasureRoomUIManager::SetELOTag(Raid::League league, Raid::Division division, int chests, bool hasRight,
                                      bool hasLeft) {
  std::string text = std::to_string(chests);
  text += "x ";
  text += DescriptionTextBuilder::GetLeagueName(league);
  // The separating space belongs to the division, so a league without one leaves no trailing
  // space.
  if (division != Raid::Division::NONE) {
    text += " ";
    text += DescriptionTextBuilder::GetDivisionText(division);
  }
  kit::SetText(m_EloTag, text);
  if (engine::Image* icon = m_EloIcon.Get()) {
    switch (league) {
      case Raid::League::SILVER:
        icon->SetSprite(m_LeagueSpriteSilver);
        break;
      case Raid::League::GOLD:
        icon->SetSprite(m_LeagueSpriteGold);
        break;
      case Raid::League::QUILLMAR:
        icon->SetSprite(m_LeagueSpriteQuillmar);
        break;
      // Any league not listed above gets the bronze sprite, so a new league needs its own case.
      default:
        icon->SetSprite(m_LeagueSpriteBronze);
        break;
    }
  }
  kit::SetShown(m_EloArrowL, hasLeft);
  kit::SetShown(m_EloArrowR, hasRight);
}

// Either source is enough to block; without a seated room only m_BlockedBack counts.
bool TreasureRoomUIManager::IsBackBlocked() const {
  const TreasureRoomManager* room = ui::kit::Seated(m_Room);
  return m_BlockedBack || (room != nullptr && room->IsForcedChest());
}

}  // namespace menus
