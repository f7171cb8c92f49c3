// The in-fight tutorial's tracked steps: each counted scripted action is
// reported at its start and its end to the backend's event log.
#include <sstream>
#include <string>
#include <vector>

#include "core/text/keep_word_characters.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "fight/controller/game_manager.h"
#include "fight/links/fight_playback_links.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "fight/tutorials/tutorial_names.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"

namespace fight {

namespace {

// Doubles as a marker: MessageTrackingWords compares against it to tell a failed naming from real
// words.
constexpr const char* kUnknownMessage = "Message_Unknown";
// The tutorial id for which TrackRoundAction reports nothing.
constexpr int kUntracked = -1;

}  // namespace

// Prefers the round of the snapshot being played back, then the round on the simulator's board,
// and last the round the script was started for. Playback is consulted only when there is a game,
// so without one the result is actionRound_.
int GameplayTutorialManager::RoundShown() const {
  const fight::GameManager* game = Game();
  const fight::FightPlaybackLinks* playback = game != nullptr ? ui::kit::Seated(m_Playback) : nullptr;
  if (playback != nullptr && playback->CurrentSnapshot() != nullptr) return playback->CurrentSnapshot()->m_CurrentRound;
  if (game != nullptr && game->m_Simulator != nullptr && game->m_Simulator->m_SimBoard != nullptr)
    return game->m_Simulator->m_SimBoard->m_CurrentRound;
  return actionRound_;
}

std::string GameplayTutorialManager::EventPrefix(int tutorial, int round, int step) {
  return std::to_string(tutorial) + "_" + tutorial_names::StepNumber(round) + "_" + tutorial_names::StepNumber(step) +
         "_";
}

// Splits at each single space and counts the parts before cleaning them, so "Well done" has two
// parts and gets the unknown name. Anything after the third word is ignored.
std::string GameplayTutorialManager::MessageWords(std::string_view englishText) {
  const std::string upper = GameUtils::ToUpper(englishText);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = upper.find(' ', start);
    // The last part has no space behind it, so it takes the rest of the text; the loop therefore
    // yields at least one part, even for an empty text.
    parts.push_back(upper.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) break;
    start = space + 1;
  }
  if (parts.size() < 3) return kUnknownMessage;
  return GameUtils::KeepWordCharacters(parts[0]) + "_" + GameUtils::KeepWordCharacters(parts[1]) + "_" +
         GameUtils::KeepWordCharacters(parts[2]);
}

std::string GameplayTutorialManager::MessageTrackingWords(const RoundActions& action) const {
  const HelpData* timer = action.m_HelpData.Find(HelpType::TIMER);
  if (timer == nullptr) return kUnknownMessage;
  // The English text is asked for explicitly, so step names do not change with the player's
  // language.
  const std::string english = GameUtils::GetTranslationOrTerm(timer->m_Message, std::string("English"));
  const std::string words = MessageWords(english);
  // The message's own step name repeats the "Message_" that the unknown
  // name already carries.
  return words == kUnknownMessage ? std::string("Unknown") : words;
}

// An empty name means that the action is not tracked, as for READY and for a message without TIMER
// help. The counters are only read here, so they must not move between an action's start and its
// end, or the two names would no longer match.
std::string GameplayTutorialManager::RoundActionEventName(const RoundActions& action) const {
  const std::string counter = std::to_string(playerActionCounter_);
  switch (action.m_ActionType) {
    case ActionType::PLAY_SKILL:
      return "Player_Actions_" + counter + "_Play_" + action.m_SkillDefId;
    case ActionType::SWAP_SKILLS:
      return "Player_Actions_" + counter + "_SwapSkills" + action.m_SkillDefId;
    case ActionType::REMOVE_SKILL:
      return "Player_Actions_" + counter + "_RemoveSkill" + action.m_SkillDefId;
    case ActionType::CLICK_SKILL:
      return "Player_Actions_" + counter + "_Click_" + action.m_SkillDefId;
    case ActionType::MESSAGE: {
      if (action.m_HelpData.Find(HelpType::TIMER) == nullptr) return {};
      const HelpData& timer = *action.m_HelpData.Find(HelpType::TIMER);
      return "Info_Message_" + std::to_string(messageCounter_) + "_" +
             MessageWords(GameUtils::GetTranslationOrTerm(timer.m_Message, std::string("English")));
    }
    case ActionType::CLICK_PREDICTION:
      return "Click_Prediction";
    case ActionType::READY:
      return {};
  }
  return {};
}

// Called with `start` true and then false for the same action. Optional actions are left out
// first, because they can repeat any number of times and do not count as steps.
void GameplayTutorialManager::TrackRoundAction(const RoundActions& action, bool start) {
  if (action.m_Optional) return;
  const std::string name = RoundActionEventName(action);
  if (name.empty()) return;
  const fight::GameManager* game = Game();
  // Without a game the id is 0, which differs from kUntracked, so the step is still reported under
  // the prefix "0_".
  const int tutorial = game != nullptr ? game->GetTutorialId() : 0;
  if (tutorial == kUntracked) return;
  net::TrackingService* tracking = GameUtils::GetTrackingService();
  if (tracking == nullptr) return;
  const int round = RoundShown();
  // The prefix uses the current step count, so both calls for an action have to come while that
  // count is unchanged.
  tracking->IncrementTutorialEvent(EventPrefix(tutorial, round, m_StepCount) + name, tutorial, false, true, start,
                                   false, true, net::TrackingService::TutorialKind::GAMEPLAY);
}

}  // namespace fight
