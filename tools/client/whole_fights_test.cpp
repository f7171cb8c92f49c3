// Whole fights of the sample content in the headless client, the local side
// on autoplay and the other side played by the local match server or the
// backend's opponent: with visuals at speed 10 and without visuals, every
// fight reaches the end of its raid exactly once, its views and HUDs end
// where the simulator's characters are (the ultimate's ring drawing what
// its bar draws), its combat log follows what the playback shows, the
// map's banners sway now and then while it is shown, and no error line is
// printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "core/slots/manager_slots.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/input/input_devices.h"
#include "engine/input/ui_input.h"
#include "engine/render/particle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/item_card_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/match_versus_handler.h"
#include "fight/hud/ultimate_progress_bar_handler.h"
#include "fight/hud/versus_panel_handler.h"
#include "fight/playback/item_visualization_layout.h"
#include "fight/playback/item_visualization_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/animation_random_trigger.h"
#include "fight/scene/battle_map.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_status_effect_handler.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/screen/fight_options.h"
#include "fight/screen/raid_ui_manager.h"
#include "shell/root/persistent_managers.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "tools/client/client_run_fixture.h"
#include "tools/client/power_row_player.h"
#include "ui/kit/control_finder.h"
#include "ui/kit/layout_kit.h"

namespace tools {
namespace {

using client_testing::ClientCommand;
using client_testing::ClientRun;
using client_testing::ExpectThePlaybackOfEachFight;
using client_testing::kSource;
using client_testing::PowerRowPlayer;

// What the fights of one run left on the board when their raid ended.
struct FightEnds {
  int fights = 0;
  std::vector<std::string> mismatches;
  // The powers the simulator granted the local side, fight after fight.
  std::vector<std::string> powersGranted;
  // Some HUD's ultimate ring was drawn filled, and some banner of the map
  // left its rest, while a fight was shown.
  bool ringFilled = false;
  bool bannerMoved = false;
  // The versus intro as each fight first showed it: both panels' names,
  // Elo texts and the number of line-up pictures that have a sprite.
  std::vector<std::string> versus;
};

// On the persistent root: each fight's playback at speed 10 or without
// visuals, and, once the queue has played the end of the game, every stage
// character compared with its view and the view's health on its HUD.
class FightEndCheck : public engine::Component {
 public:
  FightEndCheck() = default;
  FightEndCheck(const FightEndCheck&) = default;

  bool visuals = true;
  FightEnds* ends = nullptr;

  void OnUpdate() override {
    fight::GameManager* game = fight::GameManager::Instance();
    fight::VisualizationManager* playback = game != nullptr ? game->m_VisualizationManager.Get() : nullptr;
    if (playback == nullptr) return;
    if (!visuals) {
      playback->m_DebugNoVisuals = true;
    } else if (playback->m_PlaySpeed != 10.0f) {
      playback->m_PlaySpeed = 10.0f;
      playback->RefreshPlaySpeed();
    }
    Watch(*game);
    WatchTheVersusIntro(*game, *playback);
    // The queue has played the end of the game and everything before it.
    const bool played =
        playback->m_EndOfGameQueued && playback->m_GraphicsStateQueue.empty() && !playback->m_VisualizationRunning;
    if (!played || checked_.Get() == game) return;
    checked_ = game;
    ++ends->fights;
    if (const Raid::SimBoard* board = game->m_Simulator != nullptr ? game->m_Simulator->m_SimBoard.get() : nullptr) {
      const std::vector<std::string>& granted =
          board->m_Player1 ? board->m_IdsPowersPlayer1 : board->m_IdsPowersPlayer2;
      ends->powersGranted.insert(ends->powersGranted.end(), granted.begin(), granted.end());
    }
    Compare(*game);
  }

 private:
  // What the fight shows now: its HUDs' ultimate rings and its map's
  // banners.
  void Watch(const fight::GameManager& game) {
    if (const fight::CharacterManager* views = game.m_CharacterManager.Get()) {
      for (const auto* side : {&views->m_PlayerViews, &views->m_EnemyViews}) {
        for (const fight::CharacterManager::View& view : *side) {
          const fight::CharacterHandler* handler = view.handler.Get();
          const fight::CharacterHUDHandler* hud = handler != nullptr ? handler->m_HUD.Get() : nullptr;
          const fight::UltimateProgressBarHandler* ring = hud != nullptr ? hud->m_UltimateProgressBar.Get() : nullptr;
          const engine::Image* charge = ring != nullptr ? ring->m_ProgressBar.Get() : nullptr;
          if (charge != nullptr && charge->GetObject().ActiveInTree() && charge->FillAmount() > 0.0f) {
            ends->ringFilled = true;
          }
        }
      }
    }
    const fight::MapSetupHandler* map = game.m_MapSetupHandler.Get();
    const engine::Object* decor = map != nullptr ? map->GetObject().FindChild(fight::kMapDecor) : nullptr;
    for (std::size_t i = 0; decor != nullptr && i < decor->ChildCount(); ++i) {
      const fight::AnimationRandomTrigger* trigger = decor->Child(i).Get<fight::AnimationRandomTrigger>();
      const engine::Animator* animator = trigger != nullptr ? trigger->m_Animator.Get() : nullptr;
      if (animator != nullptr && !animator->IsInState(fight::kBannerStill)) ends->bannerMoved = true;
    }
  }

  void WatchTheVersusIntro(const fight::GameManager& game, const fight::VisualizationManager& playback) {
    const fight::MatchVersusHandler* versus = playback.m_VersusAnimationContainer.Get();
    if (versus == nullptr || !versus->GetObject().ActiveInTree() || versusSeen_.Get() == &game) return;
    versusSeen_ = const_cast<fight::GameManager*>(&game);
    std::string shown;
    for (const fight::VersusPanelHandler* panel : {versus->m_PlayerPanel.Get(), versus->m_EnemyPanel.Get()}) {
      if (panel == nullptr) {
        shown += "[no panel]";
        continue;
      }
      const engine::Label* name = panel->m_PlayerName.Get();
      const engine::Label* elo = panel->m_PlayerElo.Get();
      std::size_t pictured = 0;
      for (const engine::Ref<engine::Image>& image : panel->m_HeroLineupImages) {
        if (const engine::Image* picture = image.Get(); picture != nullptr && picture->GetSprite()) ++pictured;
      }
      shown += "[" + (name != nullptr ? name->Text() : std::string("?")) + "|" +
               (elo != nullptr ? elo->Text() : std::string("?")) + "|" + std::to_string(pictured) + "]";
    }
    ends->versus.push_back(shown);
  }

  void Mismatch(const std::string& id, const char* what, int shown, int held) {
    if (shown == held) return;
    ends->mismatches.push_back(id + " " + what + " shows " + std::to_string(shown) + ", the simulator holds " +
                               std::to_string(held));
  }

  void Compare(const fight::GameManager& game) {
    const fight::CharacterManager* views = game.m_CharacterManager.Get();
    if (views == nullptr || game.m_Simulator == nullptr) {
      ends->mismatches.push_back("a fight ended without its views or simulator");
      return;
    }
    for (const Raid::CharacterPtr& character : game.m_Simulator->m_StageCharacters) {
      if (character == nullptr) continue;
      const std::string& id = character->m_Id;
      const fight::CharacterHandler* view = views->GetCharacterHandlerById(id);
      if (view == nullptr) {
        ends->mismatches.push_back(id + " has no view");
        continue;
      }
      Mismatch(id, "view health", view->m_CurrentHp, character->m_CurHP);
      Mismatch(id, "view most health", view->m_MaxHealth, character->m_Health);
      Mismatch(id, "view shield", view->m_CurrentShield, character->m_CurShield);
      // The scripted tutorial raids open with heroes fallen that the
      // simulator never fought with: their views may stay fallen.
      if (!(view->m_IsDead && character->m_IsHero && StartsWithFallenHeroes(game))) {
        Mismatch(id, "view dead", view->m_IsDead ? 1 : 0, character->m_IsAlive ? 0 : 1);
      }
      const fight::CharacterHUDHandler* hud = view->m_HUD.Get();
      const engine::Label* health = hud != nullptr ? hud->m_HealthValue.Get() : nullptr;
      // An overkill leaves the simulator below 0; the HUD shows 0. A shield
      // counts into the health shown, as long as the character stands.
      const int shield = character->m_CurHP >= 1 ? std::max(0, character->m_CurShield) : 0;
      const std::string held =
          std::to_string(std::max(0, character->m_CurHP) + shield) + "/" + std::to_string(character->m_Health);
      if (health != nullptr && health->VisibleText() != held) {
        ends->mismatches.push_back(id + " HUD health shows " + health->VisibleText() + ", the simulator holds " + held);
      }
      // The ring draws the charges the bar draws.
      const fight::UltimateProgressBarHandler* ring = hud != nullptr ? hud->m_UltimateProgressBar.Get() : nullptr;
      const engine::Image* charge = ring != nullptr ? ring->m_ProgressBar.Get() : nullptr;
      const engine::Image* bar = hud != nullptr ? hud->m_UltimateSlider.Get() : nullptr;
      if (charge != nullptr && bar != nullptr && std::abs(charge->FillAmount() - bar->FillAmount()) > 1e-4f) {
        ends->mismatches.push_back(id + " HUD ultimate ring shows " + std::to_string(charge->FillAmount()) +
                                   ", its bar " + std::to_string(bar->FillAmount()));
      }
    }
  }

  static bool StartsWithFallenHeroes(const fight::GameManager& game) {
    const std::string raid = game.m_Simulator->Config().m_RaidDefId.value_or("");
    return raid == "raid_0008" || raid == "raid_0013";
  }

  engine::Ref<fight::GameManager> checked_;
  engine::Ref<fight::GameManager> versusSeen_;
};

// The status-effects setting switched while a fight is shown, as the
// options screen switches it: off hides the display under every character
// (each shown first as a display with effects would be), on leaves a
// display with no active effect hidden. Once the fight's scene is gone the
// setting is switched again and reaches no display of it.
class StatusDisplaySwitch : public engine::Component {
 public:
  StatusDisplaySwitch() = default;
  StatusDisplaySwitch(const StatusDisplaySwitch&) = default;

  struct Seen {
    std::size_t displays = 0;
    std::vector<std::string> faults;
    bool switchedAfterTheFight = false;
  };
  Seen* seen = nullptr;

  void OnUpdate() override {
    Settings* settings = FindCurrent(&ManagerSlots::settings);
    fight::GameManager* game = fight::GameManager::Instance();
    if (settings == nullptr || step_ == Step::Done) return;
    if (step_ == Step::AfterTheFight) {
      if (game != nullptr) return;
      settings->SetSettings(SettingId::SHOW_STATUS_VFX, false, nullptr, true);
      settings->SetSettings(SettingId::SHOW_STATUS_VFX, true, nullptr, true);
      seen->switchedAfterTheFight = true;
      step_ = Step::Done;
      return;
    }
    const fight::CharacterManager* views = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
    const fight::VisualizationManager* playback = game != nullptr ? game->m_VisualizationManager.Get() : nullptr;
    // The fight shows its first state: every view has started.
    if (views == nullptr || playback == nullptr || playback->m_CurrentSnapshot == nullptr ||
        views->m_LoadingCharacters > 0) {
      return;
    }
    std::vector<std::pair<std::string, fight::CharacterStatusEffectHandler*>> displays;
    for (const auto* side : {&views->m_PlayerViews, &views->m_EnemyViews}) {
      for (const fight::CharacterManager::View& view : *side) {
        const fight::CharacterHandler* handler = view.handler.Get();
        if (handler == nullptr) continue;
        auto* display = handler->GetObject().GetInChildren<fight::CharacterStatusEffectHandler>(true);
        if (display == nullptr) {
          seen->faults.push_back(view.id + " has no status display");
          continue;
        }
        displays.emplace_back(view.id, display);
        for (engine::Object* part : Parts(*display)) part->SetActive(true);
      }
    }
    seen->displays = displays.size();
    settings->SetSettings(SettingId::SHOW_STATUS_VFX, false, nullptr, true);
    Expect(displays, "shows with the setting off");
    settings->SetSettings(SettingId::SHOW_STATUS_VFX, true, nullptr, true);
    Expect(displays, "shows with no active effect");
    step_ = Step::AfterTheFight;
  }

 private:
  enum class Step { InTheFight, AfterTheFight, Done };

  static std::vector<engine::Object*> Parts(const fight::CharacterStatusEffectHandler& display) {
    std::vector<engine::Object*> parts = {display.m_EffectCircle.Get(), display.m_EffectSpark.Get()};
    for (const auto& particles : display.m_EffectParticles) {
      if (engine::ParticleSystem* system = particles.Get()) parts.push_back(&system->GetObject());
    }
    return parts;
  }

  void Expect(const std::vector<std::pair<std::string, fight::CharacterStatusEffectHandler*>>& displays,
              const char* what) {
    for (const auto& [id, display] : displays) {
      for (const engine::Object* part : Parts(*display)) {
        if (part != nullptr && part->ActiveSelf()) seen->faults.push_back(id + " " + part->Name() + " " + what);
      }
    }
  }

  Step step_ = Step::InTheFight;
};

// The combat log as the playback fills it in a real match: a round entry
// as each round's playback starts, then one skill entry per action shown,
// in the order shown, with its caster, card and targets (a cancelled
// action's entry names why), and custom entries of the five kinds only.
void ExpectTheCombatLogOfThePlayback(const ClientRun& run, const std::string& label) {
  const std::regex action(
      R"(fight\.playback: action caster=(\S*) skill=(\S*) result=(\S+) reason=(\S*) targets=(\S*))");
  const std::regex skill(R"(fight\.log: skill caster=(\S*) skill=(\S*) validity=(\S+) targets=(\S*))");
  const std::regex nextRound(R"(fight\.playback: request state=NEXT_ROUND round=(\d+) )");
  const std::regex round(R"(fight\.log: round n=(\d+)$)");
  const std::regex custom(R"(fight\.log: custom kind=(\S+) targets=)");
  const std::set<std::string> kinds = {"BOMB", "STEELSKIN", "REST", "START_OF_ROUND", "END_OF_ROUND"};
  std::vector<std::string> shown;
  std::vector<std::string> logged;
  std::vector<std::string> roundsPlayed;
  std::vector<std::string> roundsLogged;
  for (const std::string& line : run.Lines()) {
    std::smatch m;
    if (std::regex_search(line, m, action)) {
      const std::string validity = m[3] == "cancelled" ? m[4].str() : "VALID";
      shown.push_back(m[1].str() + " " + m[2].str() + " " + validity + " " + m[5].str());
    } else if (std::regex_search(line, m, skill)) {
      logged.push_back(m[1].str() + " " + m[2].str() + " " + m[3].str() + " " + m[4].str());
    } else if (std::regex_search(line, m, nextRound)) {
      roundsPlayed.push_back(m[1]);
    } else if (std::regex_search(line, m, round)) {
      roundsLogged.push_back(m[1]);
    } else if (std::regex_search(line, m, custom)) {
      EXPECT_TRUE(kinds.contains(m[1])) << label << ": " << line;
    }
  }
  EXPECT_FALSE(shown.empty()) << label;
  EXPECT_EQ(logged, shown) << label;
  EXPECT_FALSE(roundsPlayed.empty()) << label;
  EXPECT_EQ(roundsLogged, roundsPlayed) << label;
}

// Both players named, their Elo with its trophy, and a picture for each
// hero of their line-ups: how a match against another player's team shows
// on its versus intro.
constexpr const char* kBothSidesShown =
    R"(\[[^|\]]+\|\d+<sprite name=trophy_icon>\|[1-9]\d*\]\[[^|\]]+\|\d+<sprite name=trophy_icon>\|[1-9]\d*\])";

// Every fight but a raid against the game opens on its versus intro when it
// is shown (`shown`: how each intro reads); without visuals it is passed
// over.
void ExpectTheVersusIntros(const ClientRun& run, const FightEnds& ends, bool visuals, const std::string& label,
                           const char* shown) {
  const std::regex start(R"(fight: start type=(\S+) )");
  std::size_t againstAPlayer = 0;
  for (const std::string& line : run.Lines()) {
    std::smatch m;
    if (std::regex_search(line, m, start) && m[1] != "RAID_PVE") ++againstAPlayer;
  }
  if (!visuals) {
    EXPECT_EQ(ends.versus, std::vector<std::string>{}) << label;
    return;
  }
  EXPECT_EQ(ends.versus.size(), againstAPlayer) << label;
  const std::regex reads(shown);
  for (const std::string& intro : ends.versus) EXPECT_TRUE(std::regex_match(intro, reads)) << label << ": " << intro;
}

class WholeFights : public ClientCommand {
 protected:
  // One run of the client that plays `mode` from the menus as `player`.
  // `choosePower`: the player chooses the first offered power on the screen.
  FightEnds Play(const std::vector<std::string>& arguments, bool visuals, ClientRun& run,
                 const char* journal = "fight.log", bool choosePower = false) {
    FightEnds ends;
    std::vector<std::string> withTheLog = arguments;
    withTheLog.insert(withTheLog.end(), {"--journal", journal});
    onRoot_ = [&ends, visuals, choosePower](shell::PersistentManagers& root) {
      FightEndCheck& check = root.GetObject().Add<FightEndCheck>();
      check.visuals = visuals;
      check.ends = &ends;
      if (choosePower) root.GetObject().Add<PowerRowPlayer>();
    };
    run = Client(withTheLog);
    onRoot_ = nullptr;
    return ends;
  }

  // `kind`: the match type every run must start, when given; `ultimates`:
  // the heroes' ultimates charge in it, so their rings fill; `versus`: how
  // each fight's versus intro reads.
  void ExpectWholeFights(const char* name, const std::vector<std::string>& arguments, const char* kind = nullptr,
                         bool ultimates = false, const char* versus = kBothSidesShown) {
    for (const bool visuals : {true, false}) {
      const std::string label = std::string(name) + (visuals ? " at speed 10" : " without visuals");
      ClientRun run;
      const FightEnds ends = Play(arguments, visuals, run);
      ASSERT_EQ(run.code, 0) << label << "\n" << run.out << run.err;
      ExpectThePlaybackOfEachFight(run, visuals);
      ExpectTheCombatLogOfThePlayback(run, label);
      if (kind != nullptr) {
        EXPECT_NE(run.out.find(std::string("fight: start type=") + kind + " "), std::string::npos) << label;
      }
      EXPECT_GE(ends.fights, 1) << label;
      EXPECT_EQ(ends.mismatches, std::vector<std::string>{}) << label;
      ExpectTheVersusIntros(run, ends, visuals, label, versus);
      if (visuals) {
        EXPECT_TRUE(ends.bannerMoved) << label << ": no banner of the map swayed";
        if (ultimates) {
          EXPECT_TRUE(ends.ringFilled) << label << ": no ultimate ring filled";
        }
      }
    }
  }
};

TEST_F(WholeFights, ASandboxMatchThreeAgainstThree) {
  ExpectWholeFights("sandbox", FromTheMenus("sandbox"), nullptr, true);
}

TEST_F(WholeFights, AnArenaMatchAgainstTheLocalBackendsOpponent) {
  ExpectWholeFights("arena", FromTheMenus("pvp"), nullptr, true);
}

// The log-in's first tutorial: a scripted raid with fallen heroes at its
// start. Its versus intro names the tutorial's opponent, whose side has no
// heroes of a line-up, and the new guest, who has no name yet.
TEST_F(WholeFights, TheFirstTutorial) {
  ExpectWholeFights(
      "first tutorial",
      {"--autoplay", "--input", (kSource / "assets/input/guest_first_start.txt").string(), "--timeout", "240"}, nullptr,
      false, R"(\[\|0<sprite name=trophy_icon>\|3\]\[First Steps\|0<sprite name=trophy_icon>\|0\])");
}

// The endless raid's queue finds the sample endless raid: a floor of stages
// and its boss. Its versus intro shows the player and, for the game's side, an empty
// panel.
TEST_F(WholeFights, AnEndlessFloor) {
  ExpectWholeFights("endless floor", FromTheMenus("endless"), "ENDLESS_PVE", false,
                    R"(\[[^|\]]+\|\d+<sprite name=trophy_icon>\|[1-9]\d*\]\[\|0<sprite name=trophy_icon>\|0\])");
}

// The weekly raid's queue finds the sample raid: its gold opens the perk
// shop, then its stages follow one another up to its boss's.
TEST_F(WholeFights, AWeeklyRaidWithItsPerkShopStagesAndBoss) {
  for (const bool visuals : {true, false}) {
    const std::string label = visuals ? "at speed 10" : "without visuals";
    ClientRun run;
    const FightEnds ends = Play(FromTheMenus("raid"), visuals, run, "fight.log,fight.results");
    ASSERT_EQ(run.code, 0) << label << "\n" << run.out << run.err;
    // The fight's lines, up to the way back to the menus: the home screen's
    // reward flights there are no part of the fight (the headless client's
    // persistent interface has no flying-items layout, and says so).
    ClientRun fight = run;
    const std::size_t started = run.out.find("fight: start type=RAID_PVE ");
    ASSERT_NE(started, std::string::npos) << label << "\n" << run.out;
    const std::size_t back = run.out.find("scene: load MENUS", started);
    ASSERT_NE(back, std::string::npos) << label << "\n" << run.out;
    fight.out = run.out.substr(0, back);
    ExpectThePlaybackOfEachFight(fight, visuals);
    ExpectTheCombatLogOfThePlayback(fight, label);
    EXPECT_EQ(ends.fights, 1) << label;
    EXPECT_EQ(ends.mismatches, std::vector<std::string>{}) << label;
    const auto count = [&fight](const std::string& wanted) {
      std::size_t found = 0;
      for (const std::string& line : fight.Lines()) {
        if (line.find(wanted) != std::string::npos) ++found;
      }
      return found;
    };
    EXPECT_EQ(count("fight.playback: input phase=RAID_SHOP"), 1u) << label;
    EXPECT_GE(count("fight.playback: request state=NEXT_STAGE "), 4u) << label;
    if (visuals) {
      EXPECT_GE(count("fight.playback: banner kind=stage "), 3u) << label;
      EXPECT_EQ(count("fight.playback: banner kind=boss "), 1u) << label;
    }
  }
}

// The display under each character follows the status-effects setting in
// the running client's fight, and leaves the settings with its scene.
TEST_F(WholeFights, TheStatusEffectsSettingHidesTheDisplayUnderEveryCharacter) {
  StatusDisplaySwitch::Seen seen;
  onRoot_ = [&seen](shell::PersistentManagers& root) { root.GetObject().Add<StatusDisplaySwitch>().seen = &seen; };
  const ClientRun run = Client(FromTheMenus("sandbox"));
  onRoot_ = nullptr;
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(seen.displays, 6u) << "three heroes a side";
  EXPECT_EQ(seen.faults, std::vector<std::string>{});
  EXPECT_TRUE(seen.switchedAfterTheFight);
}

// Training on a raid against the environment: its stages one after another,
// each stage's enemies taking over the HUDs of the last stage's.
TEST_F(WholeFights, TrainingOnARaidOfFourStages) {
  ExpectWholeFights("four stages", FromTheMenus("training:raid_0001"));
}

// The third tutorial's training offers one power in its second round: the
// power phase opens once, the offer names it and sets up the row of heroes
// under the cards; the player selects the card and gives its power to the
// second hero by that hero's portrait in the row; the simulator grants it
// to that hero and the playback shows it equipped.
TEST_F(WholeFights, TheThirdTutorialsTrainingWithItsPowerOffer) {
  for (const bool visuals : {true, false}) {
    const std::string label = visuals ? "at speed 10" : "without visuals";
    ClientRun run;
    const FightEnds ends =
        Play(FromTheMenus("training:raid_0014"), visuals, run, "fight.log,fight.powers,fight.skill", true);
    ASSERT_EQ(run.code, 0) << label << "\n" << run.out << run.err;
    ExpectThePlaybackOfEachFight(run, visuals);
    ExpectTheCombatLogOfThePlayback(run, label);
    EXPECT_EQ(ends.fights, 1) << label;
    EXPECT_EQ(ends.mismatches, std::vector<std::string>{}) << label;
    EXPECT_EQ(ends.powersGranted, std::vector<std::string>{"power_0002"}) << label;
    std::size_t phases = 0;
    std::size_t offers = 0;
    std::size_t equipped = 0;
    for (const std::string& line : run.Lines()) {
      if (line.find("fight.playback: input phase=POWER") != std::string::npos) ++phases;
      if (line.find("fight.powers: offer powers=power_0002 ") != std::string::npos) ++offers;
      if (line.find("fight.skill: show kind=ITEM_EQUIPPED target=") != std::string::npos) ++equipped;
    }
    EXPECT_EQ(phases, 1u) << label;
    EXPECT_EQ(offers, 1u) << label;
    // The row's portraits as the offer opened, then the second one taking
    // the selected card's power; the controller hands that choice over.
    const std::regex portraits(R"(fight\.powers: target portraits heroes=(\w+):open,(\w+):open)");
    std::smatch heroes;
    ASSERT_TRUE(std::regex_search(run.out, heroes, portraits)) << label << "\n" << run.out;
    const std::string second = heroes[2];
    const std::size_t taken =
        run.out.find("fight.powers: target portrait slot=1 hero=" + second + " takes power=power_0002");
    ASSERT_NE(taken, std::string::npos) << label << "\n" << run.out;
    EXPECT_LT(run.out.find("fight.powers: card 0 select"), taken) << label;
    EXPECT_NE(run.out.find("fight: power chosen=power_0002 target=" + second + " by=choice", taken), std::string::npos)
        << label;
    if (visuals) {
      EXPECT_EQ(equipped, 1u) << label;
    }
  }
}

// A simulator step that throws as it enters the second round: the client
// leaves the fight with one error line and the error popup, back in the
// menus, and the run fails there instead of waiting for an end that never
// comes.
TEST_F(WholeFights, AFightWhoseSimulatorFailsIsLeftWithOneErrorLine) {
  onRoot_ = [](shell::PersistentManagers& root) {
    root.GetEngine().Facility<fight::FightOptions>().onSnapshot = [](const Raid::Simulator& /*simulator*/,
                                                                     const Raid::SimulatorStateSnapshot& snapshot) {
      if (snapshot.m_State == Raid::SimulatorState::NEXT_ROUND && snapshot.m_CurrentRound == 2) {
        throw std::out_of_range("round 2 cannot be computed");
      }
    };
  };
  const ClientRun run = Client(FromTheMenus("training:raid_0005"));
  onRoot_ = nullptr;
  EXPECT_EQ(run.code, 1) << run.out;
  std::size_t at = 0;
  for (const char* wanted :
       {"fight: start type=TRAINING raid=raid_0005 server=local", "fight.playback: request state=START_RAID",
        "game error: [GameManager] The simulation of raid raid_0005 failed: round 2 cannot be computed",
        "ui.popups: show CONFIRMATION title=ERROR", "scene: load MENUS", "menus: loaded ",
        "client error: the fight was left before its end", "client: quit code=1"}) {
    at = run.out.find(wanted, at);
    ASSERT_NE(at, std::string::npos) << "missing in order: " << wanted << "\n" << run.out;
  }
  std::size_t errors = 0;
  for (const std::string& line : run.Lines()) {
    if (line.find(" error") != std::string::npos) ++errors;
  }
  EXPECT_EQ(errors, 2u) << "the fight's and the run's, nothing else:\n" << run.out;
  EXPECT_EQ(run.out.find("request state=NEXT_ROUND round=2"), std::string::npos) << "the failed step is not shown";
  EXPECT_EQ(run.out.find("fight.playback: raid ended"), std::string::npos);
}

}  // namespace
}  // namespace tools
