// `PopupVictoryScreenHandler`: what both end-of-match popups share — the
// end-of-match sounds, the player's name and avatar, the fight's reward (its
// first chest and the runestones), the quests that progressed during the
// fight in pages of animated rows with the automatic claim of those it
// completed, the close button back to the menus and play again, which
// queues for the next match between players at once. The derived popups
// run the order in which the parts appear. The fight controller waits while
// `m_IsShowing` holds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/controller/match_end_popup.h"
#include "model/fight/match_models.h"
#include "model/replies/vorn_response.h"
#include "model/rewards/reward_models.h"
#include "net/rest/rest_outcome.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/toolkit/toolkit_slots.h"

class MemoryManager;
class MenusNavigation;
class QuestDef;

namespace net {
class ServerDataManager;
}  // namespace net

namespace ui {
class PopupsManager;
}  // namespace ui

namespace fight {
class EndMatchQuestRow;
class GameManager;
class MatchManager;

struct EndOfMatchControls {
  static constexpr const char* kAvatarArea = "EndMatchAvatarArea";
  static constexpr const char* kName = "EndMatchName";
  static constexpr const char* kAvatar = "EndMatchAvatar";
  static constexpr const char* kBackground = "EndMatchBackground";
  static constexpr const char* kTitle = "EndMatchTitle";
  static constexpr const char* kRewards = "EndMatchRewards";
  static constexpr const char* kChest = "EndMatchChest";
  static constexpr const char* kChestName = "EndMatchChestName";
  static constexpr const char* kChestImage = "EndMatchChestImage";
  static constexpr const char* kRunestones = "EndMatchRunestones";
  static constexpr const char* kRunestonesAmount = "EndMatchAmount";
  static constexpr const char* kQuests = "EndMatchQuests";
  static constexpr const char* kQuestRow = "EndMatchQuestRow";
  static constexpr const char* kPageButtons = "EndMatchPageButtons";
  static constexpr const char* kNextPage = "EndMatchNextPage";
  static constexpr const char* kPreviousPage = "EndMatchPreviousPage";
  static constexpr const char* kPageText = "EndMatchPageText";
  static constexpr const char* kButtons = "EndMatchButtons";
  static constexpr const char* kClose = "EndMatchClose";
  static constexpr const char* kPlayAgain = "EndMatchPlayAgain";
  static constexpr const char* kQuestsButton = "EndMatchQuestsButton";
  static constexpr int kQuestRows = 3;
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PopupVictoryScreenRefs : ui::kit::Refs<PopupVictoryScreenRefs> {
  engine::Ref<engine::Label> m_PlayerName;
  engine::Ref<engine::Image> m_PlayerAvatar;
  engine::Ref<engine::Image> m_ImageBackground;
  engine::Ref<engine::Label> m_Title;
  engine::Ref<engine::Object> m_Chest;
  engine::Ref<engine::Label> m_ChestName;
  engine::Ref<engine::Image> m_ChestImage;
  engine::Ref<engine::Object> m_SoftCurrencyReward;
  engine::Ref<engine::Label> m_SoftCurrencyAmountText;
  engine::Ref<engine::Object> m_PageButtonsContainer;
  // The rows' places; each holds the quest row made from its template.
  std::vector<engine::Ref<engine::Object>> m_QuestEntries;
  engine::Ref<engine::Object> m_NextPageButton;
  engine::Ref<engine::Object> m_PreviousPageButton;
  engine::Ref<engine::Label> m_PageText;
  engine::Ref<engine::Object> m_ContainerRewards;
  engine::Ref<engine::Object> m_AvatarContainer;
  engine::Ref<engine::Object> m_QuestsContainer;
  engine::Ref<engine::Object> m_ButtonContainer;
};

// What the end-of-match popups use of the rest of the game, handed in by
// their registration (`RegisterResultPopups`).
struct PopupVictoryScreenServices : ui::kit::Services<PopupVictoryScreenServices> {
  // The quests popup and the confirmations of a failed claim or start.
  ui::PopupsManager* m_Popups = nullptr;
  // The menus, whose home screen plays the rewards' flights and took the
  // player's values at the start of the fight.
  Slot<ui::MenusController>* m_Menus = nullptr;
  // The menus' navigation: the last arena the player saw.
  Slot<MenusNavigation>* m_Navigation = nullptr;
  // The fight controller whose match ended, while it runs.
  ui::kit::Source<GameManager> m_Fight;
  // The persistent root's match manager, which plays again when the fight
  // has none.
  ui::kit::Source<MatchManager> m_Match;
  // The fight's assets, unloaded for a search played again.
  ui::kit::Source<MemoryManager> m_Memory;
  // The server configuration: the week's raid a raid's popup shows.
  ui::kit::Source<net::ServerDataManager> m_ServerData;
};

class PopupVictoryScreenHandler : public MatchEndPopup,
                                  public PopupVictoryScreenRefs,
                                  public PopupVictoryScreenServices {
 public:
  static constexpr const char* kChannel = "fight.results";
  using QuestProgress = std::function<int(std::size_t)>;

  explicit PopupVictoryScreenHandler(const PopupVictoryScreenServices& services = {});

  void SetupBase(const std::optional<Model::PlayerOutcome>& outcome, const Model::MatchReward& reward,
                 Raid::MatchResult result, Raid::SimulationType mode);
  static bool HasReward(const Model::MatchReward& reward);
  void ShowChestReward(const Model::MatchReward& reward);
  void ShowSoftCurrencyReward(const Model::MatchReward& reward);
  // Lists the quests whose progress grew during the fight and starts the
  // quest rows' sequence.
  void CollectQuestProgress();
  void CreateQuestEntries();
  void RefreshPageButtons();
  void ShowQuestPage(const QuestProgress& progressOf, bool animate);
  void AutoClaimQuests();
  void OnNextPageClicked();
  void OnPreviousPageClicked();
  void OnQuestsButtonClicked();
  void OnCloseButtonClicked() override;
  void OnPlayAgainButtonClicked();
  engine::Task PlayAgain();
  bool ClosePopup(bool fromRegistry, bool requested) override;
  ui::PopupTexts ShownTexts() const override;

  bool IsShowing() const override { return m_IsShowing; }
  void SetShowing(bool showing) override { m_IsShowing = showing; }
  bool AreButtonsShown() const override;
  std::string CloseButtonPath() const override;

  void OnEnabled() override;
  void OnDisabled() override;

  // The progress of the listed quest before the fight and now.
  int ProgressBefore(std::size_t index) const;
  int ProgressNow(std::size_t index) const;
  int PageCount() const;

  std::vector<std::pair<const QuestDef*, int>> m_QuestList;
  int m_PageIndex = 0;
  // The quests the fight completed, by id and category.
  std::vector<std::pair<std::string, Raid::QuestCategory>> m_QuestsToClaim;
  std::vector<std::pair<std::string, int>> m_ProgressedQuests;
  bool m_IsShowing = false;
  Raid::SimulationType m_GameMode = Raid::SimulationType::UNDEFINED;
  Model::PlayerOutcome m_PlayerOutcome;
  Raid::MatchResult m_MatchOutcome = Raid::MatchResult::VICTORY;
  bool m_HasReward = false;
  Model::MatchReward m_Reward;

 protected:
  // The reward names a chest this client has no definition of: its block
  // never shows, not even when a skull reward reveals the chest.
  bool m_ChestUnknown = false;

  // The menus' home screen, null outside the menus' reach; its class-wide
  // values as taken at the start of the fight (unset without it).
  ui::HomeScreen* Home() const;
  ui::HomeSnapshot HomeValues() const;
  // A flight the home screen plays when it next shows (see ui::HomeScreen).
  void RequestFlight(ui::HomeFlight flight, int amount, bool add) const;
  // Shows the area and plays its sequence.
  static void Reveal(const engine::Ref<engine::Object>& area);
  void JournalRewards();

 private:
  engine::Task QuestRows();
  // Each claim is a task of the popup, so an answer never reaches one that
  // is gone.
  engine::Task ClaimTaskQuests(net::BackendCall<Model::VornResponse<Model::TaskQuestsResponse>> call);
  engine::Task ClaimBattlePassQuests(net::BackendCall<Model::VornResponse<Model::BattlepassUpdateResponse>> call);
  void OnTaskQuestsClaimed(const Model::TaskQuestsResponse& answer);
  void OnBattlePassQuestsClaimed(const Model::QXBattlePassState& state);
  void OnQuestClaimFailed(BackendResponseCode code);
  // The row at the place, made on first use; null without its template.
  fight::EndMatchQuestRow* Row(std::size_t index);
};

}  // namespace fight
