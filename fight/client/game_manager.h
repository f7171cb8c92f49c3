// `GameManager`: the fight controller, the one instance of the gameplay
// scene. It waits for the persistent services, builds the match's
// simulator from the match manager, starts it with the first seeds and the
// playback, runs the local player's input phases the playback asks for,
// hands each round to the local match server or the backend, applies the
// answers and settles the match at its end.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tutorial/tutorial_data.h"
#include "core/base/singleton.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "fight/client/raid_ui_manager.h"
#include "fight/client/skill_timeline.h"
#include "fight/client/target_preview.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "model/fight/match_models.h"
#include "model/replies/vorn_response.h"
#include "net/session/session_slots.h"
#include "net/slots/fight_client_state.h"
#include "ui/popups/popup_slots.h"
#include "ui/tooltips/fight_views.h"

namespace Raid {
class Simulator;
class SimulatorStateSnapshot;
}  // namespace Raid

class CharacterManager;
class MapSetupHandler;
class SkillHandler;
class SkillsManager;
class MatchManager;
class RaidDef;
class VisualizationManager;

class GameManager : public Singleton<GameManager>,
                    public net::FightLink,
                    public FightClientState,
                    public ui::FightUiSlot,
                    public ui::GameManagerView {
 public:
  using ActionType = TutorialData::RoundActions::ActionType;
  static constexpr const char* kChannel = "fight";

  GameManager() = default;
  GameManager(const GameManager&) = default;

  // The fight's simulator; its match configuration tells a training match.
  std::shared_ptr<Raid::Simulator> m_Simulator;
  engine::Ref<GameplayTutorialManager> m_TutorialManager;
  engine::Ref<RaidUIManager> m_RaidUIManager;
  engine::Ref<VisualizationManager> m_VisualizationManager;
  engine::Ref<CharacterManager> m_CharacterManager;
  engine::Ref<MapSetupHandler> m_MapSetupHandler;
  engine::Ref<SkillsManager> m_SkillsManager;
  const RaidDef* m_RaidDef = nullptr;

  // ---- the start-up and the input phases ----
  bool m_GameplayLogicReady = false;
  bool m_Autoplay = false;
  bool m_WaitingForMulligan = false;
  bool m_PlayerIsReady = false;
  bool m_WaitingForPlayerInput = false;
  bool m_InputPhaseActive = false;
  bool m_ControllingPlayer2 = false;
  bool m_Surrender = false;
  bool m_SelectingTarget = false;
  bool m_DraggingSkill = false;
  // The definition id of the hand card being dragged; empty when none.
  std::string m_DraggingSkillId;
  bool m_HighlightingSkill = false;
  bool m_PlayerIsChoosingPower = false;
  bool m_ShowingTimer = false;
  std::vector<std::string> m_HeroesWithChosenSkill;
  std::optional<std::string> m_MulliganChoiceId;
  std::vector<std::int32_t> m_LastRandomSeeds;

  // ---- the round exchange ----
  bool m_RoundActionsReceived = false;
  bool m_AskingServerForRoundActions = false;
  bool m_SendingActions = false;

  // ---- the end ----
  bool m_TutorialFlagDone = false;
  std::string m_TutorialRewardChestId;
  bool m_RaidEnded = false;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;

  // Whether the scripted tutorial lets the player do `kind` on the skill
  // `skillDefId` (with `secondId`: the target, or the other card of a swap;
  // both may be empty). Always true outside training matches, without a
  // current scripted action, and for an optional play or ready step.
  bool IsTutorialActionLegal(ActionType kind, const std::string& skillDefId, const std::string& secondId = {}) const;

  // ---- entries of the playback ----
  void ShowReadyButton();
  void SpawnStageEnemies();
  engine::Task RequestPlayerRaidShopInput();
  engine::Task RequestPlayerMulliganInput();
  engine::Task RequestPlayerPowerInput();
  // The round input phase; ends once the round is handed over.
  engine::Task RequestPlayerInputs();
  void SimulatorContinueWithSameSeed();
  void OnRaidEnded();

  // ---- the timeline of chosen cards ----
  // The local player's mana this round (player 2's while the second team
  // of a sandbox is controlled or when this client is player 2).
  int GetMaxManaAvailable() const;
  // Whether the card may join the timeline now; a refusal shows its banner
  // for 2.5 s when `showMessages`.
  bool ValidateSkillPlay(const Raid::Skill* skill, bool showMessages);

  void SetAutoPlay(bool autoplay) { m_Autoplay = autoplay; }
  // The local player presses Ready.
  void SetPlayerReady() { m_PlayerIsReady = true; }
  // The local player gives up the match.
  void Surrender();

  // ---- the session's fight slot ----
  void SetSendingActions(bool sending) override { m_SendingActions = sending; }
  void SetAskingServerForRoundActions(bool asking) override { m_AskingServerForRoundActions = asking; }
  // Applies a round answer: its seeds and both sides' actions run the
  // round. An answer without three seeds is refused as unsuccessful.
  void OnServerMatchResponseReceived(const Model::RoundActionResponse& response) override;
  void SurrenderTookPlace(std::uint8_t surrenderIdx, bool local) override;
  void OnEnemyEmoteReceived(const Raid::AssetId& emote) override;

  // ---- the network's view of the fight ----
  bool IsSendingActions() const override { return m_SendingActions; }
  // While the actions are being sent, the match check waits 5 s and asks
  // again, until an answer, a surrender or the send's end.
  void RepeatCheckMatchSilent(int retriesLeft) override;

  // ---- the popups' and the tooltips' view ----
  bool IsSummaryTabShown() const override;
  void HideSummaryTab() override;
  bool IsDraggingSkill() const override { return m_DraggingSkill; }
  bool IsSelectingTarget() const override { return m_SelectingTarget; }
  bool IsAnyTraining() const override;
  bool IsTutorialHoldingTaps() const override;
  int GetMatchLevel() const override;

  // ---- the hand's cards and their targets (game_manager_cards.cpp) ----
  // The cards of the three hands, hand 1 first.
  std::vector<SkillHandler*> AllHandCards() const;
  // In a tutorial match, a scripted round action that is not optional.
  bool CheckTutorialForcedAction() const;
  // The mana left after the cards chosen so far.
  int GetCurrentManaAvailable() const;
  // The skills of the local player's chosen cards, in timeline order.
  std::vector<Raid::SkillPtr> GetOrderedChosenSkills() const;
  Raid::SkillPtr GetLastChosenSkill() const;
  bool IsInstantSlotFree() const;
  bool IsNonInstantSlotFree() const;
  // The element of the last chosen card (of instant cards only when
  // `instant`); UNDEFINED when none.
  Raid::Element ElementOfLastChosenSkill(bool instant) const;
  // Whether the chosen cards with `element` cover fire, nature and water.
  bool IsTriforceEnabled(Raid::Element element) const;
  // Pressing a hand card: its skill waits for a target or is chosen.
  bool OnSkillButtonPressed(SkillHandler* card);
  // Puts the skill on the timeline (target may be null).
  bool OnSkillTargetsFound(const Raid::CharacterPtr& target, const Raid::SkillPtr& skill);
  void CancelSkillAskingForTarget();
  void RefreshCardsVisualIndicators();
  void RotateCards();
  // A summary tab, a popup or the combat log covers the board.
  bool IsAnythingOverTheBoard() const;
  bool IsCharacterTargetable(const std::string& id) const;
  std::optional<engine::Vec3> CharacterWorldCentre(const std::string& id) const;
  // The preview of a card's targets and the look-ups about characters.
  fight::TargetPreview& Preview();
  void PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag);
  void HideAllTargetSelectors() { Preview().HideAllTargetSelectors(); }
  void SetCharacterHovered(const std::string& id, bool hovered) { Preview().SetCharacterHovered(id, hovered); }
  void HideAllHoveredIndicators() { Preview().HideAllHoveredIndicators(); }
  std::vector<std::string> SideCharacterIds(bool playerSide) { return Preview().SideIds(playerSide); }
  bool CharactersAreAdjacent(const std::string& a, const std::string& b) {
    return Preview().CharactersAreAdjacent(a, b);
  }
  Raid::CharacterPtr StageCharacter(const std::string& id) const;
  std::uint8_t GetByteIndexOfCharacter(const Raid::Character* character);
  int PendingCharacters();
  Raid::CharacterPtr NextPendingCharacter();

  // The local player's index (1 or 2) for a surrender: 2 while the second
  // team of a sandbox is controlled or when this client is player 2.
  std::uint8_t LocalSurrenderIndex() const;

 private:
  fight::TargetPreview targetPreview_;
  // The local player's attempted actions as timeline cards, in order.
  std::vector<fight::TimelineCard> OrderedChosenCards() const;
  void FillSlots();
  void ClearSlots();
  engine::Task RepeatCheck(int retriesLeft);
  engine::Task StartUp();
  engine::Task SetUpMatch(bool& ok);
  void StartSimulation(const std::array<std::int32_t, 3>& seeds);
  // Autoplay's actions for the round: per side, the cheapest card twice,
  // then the dearest, at most one instant.
  void ChooseAutoplayActions();
  void HandOver(int round);
  void LeaveWithError(const std::string& reason);
  engine::Task LocalMatchEnd();
  // The online match's rewards answer: the account updated, then the menus.
  void OnRewards(const Model::VornResponse<Model::ValidateResponse>* reply);
  void SendTutorialFlag(int triesLeft);
  engine::Task BackToMenus();
  engine::Task BackToTreasureRoom();
  MatchManager* Match() const;
  int ShownRound() const;
};
