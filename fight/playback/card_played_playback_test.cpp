// What the fight screen's card-played panels show while the playback logs
// an action, on the client's own fight scene: a played skill or passive
// shows its card in the acting side's colours, the events that are no
// skill (the start and the end of a round, a bomb, a steelskin) their own
// card and title, and quick combat or no visuals none of the event cards;
// the opponent's chosen power shows its card unless skipped.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/convert/sim_data_converter.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/chosen_enemy_item_handler.h"
#include "fight/cards/power_card_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/card_played_handler.h"
#include "fight/hud/round_text.h"
#include "fight/playback/item_visualization_manager.h"
#include "fight/testing/playback_scene.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/testing/screen_driver.h"

namespace fight {

namespace {

using fight_testing::FirstOf;
using fight_testing::PlaybackScene;
using fight_testing::TriggeredEffect;
using Raid::CombatEffectType;
using Raid::SimulationType;
using Raid::SimulatorState;
using Kind = CardPlayedHandler::CustomCardKind;

constexpr float kFrame = 0.01f;
constexpr const char* kBomb = "status_effect_0022";
constexpr const char* kSteelskin = "status_effect_0026";
constexpr const char* kPoison = "status_effect_0030";

// What one panel showed once set up.
struct Look {
  std::string name;     // the card face's name line
  std::string caption;  // the card face's description line
  // The event whose picture of this panel the face shows; none for
  // another picture.
  std::optional<Kind> picture;
  bool border = false;
  // The side whose colour of this panel tints the border: "player",
  // "enemy" or "other".
  std::string borderColour;
  std::string animation;          // the panel's animator state after its set-up
  std::vector<std::string> rows;  // the targets given a row, allies first
  bool vanishing = false;         // once the handler has ended
};

template <class T>
T& The(const engine::Ref<T>& ref) {
  return PlaybackScene::Required(ref.Get());
}

std::string Hex(engine::Color colour) {
  std::ostringstream text;
  text << colour.r << "," << colour.g << "," << colour.b << "," << colour.a;
  return text.str();
}

Look LookOf(const CardPlayedHandler& panel) {
  Look look;
  const SkillVisualsHandler& face = The(panel.m_SkillVisualsHandler);
  look.name = The(face.m_SkillName).Text();
  look.caption = The(face.m_SkillDescription).Text();
  const engine::SpritePtr picture = The(face.m_SkillImage).GetSprite();
  for (const auto& [kind, sprite] : panel.m_CustomCardSprites) {
    if (picture != nullptr && sprite == picture) look.picture = kind;
  }
  const engine::Image& border = The(panel.m_BorderVFX);
  look.border = border.GetObject().ActiveSelf();
  const std::string tint = Hex(border.GetColor());
  look.borderColour = tint == Hex(panel.m_PlayerColor) ? "player" : tint == Hex(panel.m_EnemyColor) ? "enemy" : "other";
  for (const auto* side : {&panel.m_AllyBlocks, &panel.m_EnemyBlocks}) {
    for (const engine::Ref<CombatLogTargetBlock>& row : *side) {
      if (!The(row).IsFree()) look.rows.push_back(*The(row).m_CharacterId);
    }
  }
  return look;
}

// Runs `task` to its end and gives the look of every panel it set up, in
// the order of their set-ups; a picture of the screen is named after
// `name` as each panel spawns.
std::vector<Look> PanelsOf(PlaybackScene& s, engine::Task task, const std::string& name) {
  std::vector<Look> looks;
  std::vector<const CardPlayedHandler*> setUp;
  // Panels set up, waiting two frames for their animator to take the
  // spawn trigger.
  std::vector<std::pair<const CardPlayedHandler*, int>> spawning;
  const auto count = static_cast<int>(s.screen->m_LastCardPlayed.size());
  int index = s.screen->m_CardPlayedIndex;
  const auto note = [&] {
    for (auto& [panel, frames] : spawning) {
      if (--frames != 0) continue;
      const engine::Animator* animator = panel->GetObject().Get<engine::Animator>();
      looks.back().animation = animator != nullptr ? std::string(animator->CurrentStateInfo().name) : "none";
      ui_testing::ScreenDriver(s.h).Snapshot("card_played_" + name + "_" + std::to_string(looks.size()));
    }
    for (; index != s.screen->m_CardPlayedIndex; index = (index + 1) % count) {
      const CardPlayedHandler& panel = The(s.screen->m_LastCardPlayed[static_cast<std::size_t>(index)]);
      looks.push_back(LookOf(panel));
      setUp.push_back(&panel);
      spawning.emplace_back(&panel, 2);
    }
  };
  engine::TaskHandle handle = engine::StartTask(*s.playback, std::move(task));
  note();
  float elapsed = 0.0f;
  while ((handle.IsRunning() || !spawning.empty()) && elapsed < 30.0f) {
    s.h.Step();
    elapsed += kFrame;
    note();
    std::erase_if(spawning, [](const auto& waiting) { return waiting.second <= 0; });
  }
  if (handle.IsRunning()) throw std::runtime_error("the handler never ended");
  for (std::size_t k = 0; k < looks.size(); ++k) looks[k].vanishing = setUp[k]->m_Vanishing;
  return looks;
}

// The first skill of the side's characters that `fits`, with its owner
// made the acting character.
Raid::SkillPtr ActingWith(Raid::SimulatorStateSnapshot& shown, bool player,
                          const std::function<bool(const Raid::Skill&)>& fits) {
  for (const Raid::CharacterPtr& character : shown.m_StageCharacters) {
    if (character->m_IsPlayer != player) continue;
    for (const Raid::SkillList* skills : {&character->m_Hand, &character->m_Deck, &character->m_Skills}) {
      for (const Raid::SkillPtr& skill : *skills) {
        if (skill == nullptr || !skill->m_SkillDefId || !fits(*skill)) continue;
        shown.SetActiveCharacter(character);
        return skill->ClonePtr();
      }
    }
  }
  throw std::logic_error("no character of that side holds such a skill");
}

bool AnimatedSkill(const Raid::Skill& skill) {
  const SkillDef& def = GameUtils::GameData().GetSkillById(*skill.m_SkillDefId);
  return !skill.m_IsPassive && !skill.m_IsUltimate && def.m_SkillAnimation.has_value();
}

// A boss's passive of the sample content, triggered at the start of a
// round and animated, played by the side's first character.
Raid::SkillPtr PassiveOf(Raid::SimulatorStateSnapshot& shown, bool player) {
  for (const Raid::CharacterPtr& character : shown.m_StageCharacters) {
    if (character->m_IsPlayer != player) continue;
    shown.SetActiveCharacter(character);
    Raid::SkillPtr passive = SimDataConverter::CreateSkill(GameUtils::GameData().GetSkillById("skill_0033"));
    passive->m_OwnerId = character->m_Id;
    return passive;
  }
  throw std::logic_error("the shown stage has nobody on that side");
}

// The expected face of a played skill or an event's card.
struct Face {
  enum { SKILL, EVENT } shows;
  bool player;  // a skill's acting side
  Kind kind;    // an event's card
};

std::string EventTitle(Kind kind) {
  switch (kind) {
    case Kind::BOMB:
      return GameUtils::GetTranslation("GAMEPLAY/TID_BOMB_EXPL");
    case Kind::STEELSKIN:
      return GameUtils::GetTranslation(
          PlaybackScene::Required(GameUtils::GameData().GetStatusEffectDef(Raid::StatusEffectType::STEELSKIN))
              .m_NameTID);
    case Kind::START_OF_ROUND:
      return GameUtils::GetTranslation("SKILLDESC/TID_KDK213");
    case Kind::END_OF_ROUND:
      return GameUtils::GetTranslation("SKILLDESC/TID_KDK217");
    case Kind::REST:
      return GameUtils::GetTranslation("MISC/TID_REST");
  }
  return {};
}

TEST(CardPlayedPlayback, EachActionShowsItsOwnCardAndNoEventCardInQuickCombatOrWithoutVisuals) {
  enum class Handler { SKILL, PASSIVE, START_OF_ROUND, END_OF_ROUND_PASSIVES, EXPIRATIONS, SHIELDS };
  const struct {
    const char* name;
    Handler handler;
    bool player;  // the acting side of a skill or passive
    bool quick;
    bool visuals;
    std::vector<Face> panels;
  } cases[] = {
      {"a hero's skill", Handler::SKILL, true, false, true, {{Face::SKILL, true, {}}}},
      {"an opponent's skill", Handler::SKILL, false, false, true, {{Face::SKILL, false, {}}}},
      // Quick combat hides only the cards of the events.
      {"a hero's skill in quick combat", Handler::SKILL, true, true, true, {{Face::SKILL, true, {}}}},
      {"a skill without visuals", Handler::SKILL, true, false, false, {}},
      {"an opponent's passive", Handler::PASSIVE, false, false, true, {{Face::SKILL, false, {}}}},
      {"a passive without visuals", Handler::PASSIVE, false, false, false, {}},
      {"the start of a round", Handler::START_OF_ROUND, true, false, true, {{Face::EVENT, true, Kind::START_OF_ROUND}}},
      {"the start of a round in quick combat", Handler::START_OF_ROUND, true, true, true, {}},
      {"the start of a round without visuals", Handler::START_OF_ROUND, true, false, false, {}},
      {"the end of a round's passives",
       Handler::END_OF_ROUND_PASSIVES,
       true,
       false,
       true,
       {{Face::EVENT, true, Kind::END_OF_ROUND}}},
      {"the end of a round's passives in quick combat", Handler::END_OF_ROUND_PASSIVES, true, true, true, {}},
      {"a bomb and a steelskin expiring",
       Handler::EXPIRATIONS,
       true,
       false,
       true,
       {{Face::EVENT, true, Kind::BOMB}, {Face::EVENT, true, Kind::STEELSKIN}}},
      {"a bomb and a steelskin expiring in quick combat", Handler::EXPIRATIONS, true, true, true, {}},
      {"a bomb and a steelskin expiring without visuals", Handler::EXPIRATIONS, true, false, false, {}},
      {"a shield's steelskin", Handler::SHIELDS, true, false, true, {{Face::EVENT, true, Kind::STEELSKIN}}},
      {"a shield's steelskin in quick combat", Handler::SHIELDS, true, true, true, {}},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.settings.values[SettingId::QUICK_COMBAT] = c.quick;
    s.playback->m_DebugNoVisuals = !c.visuals;
    ASSERT_GE(s.screen->m_LastCardPlayed.size(), 3u) << c.name;

    const SimulatorState state =
        c.handler == Handler::SKILL                   ? SimulatorState::PLAY_SKILL
        : c.handler == Handler::PASSIVE               ? SimulatorState::PLAY_PASSIVE
        : c.handler == Handler::START_OF_ROUND        ? SimulatorState::START_ROUND
        : c.handler == Handler::END_OF_ROUND_PASSIVES ? SimulatorState::TRIGGER_END_OF_ROUND_PASSIVES
        : c.handler == Handler::EXPIRATIONS           ? SimulatorState::EXPIRE_END_OF_ROUND_STATUS_EFFECTS
                                                      : SimulatorState::EXPIRE_SHIELDS;
    Raid::SimulatorStateSnapshot& shown = s.Show(state);
    const Raid::Character& hero = FirstOf(shown, true);
    const Raid::Character& enemy = FirstOf(shown, false);
    // Whom each kind of action touches: the rows its card should give.
    std::vector<Raid::CombatStateSnapshot> effects;
    std::vector<std::vector<std::string>> rows;
    engine::Task task;
    switch (c.handler) {
      case Handler::SKILL:
      case Handler::PASSIVE: {
        shown.m_SkillToPlay =
            c.handler == Handler::SKILL ? ActingWith(shown, c.player, AnimatedSkill) : PassiveOf(shown, c.player);
        shown.m_SkillToPlayValidation = Raid::SkillToPlayValidation::VALID;
        const Raid::Character& target = c.player ? enemy : hero;
        effects = {TriggeredEffect(CombatEffectType::DAMAGE, nullptr, target)};
        rows = {{target.m_Id}};
        task = c.handler == Handler::SKILL ? s.playback->PlaySkill() : s.playback->PlayPassive();
        break;
      }
      case Handler::START_OF_ROUND:
      case Handler::END_OF_ROUND_PASSIVES:
        effects = {TriggeredEffect(CombatEffectType::DAMAGE, kPoison, enemy)};
        rows = {{enemy.m_Id}};
        task =
            c.handler == Handler::START_OF_ROUND ? s.playback->StartRound() : s.playback->TriggerEndOfRoundPassives();
        break;
      case Handler::EXPIRATIONS:
        // The bomb's card lists the bomb's target, the steelskin's the
        // healed hero.
        effects = {TriggeredEffect(CombatEffectType::DAMAGE, kBomb, enemy),
                   TriggeredEffect(CombatEffectType::HEAL, kSteelskin, hero)};
        rows = {{enemy.m_Id}, {hero.m_Id}};
        task = s.playback->ExpireEndOfRoundStatusEffects();
        break;
      case Handler::SHIELDS: {
        Raid::CombatStateSnapshot heal = TriggeredEffect(CombatEffectType::HEAL, kSteelskin, hero);
        heal.m_StatusEffectContext = Raid::StatusEffectContext::UNDEFINED;
        effects = {heal};
        rows = {{hero.m_Id}};
        task = s.playback->ExpireShields();
        break;
      }
    }
    shown.m_CombatStateSnapshots = effects;
    const std::string skillName =
        shown.m_SkillToPlay != nullptr
            ? GameUtils::GetTranslation(
                  GameUtils::GameData().GetSkillById(*shown.m_SkillToPlay->m_SkillDefId).m_NameTID)
            : std::string();

    const std::vector<Look> looks = PanelsOf(s, std::move(task), std::to_string(&c - cases));
    ASSERT_EQ(looks.size(), c.panels.size()) << c.name;
    for (std::size_t k = 0; k < looks.size(); ++k) {
      const Look& look = looks[k];
      const Face& face = c.panels[k];
      EXPECT_EQ(look.rows, rows[k]) << c.name << ", panel " << k;
      EXPECT_TRUE(look.vanishing) << c.name << ", panel " << k << ": the handler lets its card go";
      if (face.shows == Face::SKILL) {
        EXPECT_FALSE(skillName.empty()) << c.name;
        EXPECT_EQ(look.name, skillName) << c.name;
        EXPECT_TRUE(look.border) << c.name;
        EXPECT_EQ(look.borderColour, face.player ? "player" : "enemy") << c.name;
        EXPECT_EQ(look.picture, std::nullopt) << c.name;
        EXPECT_EQ(look.animation, face.player ? "SpawnPlayer" : "SpawnEnemy") << c.name;
      } else {
        EXPECT_EQ(look.caption, fight::UpperCase(EventTitle(face.kind))) << c.name << ", panel " << k;
        EXPECT_EQ(look.name, "") << c.name;
        EXPECT_EQ(look.picture, face.kind) << c.name << ", panel " << k;
        EXPECT_FALSE(look.border) << c.name;
        // An event's card always spawns as the player's.
        EXPECT_EQ(look.animation, "SpawnPlayer") << c.name;
      }
    }
  }
}

TEST(CardPlayedPlayback, TheOpponentsChosenPowerShowsItsCardUnlessSkipped) {
  const struct {
    const char* name;
    bool quick;
    bool visuals;
    bool shown;
  } cases[] = {
      {"with visuals", false, true, true},
      {"in quick combat", true, true, false},
      {"without visuals", false, false, false},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0004", SimulationType::PVP);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.settings.values[SettingId::QUICK_COMBAT] = c.quick;
    s.playback->m_DebugNoVisuals = !c.visuals;
    s.game->m_Simulator->m_SimBoard->m_IdsPowersPlayer2 = {"power_0001", "power_0005"};
    s.Show(SimulatorState::PROCESS_CHARACTER_ACTIONS).m_CurrentRound = 3;
    const ItemVisualizationManager& items = PlaybackScene::Required(ItemVisualizationManager::OnScreen(*s.screen));
    const ChosenEnemyItemHandler& panel = The(items.m_PowerEnemyChosen);
    // The power on the opponent's card whenever it shows.
    std::vector<const PowerDef*> shownPowers;
    engine::TaskHandle equip = engine::StartTask(*s.playback, s.playback->EquipNewItems());
    for (float elapsed = 0.0f; equip.IsRunning() && elapsed < 20.0f; elapsed += kFrame) {
      s.h.Step();
      if (panel.GetObject().ActiveSelf()) shownPowers.push_back(The(panel.m_PowerCardHandler).m_PowerDef);
    }
    ASSERT_FALSE(equip.IsRunning()) << c.name;
    EXPECT_EQ(!shownPowers.empty(), c.shown) << c.name;
    for (const PowerDef* power : shownPowers) {
      EXPECT_EQ(power, &GameUtils::GameData().GetPowerById("power_0005")) << c.name << ": the last power chosen";
    }
  }
}

}  // namespace

}  // namespace fight
