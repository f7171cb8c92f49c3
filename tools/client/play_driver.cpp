#include "tools/client/play_driver.h"

#include <chrono>
#include <exception>
#include <string_view>
#include <vector>

#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/input/input_devices.h"
#include "engine/input/ui_input.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/results/popup_gameplay_server_error_handler.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/root/popups_control.h"

namespace tools {

std::optional<PlayChoice> ParsePlayChoice(const std::string& text) {
  const std::size_t colon = text.find(':');
  const std::optional<fight::PlayMode> mode = fight::PlayModeOf(text.substr(0, colon));
  if (!mode) return std::nullopt;
  PlayChoice choice;
  choice.mode = *mode;
  if (colon != std::string::npos) {
    // Only a training ground names its raid.
    if (*mode != fight::PlayMode::TRAINING || colon + 1 >= text.size()) return std::nullopt;
    choice.raidId = text.substr(colon + 1);
  }
  return choice;
}

// The stand-in of the menus' hero picker.
class PlayDriver::LeastSelection : public fight::HeroPicker {
 public:
  explicit LeastSelection(engine::Engine& engine) : engine_(engine) {}

  void OpenSelection(fight::PlayMode mode, const RaidDef* raid) override {
    mode_ = mode;
    raid_ = raid;
    open_ = true;
  }
  void PressPlay() override {
    if (!open_) return;
    fight::JournalTeam(engine_, mode_, Team());
    fight::LaunchMatch(fight::CurrentMatchManager(), mode_, raid_);
  }
  void CreateFriendlyMatch() override {
    if (!open_) return;
    fight::JournalTeam(engine_, fight::PlayMode::FRIENDLY, Team());
    fight::LaunchMatch(fight::CurrentMatchManager(), fight::PlayMode::FRIENDLY, nullptr);
  }
  void EnablePlayButton(bool /*enabled*/) override {}
  void CloseCharacterSelection() override { open_ = false; }

 private:
  // The pending team, else the saved one.
  static std::vector<std::string> Team() {
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    if (player == nullptr) return {};
    const auto& pending = player->m_SelectionRequest.GetHeroTeam();
    if (pending && !pending->empty()) return *pending;
    return player->GetHeroTeam().value_or(std::vector<std::string>{});
  }

  engine::Engine& engine_;
  fight::PlayMode mode_ = fight::PlayMode::PVP;
  const RaidDef* raid_ = nullptr;
  bool open_ = false;
};

PlayDriver::PlayDriver(engine::Engine& engine, PlayChoice choice, bool friendCanJoin)
    : engine_(engine), choice_(std::move(choice)), friendCanJoin_(friendCanJoin) {
  Slot<fight::HeroPicker>& slot = fight::HeroPickerSlot(engine_);
  if (!slot.IsFilled()) {
    least_ = std::make_unique<LeastSelection>(engine_);
    slot.Fill(*least_);
  }
}

PlayDriver::~PlayDriver() {
  Slot<fight::HeroPicker>& slot = fight::HeroPickerSlot(engine_);
  if (least_ != nullptr && slot.Get() == least_.get()) slot.Clear();
}

void PlayDriver::OnPrintedLine(const std::string& line) {
  // The script's own lines name the texts they wait for.
  if (line.find("client: input ") != std::string::npos) return;
  if (line.find("menus: loaded ") != std::string::npos) menusLoaded_ = true;
  if (!launched_ || failure_) return;
  NoteServerError(line);
  if (line.find("fight: start ") != std::string::npos) {
    fightStarted_ = true;
    online_ = line.find(" server=online") != std::string::npos;
  }
  if (!fightStarted_) {
    WatchTheLaunch(line);
    if (failure_) return;
  }
  if (line.find("fight: end ") != std::string::npos) fightEnded_ = true;
  if (line.find("fight: rewards result=") != std::string::npos) rewarded_ = true;
  const bool backInTheMenus = line.find("menus: loaded ") != std::string::npos;
  if (!fightEnded_) {
    // A fight left without its end (one that failed) brings the menus
    // back: the run cannot reach its goal any more, and says so at once.
    if (fightStarted_ && backInTheMenus) failure_ = "the fight was left before its end" + serverError_;
    return;
  }
  // An online fight's goal includes its rewards: one left without them
  // (the rewards request failed) has not reached it.
  if (backInTheMenus && online_ && !rewarded_) {
    failure_ = "the fight ended without its rewards" + serverError_;
    return;
  }
  // A fight that returns to the menus ends the run once they are loaded.
  if (backInTheMenus ||
      (line.find("scene: loaded ") != std::string::npos && line.find("scene: loaded MENUS") == std::string::npos)) {
    done_ = true;
  }
}

void PlayDriver::NoteServerError(const std::string& line) {
  static constexpr std::string_view kShown = "ui.popups: show GAMEPLAY_SERVER_ERROR ";
  const std::size_t at = line.find(kShown);
  if (at == std::string::npos) return;
  const std::size_t text = line.find("text=", at);
  const std::size_t buttons = line.rfind(" buttons=");
  if (text == std::string::npos) return;
  serverError_ =
      ", at the server's error: " +
      line.substr(text + 5, buttons == std::string::npos || buttons < text ? std::string::npos : buttons - text - 5);
}

void PlayDriver::WatchTheLaunch(const std::string& line) {
  const std::string mode = "--play " + std::string(fight::PlayModeName(choice_.mode));
  // A warning the player must answer, or the penalty, is the selection's
  // or the queue's refusal: no match comes after it.
  static constexpr std::string_view kRefusals[] = {"ui.popups: show CONFIRMATION ", "ui.popups: show PENALIZED"};
  for (const std::string_view refusal : kRefusals) {
    const std::size_t at = line.find(refusal);
    if (at == std::string::npos) continue;
    const std::size_t buttons = line.rfind(" buttons=");
    // The match-found popup is a text without buttons; it is no refusal.
    if (refusal == kRefusals[0] && (buttons == std::string::npos || buttons + 9 >= line.size())) continue;
    const std::size_t from = at + std::string_view("ui.popups: show ").size();
    failure_ = mode + ": the match was refused: " +
               line.substr(from, buttons == std::string::npos ? std::string::npos : buttons - from);
    return;
  }
  // The match could not be fetched, and the player left the server's error:
  // no fight comes after it.
  if (line.find("client: autoplay tap ") != std::string::npos &&
      line.find(fight::GameplayServerErrorControls::kLeave) != std::string::npos) {
    failure_ = mode + ": the match was left before it started" + serverError_;
    return;
  }
  // The search ended without a match (the queue's time limit, the backend
  // stopped it, or the matchmaker failed, which the line names): the popup
  // says so and no fight comes.
  if (line.find("fight.results: search ") != std::string::npos && line.find(" stopped=true") != std::string::npos) {
    const std::size_t failure = line.find(" failure=");
    failure_ = mode + ": the search ended without a match" +
               (failure != std::string::npos ? ", at the matchmaker's failure: " + line.substr(failure + 9) : "");
    return;
  }
  // Nobody else plays on the embedded backend: the friend the code waits
  // for never comes.
  const std::size_t code = line.find("fight: searching type=FRIENDLY_PVP code=");
  if (code != std::string::npos && !friendCanJoin_) {
    failure_ = mode + ": the friendly match " + line.substr(line.find("code=", code) + 5) +
               " waits for a friend to join with its code, and the local backend has no other player";
  }
}

bool PlayDriver::ClosePopupsOnTheMenus() {
  if (escapeDown_) {
    engine_.Facility<engine::UiInput>().GetDevices().KeyUp(engine::Key::Escape);
    escapeDown_ = false;
    return true;
  }
  const shell::PopupsControl* popups = shell::CurrentPopups(engine_);
  if (popups == nullptr || popups->ShownPopups().empty()) return false;
  // The player's back key, once the game takes input again.
  if (!GameUtils::CanProcessInput()) return true;
  engine_.GetJournal().Info("client", "autoplay key escape");
  engine_.Facility<engine::UiInput>().GetDevices().KeyDown(engine::Key::Escape);
  escapeDown_ = true;
  return true;
}

void PlayDriver::BeforeFrame() {
  if (launched_ || !menusLoaded_ || failure_) return;
  if (ClosePopupsOnTheMenus()) return;
  // The menus start the season's pass as they load; a player who presses
  // play before its state came back is told that the pass could not be
  // loaded. The run waits for it a while, as a player would, then presses.
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const bool passPending =
      GameUtils::HasActiveBattlepass() && (player == nullptr || player->GetCurrentBattlePassState() == nullptr);
  if (passPending) {
    const auto now = std::chrono::steady_clock::now();
    if (!passWaitStarted_) passWaitStarted_ = now;
    if (now - *passWaitStarted_ < kPassWait) return;
  }
  launched_ = true;
  const RaidDef* raid = nullptr;
  if (!choice_.raidId.empty()) {
    try {
      raid = &GameUtils::GameData().GetRaidById(choice_.raidId);
    } catch (const std::exception&) {
      failure_ = "--play: no raid is called '" + choice_.raidId + "'";
      return;
    }
  }
  fight::HeroPicker* picker = fight::HeroPickerSlot(engine_).Get();
  if (picker == nullptr) {
    failure_ = "--play: no team selection";
    return;
  }
  picker->OpenSelection(choice_.mode, raid);
  if (choice_.mode == fight::PlayMode::FRIENDLY) {
    picker->CreateFriendlyMatch();
  } else {
    picker->PressPlay();
  }
}

}  // namespace tools
