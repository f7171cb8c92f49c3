#include "tools/client/play_driver.h"

#include <exception>
#include <vector>

#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/input/input_devices.h"
#include "engine/input/ui_input.h"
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
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    std::vector<std::string> team;
    if (player != nullptr) {
      const auto& pending = player->m_SelectionRequest.GetHeroTeam();
      if (pending && !pending->empty()) {
        team = *pending;
      } else if (const auto saved = player->GetHeroTeam()) {
        team = *saved;
      }
    }
    fight::JournalTeam(engine_, mode_, team);
    fight::LaunchMatch(engine_, mode_, raid_);
  }
  void EnablePlayButton(bool /*enabled*/) override {}
  void CloseCharacterSelection() override { open_ = false; }

 private:
  engine::Engine& engine_;
  fight::PlayMode mode_ = fight::PlayMode::PVP;
  const RaidDef* raid_ = nullptr;
  bool open_ = false;
};

PlayDriver::PlayDriver(engine::Engine& engine, PlayChoice choice) : engine_(engine), choice_(std::move(choice)) {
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
  if (!launched_) return;
  if (line.find("fight: start ") != std::string::npos) fightStarted_ = true;
  if (line.find("fight: end ") != std::string::npos) fightEnded_ = true;
  if (!fightEnded_) {
    // A fight left without its end (one that failed) brings the menus
    // back: the run cannot reach its goal any more, and says so at once.
    if (fightStarted_ && line.find("menus: loaded ") != std::string::npos) {
      failure_ = "the fight was left before its end";
    }
    return;
  }
  // A fight that returns to the menus ends the run once they are loaded.
  if (line.find("menus: loaded ") != std::string::npos ||
      (line.find("scene: loaded ") != std::string::npos && line.find("scene: loaded MENUS") == std::string::npos)) {
    done_ = true;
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
  picker->PressPlay();
}

}  // namespace tools
