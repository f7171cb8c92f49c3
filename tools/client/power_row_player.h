// TEST SUPPORT: a player of the fight's first power offer in the running
// client, put on the persistent root by a client-run test.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/input/input_devices.h"
#include "engine/input/ui_input.h"
#include "fight/cards/item_card_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/item_visualization_layout.h"
#include "fight/playback/item_visualization_manager.h"
#include "fight/playback/visualization_manager.h"
#include "sim/match/simulator_state_snapshot.h"
#include "ui/kit/control_finder.h"
#include "ui/kit/layout_kit.h"

namespace tools::client_testing {

// A player's choice of the fight's first offered power: while the offer is
// open the controller leaves it to the screen; the player taps the first
// item card, then the portrait of `slot` in the row of heroes under the
// cards, and the controller plays on by itself once the choice is made.
class PowerRowPlayer : public engine::Component {
 public:
  PowerRowPlayer() = default;
  PowerRowPlayer(const PowerRowPlayer&) = default;

  int slot = 1;

  void OnUpdate() override {
    fight::GameManager* game = fight::GameManager::Instance();
    if (game == nullptr || step_ == Step::Done) return;
    engine::Engine& engine = GetEngine();
    engine::Devices& devices = engine.Facility<engine::UiInput>().GetDevices();
    if (down_) {
      if (engine.GetDevice().touch) {
        devices.TouchUp(0);
      } else {
        devices.MouseButtonUp(engine::MouseButton::Left);
      }
      down_ = false;
      return;
    }
    const fight::VisualizationManager* playback = game->m_VisualizationManager.Get();
    const Raid::SimulatorStateSnapshot* shown = playback != nullptr ? playback->m_CurrentSnapshot.get() : nullptr;
    const fight::ItemVisualizationManager* items = fight::ItemVisualizationManager::OfFight(*game);
    switch (step_) {
      case Step::Offer:
        if (shown != nullptr && shown->m_State == Raid::SimulatorState::PLAYER_GET_POWER_INPUT) {
          game->m_Autoplay = false;
          step_ = Step::Card;
        }
        return;
      case Step::Card:
        if (items == nullptr || !items->m_PowerChoiceOpen || items->Card(0) == nullptr) return;
        if (items->Card(0)->m_Selected) {
          step_ = Step::Portrait;
          return;
        }
        Tap(engine, ui::kit::PathOf(items->Card(0)->GetObject()));
        return;
      case Step::Portrait:
        if (!game->m_PlayerIsChoosingPower) {
          step_ = Step::Chosen;
          return;
        }
        Tap(engine, std::string(fight::ItemVisualizationControls::kTargetRow) + "/" +
                        fight::ItemVisualizationControls::kPortrait + std::to_string(slot));
        return;
      case Step::Chosen:
        // The controller has handed the choice over once the playback
        // shows the next state.
        if (shown != nullptr && shown->m_State != Raid::SimulatorState::PLAYER_GET_POWER_INPUT) {
          game->m_Autoplay = true;
          step_ = Step::Done;
        }
        return;
      case Step::Done:
        return;
    }
  }

 private:
  enum class Step { Offer, Card, Portrait, Chosen, Done };

  void Tap(engine::Engine& engine, const std::string& target) {
    const std::optional<engine::Vec2> point = ui::kit::FindTapPoint(engine, target);
    if (!point) return;
    engine.GetJournal().Info("client", "test tap " + target);
    engine::Devices& devices = engine.Facility<engine::UiInput>().GetDevices();
    if (engine.GetDevice().touch) {
      devices.TouchDown(0, *point);
    } else {
      devices.MouseMoveTo(*point);
      devices.MouseButtonDown(engine::MouseButton::Left);
    }
    down_ = true;
  }

  Step step_ = Step::Offer;
  bool down_ = false;
};

}  // namespace tools::client_testing
