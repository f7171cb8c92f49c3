/*
 * Fills a small profile panel from player data and answers taps on its nickname and avatar. Setup
 * passes the current player to SetupFor, which writes the picture, name, level, experience and
 * ELO, then works out the badge number. SetGameplayInfo instead writes values its caller supplies,
 * without reading a player. SetupFor stores its avatar count in m_AvatarsToClaim, and
 * UpdateNewAvatarsValue later builds on that stored number. Both tap handlers consult the same
 * lock check before they open anything.
 */
#include "menus/header/profile_overview_handler.h"

#include <algorithm>
#include <string>

#include "content/defs/avatar_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tables/exp_data.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/badges/todo_handler.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/links/menus_shell_links.h"
#include "model/player/account_flags.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "model/quests/quest_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

using ui::kit::SetText;

// Appended straight after the number, so an ELO of 1200 becomes "1200<sprite name=trophy_icon>" in
// the label's text.
constexpr const char* kTrophySprite = "<sprite name=trophy_icon>";

// Share of the current level already earned, measured between the thresholds at indexes level - 1
// and level. With thresholds 100 and 300, 150 experience gives (150 - 100) / (300 - 100) = 0.25.
// The bar is full when the table is missing or the player is at the maximum level, where there is
// no next threshold to measure against.
float ExperienceFill(const Model::PlayerData& player) {
  const ExpDataSDef* data = GameUtils::GameData().GetExpData();
  if (data == nullptr || player.m_Level >= data->m_ExpData.GetMaxAccountLevel()) return 1.0f;
  const double low = data->m_ExpData.GetAccountLevelExperience(player.m_Level - 1);
  const double high = data->m_ExpData.GetAccountLevelExperience(player.m_Level);
  // Equal or descending thresholds would make the division below divide by zero or turn negative.
  if (high <= low) return 1.0f;
  return static_cast<float>((player.m_Experience - low) / (high - low));
}

int CompletedAchievements(const Model::PlayerData& player) {
  return Model::QuestData::CountCompleted(player.m_AchievementsQuestData,
                                          [](const std::string& id) { return Model::QuestAmount(id); });
}

void HideFreeNameChange(MenusShellLinks* shell) {
  MainMenuHeaderManager* header = shell != nullptr ? shell->HeaderBar() : nullptr;
  if (header == nullptr) return;
  if (engine::Object* callOut = header->m_ContainerFreeNameChange.Get()) callOut->SetActive(false);
}

// No loaded player counts as locked, so callers may go on without a player check of their own. A
// missing shell does not lock by itself; it only means that no menus tutorial can be running.
bool ProfileLocked(const MenusShellLinks* shell) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player == nullptr || !player->IsTutorialCompleted() || (shell != nullptr && shell->IsTutorialRunning());
}

}  // namespace

ProfileOverviewHandler::ProfileOverviewHandler(const ProfileOverviewServices& services)
    : ProfileOverviewServices(services) {
  RegisterCalls();
}

// These strings are the names the layout gives its buttons, so a rename has to be made in both
// places.
void ProfileOverviewHandler::RegisterCalls() {
  RegisterCall("OnNicknameClicked", &ProfileOverviewHandler::OnNicknameClicked);
  RegisterCall("OnAvatarClicked", &ProfileOverviewHandler::OnAvatarClicked);
}

int ProfileOverviewHandler::CountAvatarsToClaim(const Model::PlayerData& player) {
  int count = 0;
  for (const AvatarDef* avatar : GameUtils::GameData().GetAllAvatars()) {
    if (avatar == nullptr || !avatar->m_RequiresUnlock) continue;
    const int64_t limit = avatar->m_RequiresRegistrationDate();
    // An avatar without a date limit is never counted.
    if (limit == 0 || limit < player.m_CreationTime) continue;
    // The unlocked list is optional; when it is absent, no avatar counts as unlocked.
    const bool unlocked = player.m_UnlockedAvatars &&
                          std::find(player.m_UnlockedAvatars->begin(), player.m_UnlockedAvatars->end(), avatar->m_Id) !=
                              player.m_UnlockedAvatars->end();
    if (!unlocked) ++count;
  }
  return count;
}

void ProfileOverviewHandler::Setup() {
  if (const Model::PlayerData* player = GameUtils::GetPlayerData()) SetupFor(*player);
}

void ProfileOverviewHandler::SetupFor(const Model::PlayerData& player) {
  if (engine::Image* avatar = m_Avatar.Get(); avatar != nullptr && player.m_AvatarId) {
    // An id that matches no definition leaves the picture as it was.
    for (const AvatarDef* def : GameUtils::GameData().GetAllAvatars()) {
      if (def != nullptr && def->m_Id == *player.m_AvatarId) avatar->SetSprite(def->m_Image);
    }
  }
  SetupName(&player);
  SetText(m_Level, std::to_string(player.m_Level));
  if (engine::Image* bar = m_Experience.Get()) bar->SetFillAmount(ExperienceFill(player));
  SetText(m_Elo, std::to_string(player.m_ELO) + kTrophySprite);
  ToDoHandler* badge = m_ToDo.Get();
  // Before the tutorial is completed the badge is set to 0 and the count is skipped, so
  // m_AvatarsToClaim keeps its earlier value.
  if (player.GetCurrentTutorialStep() != Model::TutorialStep::COMPLETED) {
    if (badge != nullptr) badge->SetUp(0);
    return;
  }
  // Kept in the member so that UpdateNewAvatarsValue can refresh the badge without going through
  // all avatars again.
  m_AvatarsToClaim = CountAvatarsToClaim(player);
  int count = m_AvatarsToClaim + static_cast<int>(player.m_NewUnlockedAvatars.size());
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  // Achievements are added unless the profile section is open; a missing shell counts as being
  // elsewhere. With 2 avatars to claim, 1 new avatar and 3 finished achievements, the badge gets 6
  // outside the profile and 3 inside it.
  if (shell == nullptr || shell->CurrentSection() != SECTIONS::PROFILE) count += CompletedAchievements(player);
  if (badge != nullptr) badge->SetUp(count);
}

void ProfileOverviewHandler::SetupName(const Model::PlayerData* player) {
  if (player == nullptr) player = GameUtils::GetPlayerData();
  std::string name = player != nullptr ? player->GetDisplayName(false) : std::string();
  // An empty name, or no player at all, shows the translated placeholder instead of a blank label.
  if (name.empty()) name = GameUtils::GetTranslation("ERROR/TID_MISSING_NAME");
  SetText(m_Nickname, name);
}

// Leaves the experience bar and the badge untouched, and a null sprite keeps the current picture.
void ProfileOverviewHandler::SetGameplayInfo(const std::string& nickname, int level, int elo,
                                             const engine::SpritePtr& avatar) {
  if (engine::Image* image = m_Avatar.Get(); image != nullptr && avatar != nullptr) image->SetSprite(avatar);
  SetText(m_Nickname, nickname);
  SetText(m_Level, std::to_string(level));
  SetText(m_Elo, std::to_string(elo) + kTrophySprite);
}

void ProfileOverviewHandler::ToggleShown() { GetObject().SetActive(!GetObject().ActiveSelf()); }

void ProfileOverviewHandler::UpdateNewAvatarsValue(int /*count*/) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const int fresh = player != nullptr ? static_cast<int>(player->m_NewUnlockedAvatars.size()) : 0;
  if (ToDoHandler* badge = m_ToDo.Get()) badge->SetUp(m_AvatarsToClaim + fresh);
}

void ProfileOverviewHandler::OnNicknameClicked() {
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  if (ProfileLocked(shell)) return;
  if (m_Popups != nullptr) m_Popups->Show<ui::PlainPopupSetup>(ui::PopupKind::CHANGE_NICKNAME);
  HideFreeNameChange(shell);
}

void ProfileOverviewHandler::OnAvatarClicked() {
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  if (shell != nullptr) {
    // Comes before the lock check, so the options menu closes even when the tap is then refused.
    if (MainMenuHeaderManager* header = shell->HeaderBar()) header->CloseMenusOptions();
  }
  if (ProfileLocked(shell)) {
    if (shell != nullptr) shell->ShowRefusal(TutorialLockTextId());
    return;
  }
  if (shell != nullptr) shell->SetProfileSection();
  // Reached only when the profile is unlocked, so a refused tap neither sets this preference nor
  // hides the free name change call-out.
  GetEngine().GetPrefs().SetInt("ChangeNicknameHighlightSeen", 1);
  HideFreeNameChange(shell);
}

}  // namespace menus
