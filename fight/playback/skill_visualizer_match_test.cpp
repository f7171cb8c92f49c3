// Seeded matches of the sample content played by the real simulator: every
// skill and passive shown through the visualiser leaves the views where the
// simulator's characters are, with visuals at speed 10 and without visuals.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/convert/client_game_database.h"
#include "content/defs/raid_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/powers_vfx_configuration.h"
#include "core/testing/recording_slots.h"
#include "core/utils/combat_view.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/engine_random.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/ui/rect_node.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/hud_templates.h"
#include "fight/local_server/local_match_server.h"
#include "fight/playback/skill_effect_templates.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/ultimate_visualization_handler.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/vfx_visualizer_controller.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/sample_content.h"
#include "shell/audio/audio_manager.h"
#include "shell/root/persistent_managers.h"
#include "sim/combat/character.h"
#include "sim/records/match_data.h"
#include "sim/testing/match_driver.h"
#include "ui/testing/golden_file.h"
#include "ui/testing/screen_driver.h"

namespace fight {

namespace {

struct MatchCase {
  const char* name;
  const char* raidId;
  bool againstPlayer;
  Raid::SimulationType type;
  int32_t seed;
};

class SkillVisualizerMatchTest : public fight_testing::SampleContent {
 protected:
  void StartScene() {
    slots_.orientation.mobile = false;
    slots_.FillAll(h.GetEngine());
    fight::RegisterSkillEffectTemplates(h->Facility<engine::Assets>());
    // The characters' own effect tables and records, read as the client
    // reads them, so that the clips' effect events play.
    fight::RegisterVfxVisualizationReaders(h.GetEngine());
    scene_ = fight_testing::BuildGameplayScene(h.GetEngine());
    characters_ = &scene_.game->GetObject().Add<CharacterManager>(
        fight::FindCharacterManagerServices(scene_.game->GetObject().GetEngine()));
    scene_.game->m_CharacterManager = characters_;
    playback_ = &scene_.game->GetObject().Add<VisualizationManager>(
        fight::FindVisualizationServices(scene_.game->GetObject().GetEngine()));
    scene_.game->m_VisualizationManager = playback_;
    skills_ = &scene_.game->GetObject().Add<SkillVisualizerManager>(
        fight::FindSkillVisualizerServices(scene_.game->GetObject().GetEngine()));
    scene_.game->m_SkillVisualizerManager = skills_;
    // The effects and sounds the fight loads with its skills and statuses.
    for (const SkillDef* def : GameUtils::GameData().GetAllSkills()) def->LoadEffectAssets();
    for (const StatusEffectDef* def : GameUtils::GameData().GetAllStatusEffects()) {
      def->LoadVfx();
      def->LoadSfx();
    }
    h.Step(10);
    EXPECT_EQ(Errors(), 0u) << "the sample effects load";
  }

  std::vector<Raid::SimulatorStateSnapshot> Play(const MatchCase& c) {
    engine::EngineRandom random(static_cast<std::uint32_t>(c.seed));
    const RaidDef& raid = GameUtils::GameData().GetRaidById(c.raidId);
    Raid::MatchData match =
        LocalMatchServer::CreateMatchData(LocalMatchServer::TutorialLineUp(c.raidId, true), raid, Raid::PlayerInfo(),
                                          Raid::PlayerInfo(), c.againstPlayer, random, nullptr);
    EXPECT_TRUE(match.m_SimConfig.has_value()) << c.name;
    if (match.m_SimConfig.has_value()) match.m_SimConfig->m_SimulationType = c.type;
    Raid::Testing::MatchDriver driver(GameDatabaseOf(h.GetEngine()), match, true, c.seed);
    driver.PlayBothSides(12);
    return driver.Snapshots();
  }

  CharacterHandler& ViewOf(const Raid::Character& character) {
    if (CharacterHandler* found = Find(character.m_Id)) return *found;
    engine::Object& root = h->GetScenes().Active()->CreateRoot("Character " + character.m_Id);
    root.SetActive(false);
    fight::BuildCharacterView(root, fight::FindCharacterViewServices(root.GetEngine()));
    CharacterHandler* made = root.Get<CharacterHandler>();
    CharacterHandler& view =
        made != nullptr ? *made
                        : root.Add<CharacterHandler>(fight::FindCharacterViewServices(root.GetEngine()).m_Handler);
    view.m_Id = character.m_Id;
    view.m_IsPlayer = character.m_IsPlayer;
    view.m_IsHero = character.m_IsHero;
    // The character's own effect table, which its set-up loads.
    const std::optional<std::string>& defId = character.m_IsHero ? character.m_VariantDefId : character.m_DefId;
    if (AnimationController* model = view.m_AnimationController.Get(); model != nullptr && defId.has_value()) {
      fight::LoadCharacterVFX(*model, *defId);
    }
    // Two facing rows, as the battle map stands them, so that effects
    // travel between the sides.
    std::vector<CharacterManager::View>& side =
        character.m_IsPlayer ? characters_->m_PlayerViews : characters_->m_EnemyViews;
    const float place = static_cast<float>(side.size() % 3);
    root.GetTransform().SetPosition({2.5f * place - 2.5f, 0.0f, character.m_IsPlayer ? 0.0f : 8.0f});
    root.SetActive(true);
    side.emplace_back(character.m_Id, character.m_IsPlayer, engine::Ref<engine::Object>(&root),
                      engine::Ref<CharacterHandler>(&view));
    return view;
  }

  // Gives the view a HUD of the fight's template under the fight's canvas,
  // set up for the character's definition.
  void AttachHud(const Raid::CharacterPtr& character) {
    CharacterHandler& view = ViewOf(*character);
    const std::optional<std::string>& defId = character->m_IsHero ? character->m_VariantDefId : character->m_DefId;
    if (view.m_HUD.Get() != nullptr || !defId.has_value()) return;
    const engine::Object* original = h->GetTemplates().Get(fight::HudTemplates::kCharacterHud);
    ASSERT_NE(original, nullptr);
    engine::Object& made = h->Instantiate(*original, &scene_.summaryTab->GetObject());
    made.SetName("HUD " + character->m_Id);
    // Two rows on the screen, as the views stand: the player's side below.
    int& placed = character->m_IsPlayer ? playerHuds_ : enemyHuds_;
    if (engine::RectNode* node = made.Get<engine::RectNode>()) {
      node->SetAnchoredPosition(
          {-500.0f + 500.0f * static_cast<float>(placed % 3), character->m_IsPlayer ? -250.0f : 250.0f});
    }
    ++placed;
    CharacterHUDHandler* hud = made.Get<CharacterHUDHandler>();
    ASSERT_NE(hud, nullptr);
    if (character->m_IsHero) {
      hud->Setup(GameUtils::GameData().GetHeroVariantById(*defId), nullptr, character, !character->m_IsPlayer);
    } else {
      hud->Setup(GameUtils::GameData().GetEnemyById(*defId), nullptr, character);
    }
    view.m_HUD = hud;
  }

  // The visible statuses as "id expiration amount" lines, summed per id and
  // expiration (the HUD keeps one record for those).
  static std::map<std::string, double> StatusLines(const std::vector<Raid::StatusEffectView>& entries) {
    std::map<std::string, double> lines;
    for (const Raid::StatusEffectView& entry : entries) {
      const std::string id = entry.m_Id.value_or(std::string());
      const StatusEffectDef* def = nullptr;
      for (const StatusEffectDef* candidate : GameUtils::GameData().GetAllStatusEffects()) {
        if (candidate->m_Id == id) def = candidate;
      }
      if (def == nullptr || def->m_IsInvisible) continue;
      lines[id + " " + std::to_string(static_cast<int>(entry.m_Expiration))] +=
          static_cast<double>(entry.m_Amount.ToFloat());
    }
    return lines;
  }
  static std::map<std::string, double> HudStatusLines(const CharacterHUDHandler& hud) {
    std::vector<Raid::StatusEffectView> entries;
    for (const auto& record : hud.m_StatusRecords) entries.push_back(record.m_Status);
    return StatusLines(entries);
  }

  CharacterHandler* Find(const std::string& id) const {
    for (const auto* list : {&characters_->m_PlayerViews, &characters_->m_EnemyViews}) {
      for (const CharacterManager::View& view : *list) {
        if (view.id == id) return view.handler.Get();
      }
    }
    return nullptr;
  }

  void Forget(const std::string& id) {
    for (auto* list : {&characters_->m_PlayerViews, &characters_->m_EnemyViews}) {
      std::erase_if(*list, [&id](const CharacterManager::View& view) { return view.id == id; });
    }
  }

  // The views as the simulator left its characters before the skill.
  void Sync(const Raid::SimulatorStateSnapshot& before) {
    for (const Raid::CharacterPtr& character : before.m_StageCharacters) {
      if (character == nullptr) continue;
      if (CharacterHandler* old = Find(character->m_Id); old != nullptr && old->m_IsDead && character->m_IsAlive) {
        // A character back on the board (a new stage's, or brought back)
        // gets a fresh view, as the character manager gives it.
        Forget(character->m_Id);
        h->DestroyNow(old->GetObject());
        ViewOf(*character);
        h.Step(30);
      }
      CharacterHandler& view = ViewOf(*character);
      view.m_CurrentHp = character->m_CurHP;
      view.m_MaxHealth = character->m_Health;
      view.m_CurrentShield = character->m_CurShield;
      view.m_UltimateCharges = character->m_UltimateCharges;
      view.m_IsDead = !character->m_IsAlive;
      if (CharacterHUDHandler* hud = view.m_HUD.Get()) {
        HudCharacterValues values = view.HudValues();
        hud->UpdateHUD(values, false, false);
        hud->RefreshStatusEffectVisuals(*character);
      }
    }
  }

  void Prepare(const Raid::SimulatorStateSnapshot& snapshot) {
    const SkillDef* def = nullptr;
    if (snapshot.m_SkillToPlay != nullptr && snapshot.m_SkillToPlay->m_SkillDefId.has_value()) {
      def = &GameUtils::GameData().GetSkillById(*snapshot.m_SkillToPlay->m_SkillDefId);
    }
    if (def != nullptr && def->m_DisableAnimationButKeepVFX && !def->m_DisableAnimationAndVFX &&
        def->m_SkillVFXNoAnimation.has_value()) {
      skills_->SetupSkillVisuals(*def->m_SkillVFXNoAnimation, false);
    } else {
      skills_->SetupSkillVisuals(
          def != nullptr && def->m_DisableAnimationAndVFX,
          def != nullptr && def->m_SkillAnimation.has_value() ? &*def->m_SkillAnimation : nullptr, false);
    }
  }

  std::size_t Errors() {
    std::size_t errors = 0;
    for (const auto& e : h.GetJournal().Find("game")) {
      if (e.level != engine::Level::Error || e.text.rfind("Stack trace", 0) == 0) continue;
      ADD_FAILURE() << e.text;
      ++errors;
    }
    return errors;
  }

  core_testing::RecordingSlots slots_;
  int playerHuds_ = 0;
  int enemyHuds_ = 0;
  fight_testing::GameplayScene scene_;
  CharacterManager* characters_ = nullptr;
  VisualizationManager* playback_ = nullptr;
  SkillVisualizerManager* skills_ = nullptr;
};

TEST_F(SkillVisualizerMatchTest, EverySkillAndPassiveEndsInTheSimulatorsState) {
  const MatchCase cases[] = {
      {"three against three", "raid_0004", true, Raid::SimulationType::SANDBOX, 5},
      {"stages with a boss", "raid_0016", false, Raid::SimulationType::RAID_PVE, 9},
      {"powers and items", "raid_0003", false, Raid::SimulationType::RAID_PVE, 13},
  };
  fight::RegisterHudTemplates(h.GetEngine());
  StartScene();
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Raid::SimulatorStateSnapshot> snapshots = Play(c);
    // Every character's view first, settled in its idle pose, as the
    // character manager has them before a stage's first skill.
    for (const Raid::SimulatorStateSnapshot& snapshot : snapshots) {
      for (const Raid::CharacterPtr& character : snapshot.m_StageCharacters) {
        if (character != nullptr) AttachHud(character);
      }
    }
    h.Step(30);
    for (const bool visuals : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (visuals ? ", visuals at speed 10" : ", no visuals"));
      playback_->m_DebugNoVisuals = !visuals;
      playback_->m_PlaySpeed = 10.0f;
      int played = 0;
      std::size_t spawned = 0;
      std::size_t travelled = 0;
      std::size_t withStatuses = 0;
      for (std::size_t i = 1; i < snapshots.size(); ++i) {
        const Raid::SimulatorStateSnapshot& snapshot = snapshots[i];
        const bool passive = snapshot.m_State == Raid::SimulatorState::PLAY_PASSIVE;
        if (snapshot.m_State != Raid::SimulatorState::PLAY_SKILL && !passive) continue;
        Sync(snapshots[i - 1]);
        playback_->m_CurrentSnapshot = std::make_shared<Raid::SimulatorStateSnapshot>(snapshot);
        Prepare(snapshot);
        h.GetJournal().Clear();
        // A skipped turn (its caster fell before it) is applied at once, as
        // the skill playback does.
        const engine::TaskHandle run =
            snapshot.m_TurnIsSkipped
                ? engine::TaskHandle()
                : engine::StartTask(*skills_, passive ? skills_->VisualizePassive(snapshot)
                                                      : skills_->VisualizeCombatActionScript(snapshot));
        if (snapshot.m_TurnIsSkipped) {
          skills_->SetCombatStateSnapshots(
              snapshot.m_CombatStateSnapshots.value_or(std::vector<Raid::CombatStateSnapshot>()));
          skills_->InstantlyVisualizeAllRemainingCombatStateSnapshots();
          // The playback's HUD refresh after a skipped turn.
          for (const Raid::CharacterPtr& character : snapshot.m_StageCharacters) {
            if (character != nullptr) ViewOf(*character).UpdateUltimateCharges(*character);
          }
        }
        const bool ended = h.StepUntil([&run] { return run.IsDone(); }, 2000);
        ASSERT_TRUE(ended) << "snapshot " << i << " skill "
                           << (snapshot.m_SkillToPlay != nullptr ? snapshot.m_SkillToPlay->m_SkillDefId.value_or("-")
                                                                 : "none")
                           << " caster "
                           << (snapshot.m_ActiveCharacter != nullptr ? snapshot.m_ActiveCharacter->m_Id : "none");
        ++played;
        spawned += h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx spawn");
        travelled += h.GetJournal().Count(SkillVisualizerManager::kChannel, "projectile arrive") +
                     h.GetJournal().Count(SkillVisualizerManager::kChannel, "aoe arrive");
        for (const Raid::CharacterPtr& character : snapshot.m_StageCharacters) {
          if (character == nullptr) continue;
          const CharacterHandler& view = ViewOf(*character);
          SCOPED_TRACE("snapshot " + std::to_string(i) + ", " + character->m_Id);
          EXPECT_EQ(view.m_CurrentHp, character->m_CurHP);
          EXPECT_EQ(view.m_MaxHealth, character->m_Health);
          EXPECT_EQ(view.m_CurrentShield, character->m_CurShield);
          EXPECT_EQ(view.m_UltimateCharges, character->m_UltimateCharges);
          EXPECT_EQ(view.m_IsDead, !character->m_IsAlive);
          if (const CharacterHUDHandler* hud = view.m_HUD.Get(); hud != nullptr && character->m_IsAlive) {
            const std::map<std::string, double> expected =
                StatusLines(GameUtils::GetStatusEffectInfos(character.get()));
            EXPECT_EQ(HudStatusLines(*hud), expected);
            if (!expected.empty()) ++withStatuses;
          }
        }
        EXPECT_EQ(Errors(), 0u) << "snapshot " << i;
      }
      EXPECT_GT(played, 5);
      // The HUDs' status records were compared while statuses were on.
      EXPECT_GT(withStatuses, 0u);
      // With visuals the skills' effects play and their projectiles and
      // area effects travel; without, everything is applied at once.
      EXPECT_GT(spawned, 0u);
      EXPECT_EQ(travelled > 0, visuals);
    }
  }
}

// The sample item tiers: a character's item count picks the tier whose
// effect plays when it is equipped, the last tier serving any count above
// it; a character without items has no tier (logged, nothing plays).
TEST_F(SkillVisualizerMatchTest, AnEquippedItemPlaysTheTierOfTheCharactersItemCount) {
  StartScene();
  ASSERT_NE(skills_->m_PowersVFXConfig, nullptr) << "the item tiers load with the visualiser";
  struct Case {
    int items;
    const char* effect;  // null: none
  };
  for (const Case& c : {Case{1, "fx/item_tier_1"}, Case{2, "fx/item_tier_2"}, Case{3, "fx/item_tier_3"},
                        Case{5, "fx/item_tier_3"}, Case{0, nullptr}}) {
    SCOPED_TRACE(std::to_string(c.items) + " items");
    auto character = std::make_shared<Raid::Character>();
    character->m_Id = "hero_with_items_" + std::to_string(c.items);
    character->m_IsPlayer = true;
    character->m_IsAlive = true;
    character->m_IsHero = true;
    for (int i = 0; i < c.items; ++i) character->EquipItem("item_" + std::to_string(i));
    auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
    snapshot->m_StageCharacters = {character};
    playback_->m_CurrentSnapshot = snapshot;
    ViewOf(*character);
    h.Step(2);
    h.GetJournal().Clear();
    Raid::CombatStateSnapshot equipped;
    equipped.m_EffectType = Raid::CombatEffectType::ITEM_EQUIPPED;
    equipped.m_TargetId = character->m_Id;
    skills_->VisualizeCombatStateSnapshot(&equipped, false);
    h.Step(3);
    std::vector<std::string> tiers;
    for (const auto& e : h.GetJournal().Find(SkillVisualizerManager::kChannel, "vfx spawn")) {
      if (e.Field("name").rfind("fx/item_tier_", 0) == 0) tiers.emplace_back(e.Field("name"));
    }
    EXPECT_EQ(tiers, c.effect != nullptr ? std::vector<std::string>{c.effect} : std::vector<std::string>{});
    std::size_t errors = 0;
    for (const auto& e : h.GetJournal().Find("game")) {
      if (e.level == engine::Level::Error && e.text == "No item tier for a character with 0 items") ++errors;
    }
    EXPECT_EQ(errors, c.effect != nullptr ? 0u : 1u);
  }
}

// The status sounds go to the root's audio manager, which journals each
// clip: a gain below the status's threshold plays its small sound, one at
// or above it the big one, and the loss its own small or big sound.
TEST_F(SkillVisualizerMatchTest, AStatusPlaysItsSmallOrBigSoundByItsThreshold) {
  StartScene();
  // The root only as far as the status sounds reach it: created, not
  // started (its start-up would run the whole client).
  engine::Object& rootObject = h->CreateObject("Root");
  rootObject.SetActive(false);
  auto& audio = rootObject.Add<shell::AudioManager>();
  audio.SetEnabled(false);
  auto& root = rootObject.Add<shell::PersistentManagers>();
  root.SetEnabled(false);
  root.m_AudioManager = &audio;
  rootObject.SetActive(true);
  ASSERT_EQ(shell::PersistentManagers::Instance(), &root);
  const StatusEffectDef& thresholdFive = GameUtils::GameData().GetStatusEffectById("status_effect_0002");
  ASSERT_EQ(thresholdFive.m_SfxAmountThreshold, 5);
  // Without a threshold every amount is a small one.
  const StatusEffectDef& noThreshold = GameUtils::GameData().GetStatusEffectById("status_effect_0045");
  ASSERT_EQ(noThreshold.m_SfxAmountThreshold, 0);
  auto character = std::make_shared<Raid::Character>();
  character->m_Id = "hero_with_status";
  character->m_IsPlayer = true;
  character->m_IsAlive = true;
  character->m_Health = 100;
  auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
  snapshot->m_StageCharacters = {character};
  playback_->m_CurrentSnapshot = snapshot;
  CharacterHandler& view = ViewOf(*character);
  view.m_CurrentHp = 100;
  h.Step(2);
  struct Case {
    const StatusEffectDef* def;
    Raid::StatusEffectContext context;
    int amount;
    const char* sound;
  };
  for (const Case& c : {Case{&thresholdFive, Raid::StatusEffectContext::GAINED, 3, "sfx_status_small"},
                        Case{&thresholdFive, Raid::StatusEffectContext::GAINED, 5, "sfx_status_big"},
                        Case{&thresholdFive, Raid::StatusEffectContext::LOST, 4, "sfx_status_lost_small"},
                        Case{&thresholdFive, Raid::StatusEffectContext::LOST, 7, "sfx_status_lost_big"},
                        Case{&noThreshold, Raid::StatusEffectContext::GAINED, 9, "sfx_status_small"},
                        Case{&noThreshold, Raid::StatusEffectContext::LOST, 9, "sfx_status_lost_small"}}) {
    const StatusEffectDef& def = *c.def;
    SCOPED_TRACE(def.m_Id + ": " + c.sound + " at " + std::to_string(c.amount));
    h.GetJournal().Clear();
    Raid::CombatStateSnapshot status;
    status.m_EffectType = Raid::CombatEffectType::STATUS_EFFECT;
    status.m_TargetId = character->m_Id;
    status.m_HealthFinal = 100;
    status.m_StatusEffectContext = c.context;
    status.m_StatusEffect.m_Id = def.m_Id;
    status.m_StatusEffect.m_Amount = Raid::Decimal(c.amount);
    skills_->VisualizeCombatStateSnapshot(&status, false);
    h.Step();
    std::vector<std::string> played;
    for (const auto& e : h.GetJournal().Find("audio")) {
      if (e.text.rfind("play sfx_status", 0) == 0) played.push_back(e.text.substr(5));
    }
    EXPECT_EQ(played, std::vector<std::string>{c.sound});
    EXPECT_EQ(Errors(), 0u);
  }
}

// Inconsistent input skips only its own step, with one log line: a drawn
// card that names no skill still reaches the hand, and an ultimate drawn
// without a third item tier still counts as drawn (and holds the end of
// the round for its banner).
TEST_F(SkillVisualizerMatchTest, AnInconsistentDrawSkipsItsStepWithOneLogLine) {
  StartScene();
  UltimateVisualizationHandler& banner = scene_.game->GetObject().Add<UltimateVisualizationHandler>();
  playback_->m_UltimateVisualizationHandler = &banner;
  struct Case {
    const char* card;
    int tiers;  // of the item tiers' record; -1 keeps the sample's
    const char* error;
    std::size_t ultimates;
  };
  for (const Case& c : {Case{"no_such_skill", -1, "A drawn card names no skill: no_such_skill", 0},
                        Case{"ultimate", 2, "The item tiers have no third tier for an ultimate drawn", 1},
                        Case{"ultimate", -1, nullptr, 1}}) {
    SCOPED_TRACE(std::string(c.card) + " with " + std::to_string(c.tiers) + " tiers");
    const std::shared_ptr<const PowersVFXConfiguration> sample = skills_->m_PowersVFXConfig;
    ASSERT_NE(sample, nullptr);
    if (c.tiers >= 0) {
      auto cut = std::make_shared<PowersVFXConfiguration>(*sample);
      cut->m_ConfigByAmount.resize(static_cast<std::size_t>(c.tiers));
      skills_->m_PowersVFXConfig = cut;
    }
    auto character = std::make_shared<Raid::Character>();
    character->m_Id = "hero_drawing";
    character->m_IsPlayer = true;
    character->m_IsAlive = true;
    character->m_Health = 100;
    auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
    snapshot->m_StageCharacters = {character};
    playback_->m_CurrentSnapshot = snapshot;
    ViewOf(*character).m_CurrentHp = 100;
    h.Step(2);
    h.GetJournal().Clear();
    Raid::CombatStateSnapshot draw;
    draw.m_EffectType = Raid::CombatEffectType::DRAW;
    draw.m_TargetId = character->m_Id;
    draw.m_HealthFinal = 100;
    draw.m_CardId = c.card;
    skills_->VisualizeCombatStateSnapshot(&draw, false);
    h.Step();
    std::vector<std::string> errors;
    for (const auto& e : h.GetJournal().Find("game")) {
      if (e.level == engine::Level::Error && e.text.rfind("Stack trace", 0) != 0) errors.push_back(e.text);
    }
    EXPECT_EQ(errors, c.error != nullptr ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    EXPECT_EQ(h.GetJournal().Count(SkillVisualizerManager::kChannel, "ultimate drawn"), c.ultimates);
    EXPECT_EQ(h.GetJournal().Count(SkillVisualizerManager::kChannel, "hand add"), 1u);
    EXPECT_EQ(banner.m_DrawingUlti, c.ultimates > 0);
    banner.m_DrawingUlti = false;
    skills_->m_PowersVFXConfig = sample;
  }
}

// The kind of effect a sample skill plays: the first kind of this list
// that one of its configured effects has.
const char* EffectKindOf(const SkillDef& def) {
  if (def.m_DisableAnimationAndVFX) return nullptr;
  if (def.m_DisableAnimationButKeepVFX)
    return def.m_SkillVFXNoAnimation.has_value() ? "effects without animation" : nullptr;
  if (!def.m_SkillAnimation.has_value()) return nullptr;
  bool basic = false;
  const char* kind = nullptr;
  for (const SkillAnimation::EventConfig& config : def.m_SkillAnimation->m_EventsConfiguration) {
    const SkillVFX* vfx = config.m_VFX.Get().get();
    if (vfx == nullptr) continue;
    switch (vfx->m_VfxType) {
      case SkillVFX::VFX_TYPE::BASIC:
        basic = true;
        break;
      case SkillVFX::VFX_TYPE::PROJECTILE:
        kind = vfx->m_HasXAxisMovement || vfx->m_HasYAxisMovement ? "curved projectile" : "projectile";
        break;
      case SkillVFX::VFX_TYPE::MOVING_AOE:
        kind = "moving area effect";
        break;
      case SkillVFX::VFX_TYPE::FULL_PARTY_AOE:
        kind = "whole-side area effect";
        break;
    }
  }
  return kind != nullptr ? kind : basic ? "basic" : nullptr;
}

constexpr const char* kGolden = "fight/playback/testdata/skill_kinds_journal.txt";

// The first skill of each effect kind in the seeded sample matches, played
// with visuals at normal speed: the clip events with the configuration
// each took, the snapshots shown and their targets, the effects spawned
// and destroyed with their positions, the arrivals, the sounds and any
// error are compared with the committed journal (SKARNHOLD_UPDATE_GOLDEN
// writes it instead).
// LEAST FORM: the views stand in the fixture's two rows, not on the battle
// map; their HUDs are the fight's own, journalled by their own lines
// (texts, statuses) rather than by draw-list dumps, and no HUD pictures
// are written.
TEST_F(SkillVisualizerMatchTest, TheFirstSkillOfEachEffectKindJournalsAsCommitted) {
  const std::vector<std::string> kinds = {"basic",
                                          "projectile",
                                          "curved projectile",
                                          "moving area effect",
                                          "whole-side area effect",
                                          "effects without animation"};
  const MatchCase cases[] = {
      {"three against three", "raid_0004", true, Raid::SimulationType::SANDBOX, 5},
      {"stages with a boss", "raid_0016", false, Raid::SimulationType::RAID_PVE, 9},
      {"powers and items", "raid_0003", false, Raid::SimulationType::RAID_PVE, 13},
  };
  h.SetFrameTime(1.0f / 30.0f);
  fight::RegisterHudTemplates(h.GetEngine());
  StartScene();
  playback_->m_PlaySpeed = 1.0f;
  std::map<std::string, std::string> played;
  for (const MatchCase& c : cases) {
    const std::vector<Raid::SimulatorStateSnapshot> snapshots = Play(c);
    for (std::size_t i = 1; i < snapshots.size(); ++i) {
      const Raid::SimulatorStateSnapshot& snapshot = snapshots[i];
      if (snapshot.m_State != Raid::SimulatorState::PLAY_SKILL || snapshot.m_TurnIsSkipped ||
          snapshot.m_SkillToPlay == nullptr || !snapshot.m_SkillToPlay->m_SkillDefId.has_value()) {
        continue;
      }
      const std::string skillId = *snapshot.m_SkillToPlay->m_SkillDefId;
      const char* kind = EffectKindOf(GameUtils::GameData().GetSkillById(skillId));
      if (kind == nullptr || played.contains(kind)) continue;
      for (const Raid::CharacterPtr& character : snapshots[i - 1].m_StageCharacters) {
        if (character != nullptr) AttachHud(character);
      }
      h.Step(30);
      Sync(snapshots[i - 1]);
      playback_->m_CurrentSnapshot = std::make_shared<Raid::SimulatorStateSnapshot>(snapshot);
      Prepare(snapshot);
      h.GetJournal().Clear();
      const engine::TaskHandle run = engine::StartTask(*skills_, skills_->VisualizeCombatActionScript(snapshot));
      // Frame by frame, so that the HUDs can be pictured after each clip
      // event (when SKARNHOLD_UI_SNAPSHOTS names a folder).
      std::size_t events = 0;
      for (int frame = 0; frame < 3000 && !run.IsDone(); ++frame) {
        h.Step();
        const std::size_t now = h.GetJournal().Count(SkillVisualizerManager::kChannel, "event");
        if (now == events) continue;
        events = now;
        std::string picture = std::string("skill_kinds_") + kind + "_event_" + std::to_string(events);
        std::replace(picture.begin(), picture.end(), ' ', '_');
        ui_testing::ScreenDriver(h).Snapshot(picture);
      }
      ASSERT_TRUE(run.IsDone()) << kind << " " << skillId;
      // The effects outlive the skill by their own durations.
      h.StepFor(5.0f);
      std::ostringstream journal;
      journal << "## " << kind << ": " << skillId << " in " << c.name << ", snapshot " << i << '\n';
      for (const engine::JournalEntry& entry : h.GetJournal().Entries()) {
        const bool error = entry.channel == "game" && entry.level == engine::Level::Error;
        if (entry.channel == SkillVisualizerManager::kChannel || entry.channel == "fight.hud" ||
            entry.channel == "audio" || error) {
          journal << engine::Journal::Format(entry) << '\n';
        }
      }
      played[kind] = journal.str();
      EXPECT_EQ(Errors(), 0u) << kind << " " << skillId;
    }
  }
  std::string journal;
  for (const std::string& kind : kinds) {
    EXPECT_TRUE(played.contains(kind)) << "no sample skill of the kind " << kind << " is played";
    if (played.contains(kind)) journal += played[kind];
  }
  ui_testing::ExpectGoldenFile(kGolden, journal);
}

}  // namespace

}  // namespace fight
