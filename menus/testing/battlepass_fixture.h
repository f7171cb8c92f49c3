// The battle pass screen's tests: a signed-in player holding a state of the
// sample pass (or of a pass a test scripts), the screen opened as the menus
// open it, and the claim and purchase answers of the local backend.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/session_defaults.h"
#include "engine/core/journal.h"
#include "engine/core/prefs.h"
#include "menus/battle_pass/popup_battlepass_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "shell/input/input_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/screen_driver.h"

namespace menus_testing {

// The sample pass.
inline constexpr const char* kSamplePassId = "battlepass_0001";

// A state of the pass: the tier, the experience of every rail, the slots
// claimed per rail and the cyclic rewards claimed.
inline nlohmann::json BattlepassState(int tier, int experience,
                                      const std::vector<std::vector<int>>& claimed = {{}, {}, {}},
                                      int cyclicClaimed = 0) {
  nlohmann::json progressions = nlohmann::json::array();
  for (const std::vector<int>& rail : claimed) progressions.push_back({{"m_ClaimedItems", rail}});
  return {{"m_Tier", tier},
          {"m_Experience", {experience, experience, experience}},
          {"m_Progressions", progressions},
          {"m_CyclicRewardsClaimed", cyclicClaimed},
          {"m_QuestData", {{"m_QuestsCompleted", 0}, {"m_RerollTime", 0}, {"m_Quests", nlohmann::json::object()}}}};
}

// A claim's or a purchase's answer.
inline nlohmann::json BattlepassUpdate(const nlohmann::json& state, const nlohmann::json& item = nullptr) {
  return {{"battlepassState", state}, {"item", item}, {"experienceGranted", 0}};
}

// The banner's texts since the driver's mark.
inline std::vector<std::string> BannerTexts(const ui_testing::ScreenDriver& driver) {
  std::vector<std::string> texts;
  for (const std::string& line : driver.Lines("ui.banner")) {
    const std::size_t start = line.find("ui.banner: show ");
    if (start == std::string::npos) continue;
    const std::size_t from = start + 16;
    const std::size_t end = line.rfind(" duration=");
    texts.push_back(line.substr(from, end == std::string::npos || end < from ? std::string::npos : end - from));
  }
  return texts;
}

// Whether a journal line of `channel` since the driver's mark holds `text`.
inline bool Journalled(const ui_testing::ScreenDriver& driver, const std::string& channel, const std::string& text) {
  for (const std::string& line : driver.Lines(channel)) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// The battle pass screen `shell` holds while it is set up; null while none.
inline menus::PopupBattlepassHandler* BattlePassScreenOf(const menus::MenusManager& shell) {
  return dynamic_cast<menus::PopupBattlepassHandler*>(shell.m_BattlepassManager.Get());
}

class BattlepassFixture : public MenusShellFixture {
 protected:
  static constexpr const char* kPassId = kSamplePassId;

  static nlohmann::json State(int tier, int experience, const std::vector<std::vector<int>>& claimed = {{}, {}, {}},
                              int cyclicClaimed = 0) {
    return BattlepassState(tier, experience, claimed, cyclicClaimed);
  }
  static nlohmann::json Reward(int type, const char* id, int amount) {
    return {{"m_Type", type}, {"m_Id", id != nullptr ? nlohmann::json(id) : nlohmann::json()}, {"m_Amount", amount}};
  }
  // A pass of `levels` levels on three rails, soft currency everywhere, a
  // level every 100 experience: wider than the screen's view.
  static nlohmann::json LongPass(int levels) {
    nlohmann::json pass = local_backend::SampleBattlePass();
    nlohmann::json rails = nlohmann::json::array();
    for (int rail = 0; rail < 3; ++rail) {
      nlohmann::json slots = nlohmann::json::array();
      for (int i = 0; i < levels; ++i) {
        slots.push_back({{"m_Reward", Reward(3, nullptr, 100 * (rail + 1))}, {"m_Value", 100 * (i + 1)}});
      }
      rails.push_back({{"m_RailItems", slots}});
    }
    pass["m_Rails"] = rails;
    return pass;
  }
  static nlohmann::json Update(const nlohmann::json& state, const nlohmann::json& item = nullptr) {
    return BattlepassUpdate(state, item);
  }

  // Signed in with `state` of `pass`, on the loaded menus.
  void StartWith(const nlohmann::json& state, const nlohmann::json& pass = local_backend::SampleBattlePass(),
                 int hardCurrency = 40) {
    backend_.Always("GET", "battlepass/current", local_backend::ScriptedReply::Success(pass));
    nlohmann::json player = Completed();
    player["m_HardCurrency"] = hardCurrency;
    player["m_BattlepassStates"] = {{kPassId, state}};
    StartOnMenus(player);
  }

  std::vector<std::string> Banners() { return BannerTexts(driver_); }
  // The journal's lines of `channels` from entry `from` on, in order.
  std::vector<std::string> JournalFrom(std::size_t from, const std::vector<std::string>& channels) {
    std::vector<std::string> lines;
    const std::vector<engine::JournalEntry> entries = harness_.GetJournal().Entries();
    for (std::size_t i = from; i < entries.size(); ++i) {
      if (std::find(channels.begin(), channels.end(), entries[i].channel) != channels.end()) {
        lines.push_back(engine::Journal::Format(entries[i]));
      }
    }
    return lines;
  }
  bool Journalled(const std::string& channel, const std::string& text) {
    return menus_testing::Journalled(driver_, channel, text);
  }

  bool InputBlocked() { return engine::testing::The(harness_->FindFirst<shell::InputManager>()).IsInputBlocked(); }

  // Opens the battle pass as the home screen's button does; the first
  // opening's upgrade offer is skipped unless asked for.
  void Open(bool firstOpening = false) {
    if (!firstOpening) harness_->GetPrefs().SetInt(std::string("first_time_battlepass_") + kPassId, 0);
    Shell().SetBattlepassSection();
    const bool open = Until([&] {
      const menus::PopupBattlepassHandler* screen = BattlePassScreenOf(Shell());
      return screen != nullptr && screen->IsBackgroundLoaded() && !InputBlocked();
    });
    if (!open) harness_.GetJournal().Print(std::cerr);
    ASSERT_TRUE(open);
    harness_.Step(2);
  }

  menus::PopupBattlepassHandler& Screen() {
    return engine::testing::The(BattlePassScreenOf(Shell()), "the battle pass screen");
  }
  const Model::QXBattlePassState& PlayerState() {
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    return engine::testing::The(player != nullptr ? player->GetCurrentBattlePassState() : nullptr, "the state");
  }
  // Frames until the answer of the backend's request to `route` has come
  // back and input is free again.
  bool Answered(const std::string& route, std::size_t count = 1) {
    return Until([&] { return backend_.RequestsTo(route).size() >= count && !InputBlocked(); });
  }
};

}  // namespace menus_testing
