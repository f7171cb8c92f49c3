// The fight HUD's pieces in the running client, as main() starts it, on a
// desktop with the small combat log kept on screen, the local side on
// autoplay: an online arena match from the menus, and the third tutorial's
// training, whose one power offer the player takes (resting the pointer on
// a HUD's item then draws the item's card). A watcher on the persistent
// root reads each frame's draw list and the fight's widgets; each test
// reads its piece in those runs: a death's hit on the kill counter it
// raises, the combat log's sparks, the item's card, the priority coin's
// glow and the ultimate rings' texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/defs/power_def.h"
#include "core/settings/settings.h"
#include "core/slots/manager_slots.h"
#include "engine/core/component.h"
#include "engine/core/device_profile.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/input/input_devices.h"
#include "engine/input/ui_input.h"
#include "engine/render/particle.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/combat_log_entries.h"
#include "fight/hud/death_hit_layout.h"
#include "fight/hud/priority_token_handler.h"
#include "fight/hud/priority_token_layout.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/hud/ultimate_progress_bar_handler.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/widgets/combat_log_manager.h"
#include "shell/root/persistent_managers.h"
#include "tools/client/autoplay_tap.h"
#include "tools/client/client_run_fixture.h"
#include "tools/client/power_row_player.h"
#include "ui/testing/screen_snapshot.h"
#include "ui/tooltips/tolk_tooltip_manager.h"
#include "ui/tooltips/tooltip_handler.h"

namespace tools {
namespace {

using client_testing::ClientCommand;
using client_testing::ClientRun;

// What the run showed, piece by piece.
struct Seen {
  // Each drawn death hit's centre, and the counters' centres it may land on.
  std::vector<engine::Vec2> hits;
  std::map<std::string, engine::Vec2> counters;
  // The skill entries of the log, by their object, and those whose spark
  // was seen playing.
  std::set<const engine::Object*> entries;
  std::set<const engine::Object*> sparked;
  // The item the pointer rested on, the power the card tooltips were then
  // asked to show for that slot, and the texts the frame drew of the power
  // card (none until it was drawn).
  std::string hoveredItem;
  std::string cardAskedFor;
  std::vector<std::string> cardTexts;
  // Where that frame drew the card (the bounds of its drawn items), the
  // slot's centre and the screen.
  engine::Rect cardBounds;
  engine::Vec2 slotCentre;
  engine::Vec2 screen;
  // The coin's glows drawn, by side ("1" or "2"), and the frames that drew
  // a glow not of the side the coin shows, or both at once.
  std::set<std::string> glowSides;
  std::vector<std::string> glowFaults;
  // The ultimate rings' texts drawn, and those that did not say the share
  // their ring draws.
  std::set<std::string> progressTexts;
  std::vector<std::string> progressFaults;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

engine::Vec2 Centre(const engine::Rect& r) { return {r.x + r.width / 2.0f, r.y + r.height / 2.0f}; }

// The smallest rectangle holding all of `parts`.
engine::Rect Bounds(const std::vector<engine::Rect>& parts) {
  if (parts.empty()) return {};
  engine::Vec2 min = parts.front().Min();
  engine::Vec2 max = parts.front().Max();
  for (const engine::Rect& r : parts) {
    min = {std::min(min.x, r.x), std::min(min.y, r.y)};
    max = {std::max(max.x, r.Max().x), std::max(max.y, r.Max().y)};
  }
  return engine::Rect::MinMax(min, max);
}

class FightHudWatch : public engine::Component {
 public:
  FightHudWatch() = default;
  FightHudWatch(const FightHudWatch&) = default;

  Seen* seen = nullptr;

  void OnUpdate() override {
    // The player keeps the small combat log on screen, as a desktop's
    // settings offer.
    if (!smallLog_) {
      if (Settings* settings = FindCurrent(&ManagerSlots::settings)) {
        settings->SetSettings(SettingId::SMALL_COMBAT_LOG, true, nullptr, false);
        smallLog_ = true;
      }
    }
    const fight::GameManager* game = fight::GameManager::Instance();
    const fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
    if (screen == nullptr) return;
    const engine::DrawList& drawn = GetEngine().Facility<engine::UiScreen>().LastDrawList();
    WatchTheDeaths(drawn);
    WatchTheLog(*screen);
    WatchTheItemCard(*game, drawn);
    WatchTheCoin(*screen, drawn);
    WatchTheRings(drawn);
  }

 private:
  void WatchTheDeaths(const engine::DrawList& drawn) {
    for (const engine::DrawItem& item : drawn.items) {
      if (!(item.color.a > 0.0f)) continue;
      if (Contains(item.path,
                   std::string("/") + fight::DeathHitControls::kHit + "(Clone)/" + fight::DeathHitControls::kBurst)) {
        if (seen->hits.empty()) Picture("DeathHit");
        seen->hits.push_back(Centre(item.screen));
      }
      for (const char* counter : {"/PlayerKills/Background", "/EnemyKills/Background"}) {
        if (item.path.size() >= std::string(counter).size() &&
            item.path.compare(item.path.size() - std::string(counter).size(), std::string::npos, counter) == 0) {
          seen->counters[counter] = Centre(item.screen);
        }
      }
    }
  }

  void WatchTheLog(const fight::RaidUIManager& screen) {
    const fight::CombatLogManager* log = screen.m_CombatLogManager.Get();
    if (log == nullptr) return;
    for (const auto& round : log->m_RoundEntries) {
      for (const engine::Ref<engine::Object>& ref : round) {
        const engine::Object* entry = ref.Get();
        const fight::SkillLogEntryHandler* skill =
            entry != nullptr ? entry->Get<fight::SkillLogEntryHandler>() : nullptr;
        if (skill == nullptr) continue;
        const engine::ParticleSystem* spark = skill->m_VFX.Get();
        seen->entries.insert(entry);
        if (spark != nullptr && spark->IsPlaying()) seen->sparked.insert(entry);
      }
    }
  }

  // Once a local hero's HUD holds an item, the pointer rests on it while
  // the playback plays (brought back each frame: the HUD follows its hero),
  // leaving the pointer to the tutorial's player in the input phases, until
  // the frame draws the item's card.
  void WatchTheItemCard(const fight::GameManager& game, const engine::DrawList& drawn) {
    const fight::CharacterManager* views = game.m_CharacterManager.Get();
    if (hoveredSlot_.Get() == nullptr && views != nullptr) {
      for (const fight::CharacterManager::View& view : views->m_PlayerViews) {
        const fight::CharacterHandler* handler = view.handler.Get();
        fight::CharacterHUDHandler* hud = handler != nullptr ? handler->m_HUD.Get() : nullptr;
        fight::TabItemHandler* slot = hud != nullptr ? hud->m_ItemSlot.Get() : nullptr;
        if (slot == nullptr || slot->IsEmpty() || slot->m_PowerDef == nullptr) continue;
        seen->hoveredItem = slot->m_PowerDef->m_Id;
        hoveredSlot_ = slot;
        break;
      }
    }
    const fight::TabItemHandler* slot = hoveredSlot_.Get();
    const engine::RectNode* rect = slot != nullptr ? slot->GetObject().Get<engine::RectNode>() : nullptr;
    if (rect == nullptr || !seen->cardTexts.empty()) return;
    const ui::TolkTooltipManager* tooltips = ui::TolkTooltipManagerSlot(GetEngine()).Get();
    const ui::TooltipHandler* source = tooltips != nullptr ? tooltips->m_CurrentContentProvider.Get() : nullptr;
    const PowerDef* asked = tooltips != nullptr ? tooltips->GetPowerDef() : nullptr;
    if (asked != nullptr && tooltips->m_MouseHovering && source == slot->m_ItemTooltip.Get()) {
      seen->cardAskedFor = asked->m_Id;
      // The texts this frame drew of the power card at full opacity (faded
      // in), while it shows this slot's power.
      const engine::Object* card = tooltips->m_PowerCard.Get();
      std::vector<engine::Rect> parts;
      for (const engine::DrawItem& item : drawn.items) {
        const engine::Object* object = item.object.Get();
        if (card == nullptr || object == nullptr || item.color.a < 1.0f || !object->IsDescendantOf(*card)) continue;
        parts.push_back(item.screen);
        if (!item.text.empty()) seen->cardTexts.push_back(item.text);
      }
      if (!seen->cardTexts.empty()) {
        seen->cardBounds = Bounds(parts);
        seen->slotCentre = rect->ScreenRect().Center();
        seen->screen = {static_cast<float>(GetEngine().GetScreen().width),
                        static_cast<float>(GetEngine().GetScreen().height)};
        Picture("ItemCard");
      }
    }
    const fight::VisualizationManager* playback = game.m_VisualizationManager.Get();
    const bool playing = playback != nullptr && playback->m_VisualizationRunning && !game.m_DraggingSkill;
    if (!playing || !slot->GetObject().ActiveInTree()) return;
    GetEngine().Facility<engine::UiInput>().GetDevices().MouseMoveTo(rect->ScreenRect().Center());
  }

  void WatchTheCoin(const fight::RaidUIManager& screen, const engine::DrawList& drawn) {
    const fight::PriorityTokenHandler* token = screen.PriorityToken();
    if (token == nullptr) return;
    std::string sides;
    for (const engine::DrawItem& item : drawn.items) {
      if (!(item.color.a > 0.0f)) continue;
      if (Contains(item.path, std::string("/") + fight::PriorityTokenControls::kGlow1)) sides += "1";
      if (Contains(item.path, std::string("/") + fight::PriorityTokenControls::kGlow2)) sides += "2";
    }
    if (sides.empty()) return;
    if (seen->glowSides.insert(sides).second) Picture("CoinGlow" + sides);
    const std::string shown = token->m_PlayerFirst ? "1" : "2";
    if (sides != shown) seen->glowFaults.push_back("drew " + sides + " while the coin shows " + shown);
  }

  // Each ring's text says the share its charge layer draws in the same
  // frame.
  void WatchTheRings(const engine::DrawList& drawn) {
    std::map<const engine::Object*, float> fills;
    std::map<const engine::Object*, std::string> texts;
    for (const engine::DrawItem& item : drawn.items) {
      const engine::Object* object = item.object.Get();
      const engine::Object* parent = object != nullptr ? object->Parent() : nullptr;
      const auto* ring = parent != nullptr ? parent->Get<fight::UltimateProgressBarHandler>() : nullptr;
      if (ring == nullptr) continue;
      const engine::Label* label = ring->m_TextUltimateProgress.Get();
      if (label != nullptr && object == &label->GetObject()) texts[parent] = item.text;
      // "radial360 0.25": the method and the amount drawn.
      const engine::Image* charge = ring->m_ProgressBar.Get();
      if (charge != nullptr && object == &charge->GetObject() && !item.fill.empty()) {
        fills[parent] = std::stof(item.fill.substr(item.fill.find(' ') + 1));
      }
    }
    for (const auto& [ring, text] : texts) {
      if (seen->progressTexts.insert(text).second && text == "100%") Picture("RingReady");
      // An empty layer is not drawn.
      const float fill = fills.count(ring) != 0 ? fills[ring] : 0.0f;
      const std::string said = fight::UltimateProgressBarHandler::ProgressText(fill * 1000.0f, 1000.0f);
      if (text.empty() || std::abs(std::stoi(text) - std::stoi(said)) > 1) {
        seen->progressFaults.push_back(ring->Name() + " says '" + text + "' over a fill of " + std::to_string(fill));
      }
    }
  }

  // A picture of the frame when SKARNHOLD_UI_SNAPSHOTS names a folder.
  void Picture(const std::string& moment) { ui_testing::WriteScreenSnapshot(GetEngine(), "FightHudRun." + moment); }

  bool smallLog_ = false;
  engine::Ref<fight::TabItemHandler> hoveredSlot_;
};

struct Watched {
  ClientRun run;
  Seen seen;
};

class FightHudRun : public ClientCommand {
 protected:
  static void SetUpTestSuite() {
    arena_ = new Watched(Watch("pvp", false));
    training_ = new Watched(Watch("training:raid_0014", true));
  }
  static void TearDownTestSuite() {
    delete arena_;
    delete training_;
    arena_ = training_ = nullptr;
  }
  void TestBody() override {}

  // A run of `mode` from the menus on a desktop, watched; `choosePower`:
  // the player takes the first offered power.
  static Watched Watch(const char* mode, bool choosePower) {
    Watched watched;
    FightHudRun runner;
    Seen* seen = &watched.seen;
    runner.onRoot_ = [seen, choosePower](shell::PersistentManagers& root) {
      // A desktop: a mouse, no touch screen.
      engine::DeviceProfile desktop = root.GetEngine().GetDevice();
      desktop.platform = "WindowsPlayer";
      desktop.touch = false;
      root.GetEngine().SetDevice(desktop);
      root.GetObject().Add<FightHudWatch>().seen = seen;
      // The fight plays at autoplay's pace, its playback over before a
      // player's rest of real time: the rest is shortened alike.
      if (auto* tooltips = dynamic_cast<ui::TolkTooltipManager*>(root.m_TooltipManager.Get()))
        tooltips->m_Delay /= AutoplayTap::kFightPace;
      if (choosePower) root.GetObject().Add<client_testing::PowerRowPlayer>();
    };
    std::vector<std::string> arguments = FromTheMenus(mode);
    for (const char* more : {"--journal", "fight.skill,ui.tooltips"}) arguments.emplace_back(more);
    watched.run = runner.Client(arguments);
    return watched;
  }

  static std::vector<std::string> LinesWith(const Watched& watched, const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : watched.run.Lines())
      if (Contains(line, "] " + text)) found.push_back(line);
    return found;
  }

  static Watched* arena_;
  static Watched* training_;
};

Watched* FightHudRun::arena_ = nullptr;
Watched* FightHudRun::training_ = nullptr;

TEST_F(FightHudRun, BothFightsArePlayedToTheirEndWithoutAnError) {
  for (const Watched* watched : {arena_, training_}) {
    EXPECT_EQ(watched->run.code, 0) << watched->run.out << watched->run.err;
    client_testing::ExpectThePlaybackOfEachFight(watched->run);
  }
}

TEST_F(FightHudRun, ADeathsHitPlaysOnTheKillCounterTheDeathRaises) {
  const std::vector<std::string> hits = LinesWith(*arena_, "fight.skill: death hit ");
  ASSERT_FALSE(hits.empty()) << arena_->run.out;
  EXPECT_EQ(hits.size(), LinesWith(*arena_, "fight.skill: death end ").size()) << "one hit a counted death";
  const Seen& seen = arena_->seen;
  ASSERT_FALSE(seen.hits.empty()) << "no hit was drawn";
  ASSERT_EQ(seen.counters.size(), 2u) << "both kill counters drawn";
  for (const engine::Vec2 hit : seen.hits) {
    bool onACounter = false;
    for (const auto& [counter, centre] : seen.counters) {
      onACounter = onACounter || (std::abs(hit.x - centre.x) < 1.0f && std::abs(hit.y - centre.y) < 1.0f);
    }
    EXPECT_TRUE(onACounter) << "a hit drawn at " << hit.x << "," << hit.y << " off both counters";
  }
}

TEST_F(FightHudRun, EverySkillEntryOfTheLogSparksAsItComesIn) {
  for (const Watched* watched : {arena_, training_}) {
    const Seen& seen = watched->seen;
    ASSERT_GT(seen.entries.size(), 5u) << watched->run.out;
    EXPECT_EQ(seen.sparked.size(), seen.entries.size())
        << seen.entries.size() - seen.sparked.size() << " entries came in without their spark";
  }
}

// The power the player took goes into its hero's HUD slot, and the
// pointer resting on it draws that power's card below it, on screen: its
// name and its description among the frame's texts, and the show in the
// journal.
TEST_F(FightHudRun, RestingThePointerOnAHudsItemDrawsTheItemsCard) {
  const Seen& seen = training_->seen;
  ASSERT_EQ(seen.hoveredItem, "power_0002") << "the power the player took, on its hero's HUD\n" << training_->run.out;
  EXPECT_EQ(seen.cardAskedFor, "power_0002");
  const std::string name = client_testing::English("POWERS/TID_POWER_0002_NAME");
  const std::string description = client_testing::English("POWERS/TID_POWER_0002_DESC");
  EXPECT_NE(std::find(seen.cardTexts.begin(), seen.cardTexts.end(), name), seen.cardTexts.end())
      << "the card's name drawn among " << testing::PrintToString(seen.cardTexts);
  EXPECT_TRUE(std::any_of(seen.cardTexts.begin(), seen.cardTexts.end(),
                          [&](const std::string& text) { return Contains(text, description); }))
      << "the card's description drawn among " << testing::PrintToString(seen.cardTexts);
  EXPECT_FALSE(LinesWith(*training_, "ui.tooltips: show power card power_0002").empty()) << training_->run.out;
  // Below the slot's centre (the screen's y grows upwards) and inside the screen.
  const engine::Rect& card = seen.cardBounds;
  EXPECT_LE(card.y + card.height, seen.slotCentre.y + 1.0f) << "the card's top over the slot";
  EXPECT_GE(card.x, 0.0f);
  EXPECT_GE(card.y, 0.0f);
  EXPECT_LE(card.x + card.width, seen.screen.x);
  EXPECT_LE(card.y + card.height, seen.screen.y);
}

TEST_F(FightHudRun, TheCoinGlowsForTheSideActingFirstAndOnlyForIt) {
  EXPECT_EQ(arena_->seen.glowSides, (std::set<std::string>{"1", "2"})) << "priority passes both ways in the match";
  EXPECT_EQ(arena_->seen.glowFaults, std::vector<std::string>{});
}

TEST_F(FightHudRun, EachUltimateRingWritesTheShareItDraws) {
  const Seen& seen = arena_->seen;
  EXPECT_EQ(seen.progressFaults, std::vector<std::string>{});
  EXPECT_EQ(seen.progressTexts.count("0%"), 1u) << "an empty ring";
  EXPECT_GT(seen.progressTexts.size(), 2u) << "rings filling on the way";
}

}  // namespace
}  // namespace tools
