/*
 * Turns match data, snapshots and death events into what the raid HUD shows. The data speaks of
 * player 1 and player 2, so methods that read it ask the fight which of them is local and swap the
 * values to match. Setup fills in names and binds characters to HUDs; after that each finished
 * death effect raises a running count that drives labels, glows and highlights, while the skull
 * summary keeps separate counts and catches up with the snapshot. Longer effects run as tasks over
 * several frames. References are fetched and checked for null where they are used, so a missing
 * widget leaves just its own part undone.
 */
#include "fight/widgets/gameplay_hud_manager.h"

#include <stdexcept>

#include "content/defs/avatar_def.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/slots/menus_navigation.h"
#include "core/slots/menus_screens.h"
#include "core/text/translation.h"
#include "core/utils/player_names.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "sim/combat/character.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"

namespace fight {

namespace {

using Type = Raid::SimulationType;

// A match without a sim config counts as `UNDEFINED`, which equals none of the types compared
// below.
Type MatchType(const Raid::MatchData& match) {
  return match.m_SimConfig ? match.m_SimConfig->m_SimulationType : Type::UNDEFINED;
}

bool AnyTraining(Type type) { return type == Type::TRAINING || type == Type::TRAINING_ARENA; }

// The avatar's picture; an id without definition shows the fallback avatar.
engine::SpritePtr AvatarImage(engine::Engine& engine, const std::string& avatarId) {
  try {
    return GameUtils::GameData().GetAvatarById(avatarId).m_Image;
  } catch (const std::out_of_range&) {
    engine.GetJournal().Warning(
        "fight", "hud: avatar '" + avatarId + "' has no definition; showing " + GameplayHUDManager::kFallbackAvatar);
  }
  // The fallback has to be looked up as well and may itself be missing; the result is then null
  // and the lookup's exception goes no further.
  try {
    return GameUtils::GameData().GetAvatarById(GameplayHUDManager::kFallbackAvatar).m_Image;
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// A missing player, a missing id and an empty id all give the fallback id, so they are looked up
// like an ordinary avatar and not reported as unknown ones.
std::string AvatarId(const std::optional<Raid::PlayerInfo>& player) {
  if (!player || !player->m_AvatarId || player->m_AvatarId->empty()) return GameplayHUDManager::kFallbackAvatar;
  return *player->m_AvatarId;
}

std::string DisplayName(const std::optional<Raid::PlayerInfo>& player) {
  if (!player) return {};
  return GameUtils::GetPlayerDisplayName(player->m_Id.value_or(""), player->m_Username.value_or(""), false);
}

}  // namespace

// False while there is no fight or no sim config, so callers then treat the match as a raid.
bool GameplayHUDManager::IsPvP() const {
  const HudFight* fight = m_Fight.Get();
  return fight != nullptr && fight->MatchData().m_SimConfig && fight->MatchData().m_SimConfig->IsPvP();
}

// Puts the running kill and power counts back to zero. The labels are not touched; the layout
// starts the kill labels at 0.
void GameplayHUDManager::Setup() {
  m_VisualizationKillCountPlayer = 0;
  m_VisualizationKillCountEnemy = 0;
  m_PlayerPowerCounter = 0;
  m_EnemyPowerCounter = 0;
}

void GameplayHUDManager::SetupBaseHUDInfo() {
  const HudFight* fight = m_Fight.Get();
  if (fight == nullptr) return;
  const Raid::MatchData& match = fight->MatchData();
  // Turns the fixed order of players 1 and 2 into local and opponent. On a device that plays
  // player 2, `m_Player2Info` fills the left side and `m_Player1Info` the right.
  const std::optional<Raid::PlayerInfo>& local = fight->IsLocalPlayer1() ? match.m_Player1Info : match.m_Player2Info;
  const std::optional<Raid::PlayerInfo>& opponent = fight->IsLocalPlayer1() ? match.m_Player2Info : match.m_Player1Info;

  const std::string localName = DisplayName(local);
  ui::kit::SetText(m_PlayerName, localName);
  ui::kit::SetText(m_SkullSummaryPlayerName, localName);
  ui::kit::SetSprite(m_PlayerAvatar, AvatarImage(GetEngine(), AvatarId(local)));

  if (opponent) {
    const std::string name = DisplayName(opponent);
    ui::kit::SetText(m_EnemyName, name);
    ui::kit::SetText(m_SkullSummaryEnemyName, name);
    const bool tournament = MatchType(match) == Type::TOURNAMENT;
    // The icon tag is part of the label's text: a rating of 1200 gives `1200<sprite
    // name=trophy_icon>`, or the event icon in a tournament.
    ui::kit::SetText(m_EnemyElo, std::to_string(opponent->m_ELO) +
                                     (tournament ? "<sprite name=trophy_event_icon>" : "<sprite name=trophy_icon>"));
    ui::kit::SetSprite(m_EnemyAvatar, AvatarImage(GetEngine(), AvatarId(opponent)));
    // What follows is for a match without an opponent: the raid's name takes the place of a
    // player's.
    return;
  }
  ui::kit::SetText(m_RaidName, GameUtils::GetTranslation(fight->RaidNameTextId()));
  ui::kit::SetShown(m_ContainerEnemyAvatar, false);
}

// Pairs views and HUDs by position, so `players[1]` gets `m_PlayerHUDs[1]`; views beyond the last
// slot get no HUD, and a null view leaves its slot unbound. A lone boss takes the boss HUD in
// place of a side slot. The containers are switched last, once the binding is done.
void GameplayHUDManager::SetupCharacterHUDs(const std::vector<HudCharacterView*>& players,
                                            const std::vector<HudCharacterView*>& enemies) {
  const GameDataLookup& data = GameUtils::GameData();
  const HudFight* fight = m_Fight.Get();
  const auto bindHero = [&](HudCharacterView& view, CharacterHUDHandler& hud, bool enemy) {
    // The view gets its HUD before the definition is looked up. A missing definition therefore
    // leaves the link in place and the setup undone, with a warning in the journal, and the
    // remaining slots are still bound.
    view.SetHUD(&hud);
    if (fight != nullptr && fight->MatchData().m_SimConfig) hud.m_SimConfig = *fight->MatchData().m_SimConfig;
    hud.m_HeroOverview = m_HeroOverview;
    const std::shared_ptr<Raid::Character> character = view.GetRaidCharacter();
    const std::string id = character != nullptr ? character->m_VariantDefId.value_or("") : "";
    try {
      hud.Setup(data.GetHeroVariantById(id), view.GetFloatingTextSpawnPoint(), character, enemy);
    } catch (const std::out_of_range&) {
      GetEngine().GetJournal().Warning("fight", "hud: hero variant '" + id + "' has no definition");
    }
  };
  // Differs from `bindHero` in its key: an enemy is found by `m_DefId`, a hero by
  // `m_VariantDefId`.
  const auto bindEnemy = [&](HudCharacterView& view, CharacterHUDHandler& hud) {
    view.SetHUD(&hud);
    hud.m_HeroOverview = m_HeroOverview;
    const std::shared_ptr<Raid::Character> character = view.GetRaidCharacter();
    const std::string id = character != nullptr ? character->m_DefId.value_or("") : "";
    try {
      hud.Setup(data.GetEnemyById(id), view.GetFloatingTextSpawnPoint(), character);
    } catch (const std::out_of_range&) {
      GetEngine().GetJournal().Warning("fight", "hud: enemy '" + id + "' has no definition");
    }
  };

  for (std::size_t i = 0; i < players.size() && i < m_PlayerHUDs.size(); ++i) {
    if (players[i] == nullptr) continue;
    if (CharacterHUDHandler* hud = m_PlayerHUDs[i].Get()) bindHero(*players[i], *hud, false);
  }

  const std::shared_ptr<Raid::Character> single =
      enemies.size() == 1 && enemies[0] != nullptr ? enemies[0]->GetRaidCharacter() : nullptr;
  // A boss stage has exactly one enemy, and that one carries a boss name. A single ordinary enemy,
  // or a boss with a companion, goes to the side slots.
  const bool bossStage = single != nullptr && single->m_BossIdName != Raid::BossIdName::NONE;
  if (!bossStage) {
    if (CharacterHUDHandler* boss = m_BossHUD.Get()) boss->ShowHUD(false);
    // Hides the slots past the enemy count: two enemies and three slots hide index 2.
    for (std::size_t i = enemies.size(); i < m_EnemyHUDs.size(); ++i) {
      if (CharacterHUDHandler* hud = m_EnemyHUDs[i].Get()) hud->ShowHUD(false);
    }
    for (std::size_t i = 0; i < enemies.size() && i < m_EnemyHUDs.size(); ++i) {
      CharacterHUDHandler* hud = m_EnemyHUDs[i].Get();
      if (enemies[i] == nullptr || hud == nullptr) continue;
      const std::shared_ptr<Raid::Character> character = enemies[i]->GetRaidCharacter();
      // In a match between players the other side consists of heroes too, so the choice is made
      // per character and not per match.
      if (character != nullptr && character->m_IsHero)
        bindHero(*enemies[i], *hud, true);
      else
        bindEnemy(*enemies[i], *hud);
    }
  } else {
    for (const engine::Ref<CharacterHUDHandler>& slot : m_EnemyHUDs) {
      if (CharacterHUDHandler* hud = slot.Get()) hud->ShowHUD(false);
    }
    // `enemies[0]` needs no check here: `bossStage` can be true only if it is the sole entry, is
    // not null and has a character.
    if (CharacterHUDHandler* boss = m_BossHUD.Get()) bindEnemy(*enemies[0], *boss);
  }

  // Lives and kills exclude each other, which matters because their counters lie on the same
  // spots. The enemy's lives stay hidden in both cases.
  const bool pvp = IsPvP();
  ui::kit::SetShown(m_ContainerPlayerLives, !pvp);
  ui::kit::SetShown(m_ContainerEnemyLives, false);
  ui::kit::SetShown(m_ContainerKills, pvp);
  ui::kit::SetShown(m_ContainerPlayerKillCount, pvp);
  ui::kit::SetShown(m_ContainerEnemyKillCount, pvp);
  ui::kit::SetShown(m_ContainerEnemyHUD, pvp);
}

// With 3 lives for player 1 and 1 for player 2, a device playing player 2 shows 1 on its own side
// and 3 on the other.
void GameplayHUDManager::UpdatePlayerLivesCounters(const Raid::SimulatorStateSnapshot& snapshot) {
  const HudFight* fight = m_Fight.Get();
  const bool player1 = fight != nullptr && fight->IsLocalPlayer1();
  ui::kit::SetText(m_LivesCountPlayer, std::to_string(player1 ? snapshot.m_LivesPlayer1 : snapshot.m_LivesPlayer2));
  ui::kit::SetText(m_LivesCountEnemy, std::to_string(player1 ? snapshot.m_LivesPlayer2 : snapshot.m_LivesPlayer1));
}

void GameplayHUDManager::RecalculateHUDsPositions() {
  for (const auto* side : {&m_PlayerHUDs, &m_EnemyHUDs}) {
    for (const engine::Ref<CharacterHUDHandler>& slot : *side) {
      if (CharacterHUDHandler* hud = slot.Get()) hud->RecalculatePosition();
    }
  }
}

void GameplayHUDManager::ShowHUDs(bool show) {
  for (const auto* side : {&m_PlayerHUDs, &m_EnemyHUDs}) {
    for (const engine::Ref<CharacterHUDHandler>& slot : *side) {
      if (CharacterHUDHandler* hud = slot.Get()) hud->ShowHUD(show);
    }
  }
}

// Outside a raid one panel serves both sides, so `hero` has no effect there.
HeroOverviewHandler* GameplayHUDManager::OverviewPanel(bool raid, bool hero) const {
  if (!raid) return m_HeroOverview.Get();
  return hero ? m_RaidHeroOverview.Get() : m_RaidEnemyOverview.Get();
}

// Plays the skull on the first HUD whose definition matches and stops there, so one call lights at
// most one skull even if two units share the definition. A matching HUD without a skull ends the
// search too, and the journal then records `shown` as false. The kill is not counted here;
// `OnDeathVFXEnd` does that.
void GameplayHUDManager::AddDeathVFX(const std::array<engine::Ref<CharacterHUDHandler>, kSlotsPerSide>& huds,
                                     const std::string& defId, const char* side) {
  bool shown = false;
  for (const engine::Ref<CharacterHUDHandler>& slot : huds) {
    CharacterHUDHandler* hud = slot.Get();
    if (hud == nullptr || hud->GetDefId() != defId) continue;
    if (ui::UIAnimationHandler* skull = hud->m_DeathSkull.Get()) {
      skull->GetObject().SetActive(true);
      skull->PlaySequence();
      shown = true;
    }
    break;
  }
  GetEngine().GetJournal().Info(CharacterHUDHandler::kChannel, "death skull",
                                {{"side", side}, {"def", defId}, {"shown", shown ? "true" : "false"}});
}

void GameplayHUDManager::AddPlayerDeathVFX(const std::string& defId) { AddDeathVFX(m_PlayerHUDs, defId, "player"); }

void GameplayHUDManager::AddEnemyDeathVFX(const std::string& defId) { AddDeathVFX(m_EnemyHUDs, defId, "enemy"); }

// Takes the counts from finished effects and not from the snapshot, so a number changes when its
// skull has played out. In the training types it also starts the interruption that the summary
// waits for.
void GameplayHUDManager::OnDeathVFXEnd(bool localUnitDied) {
  // A local unit's death is a kill for the opponent.
  int& count = localUnitDied ? m_VisualizationKillCountEnemy : m_VisualizationKillCountPlayer;
  ++count;
  ui::kit::SetText(localUnitDied ? m_KillCountEnemy : m_KillCountPlayer, std::to_string(count));
  if (ui::UIAnimationHandler* glow = (localUnitDied ? m_EnemySkullGlow : m_PlayerSkullGlow).Get()) {
    // A glow that is still running is left to finish, so two quick deaths raise the count by two
    // but may share one glow.
    if (!glow->IsPlayingSequence()) glow->PlaySequence();
  }
  GameUtils::PlaySound(SoundId::SKULL_COUNTER_INCREASE);
  RefreshHighlights();
  const HudFight* fight = m_Fight.Get();
  if (fight != nullptr && AnyTraining(MatchType(fight->MatchData()))) engine::StartTask(*this, FirstKillInterruption());
}

// Lights the leader: 2 to 1 lights the player, 1 to 2 the enemy. A tie lights neither side, except
// in sudden death, where it lights both.
void GameplayHUDManager::RefreshHighlights() {
  const HudFight* fight = m_Fight.Get();
  bool player = m_VisualizationKillCountPlayer > m_VisualizationKillCountEnemy;
  bool enemy = m_VisualizationKillCountEnemy > m_VisualizationKillCountPlayer;
  if (!player && !enemy) player = enemy = fight != nullptr && fight->IsSuddenDeath();
  ui::kit::SetShown(m_HighlightPlayer, player);
  ui::kit::SetShown(m_HighlightEnemy, enemy);
}

// Asks the fight for an interruption and keeps `m_ShowingFirstSkullInterruption` set until the
// fight is handling none. `ShowSkullSummary` waits on that flag, so the two do not overlap. The
// fight is fetched anew at each poll, and its disappearance ends the wait, which could otherwise
// go on for good.
engine::Task GameplayHUDManager::FirstKillInterruption() {
  HudFight* fight = m_Fight.Get();
  if (fight == nullptr) co_return;
  fight->AddFirstKillInterruption();
  m_ShowingFirstSkullInterruption = true;
  co_await engine::Until([this] {
    const HudFight* f = m_Fight.Get();
    return f == nullptr || !f->IsHandlingInterruptions();
  });
  m_ShowingFirstSkullInterruption = false;
}

// Blends the scale in a straight line over `kSummaryScaleSeconds`: half the time from 0 to 1 gives
// 0.5, and swapped arguments shrink the panel the same way.
engine::Task GameplayHUDManager::ScaleSummary(float from, float to) {
  engine::Object* summary = m_SkullSummary.Get();
  if (summary == nullptr) co_return;
  for (float t = 0.0f; t < kSummaryScaleSeconds; t += GetEngine().GetTime().Delta()) {
    const float s = from + (to - from) * (t / kSummaryScaleSeconds);
    summary->GetTransform().SetLocalScale({s, s, 1.0f});
    co_await engine::NextFrame();
    // The object can go away while the task waits, so the pointer from before the wait must not be
    // used again.
    summary = m_SkullSummary.Get();
    if (summary == nullptr) co_return;
  }
  // The last step inside the loop falls short of `to`, because the loop ends once the full time is
  // reached; the end value is therefore set outright.
  summary->GetTransform().SetLocalScale({to, to, 1.0f});
}

// The summary's counts live on between calls, so a call adds just the new skulls: with 1 shown and
// 2 in the snapshot, one more appears. Nothing opens outside PvP, without visuals, or when both
// sides have already caught up.
engine::Task GameplayHUDManager::ShowSkullSummary() {
  const HudFight* fight = m_Fight.Get();
  const Raid::SimulatorStateSnapshot* snapshot = fight != nullptr ? fight->CurrentSnapshot() : nullptr;
  if (snapshot == nullptr || fight->IsNoVisuals() || !IsPvP()) co_return;
  const bool player1 = fight->IsLocalPlayer1();
  // The targets are copied before the first wait, so neither the snapshot nor the fight pointer is
  // touched after the task has been suspended. Kills that happen meanwhile are left to a later
  // call.
  const int playerTarget = player1 ? snapshot->m_KillCountPlayer1 : snapshot->m_KillCountPlayer2;
  const int enemyTarget = player1 ? snapshot->m_KillCountPlayer2 : snapshot->m_KillCountPlayer1;
  if (m_SummaryPlayerSkulls >= playerTarget && m_SummaryEnemySkulls >= enemyTarget) co_return;

  co_await engine::Until([this] { return !m_ShowingFirstSkullInterruption && !m_AddingSkullCounter; });
  ui::kit::SetShown(m_SkullSummary, true);
  ui::kit::SetShown(m_SkullSummaryBackground, true);
  GameUtils::PlaySound(SoundId::SKULL_SUMMARY_SHOWN);
  if (engine::Canvas* kills = m_KillsCanvas.Get()) kills->SetSortingOrder(kSummarySortingOrder);
  ShowHUDs(false);
  CloseAllOverviews();
  co_await ScaleSummary(0.0f, 1.0f);

  // A side keeps the loop going while it is below its target and holds fewer than three skulls, as
  // there are three places per side. From 0 and 0 with targets 5 and 1 it runs three rounds and
  // ends at 3 and 1.
  const auto counting = [&] {
    return (m_SummaryPlayerSkulls < playerTarget && m_SummaryPlayerSkulls <= 2) ||
           (m_SummaryEnemySkulls < enemyTarget && m_SummaryEnemySkulls <= 2);
  };
  while (counting()) {
    co_await engine::Seconds(kSummaryStepSeconds);
    if (m_SummaryPlayerSkulls < playerTarget) {
      ++m_SummaryPlayerSkulls;
      // The count is raised first, since `AddSkull` reads it to find the skull. The third skull of
      // a side gets the epic animation.
      AddSkull(true, m_SummaryPlayerSkulls == 3);
    }
    if (m_SummaryEnemySkulls < enemyTarget) {
      ++m_SummaryEnemySkulls;
      AddSkull(false, m_SummaryEnemySkulls == 3);
    }
    GameUtils::PlaySound(SoundId::END_MATCH_SKULL);
  }
  co_await engine::Seconds(kSummaryHoldSeconds);

  // Shrinking to zero is what takes the summary off the screen; the object itself stays active.
  // The HUDs return once that is finished, so they do not show beneath it.
  co_await ScaleSummary(1.0f, 0.0f);
  ShowHUDs(true);
  if (engine::Canvas* kills = m_KillsCanvas.Get()) kills->SetSortingOrder(kRestingKillsSortingOrder);
  ui::kit::SetShown(m_SkullSummaryBackground, false);
}

void GameplayHUDManager::AddSkull(bool playerSide, bool epic) {
  const int shown = playerSide ? m_SummaryPlayerSkulls : m_SummaryEnemySkulls;
  const auto& skulls = playerSide ? m_PlayerSkulls : m_EnemySkulls;
  // A count can pass three while the other side keeps the loop running: at 3 of 4 and 1 of 2, the
  // next round makes 4 and 2. There is no fourth skull, so the call has to end before the array is
  // indexed.
  if (shown < 1 || shown > static_cast<int>(skulls.size())) return;
  SkullsHandler* skull = skulls[static_cast<std::size_t>(shown - 1)].Get();
  if (skull == nullptr) return;
  skull->GetObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  if (epic)
    skull->PlayEpicAnimation();
  else
    skull->PlayBaseAnimation();
  // Replaces the colour but keeps the image's current alpha, so a fade set on the image is not
  // undone.
  if (engine::Image* image = skull->m_BaseImage.Get())
    image->SetColor(engine::Color::Black().WithAlpha(image->GetColor().a));
}

// Overwrites both flags, so passing false for a side withdraws an earlier request for it.
void GameplayHUDManager::ActivateNextSkullHighlight(bool playerSide, bool enemySide) {
  m_NextSkullHighlightPlayer = playerSide;
  m_NextSkullHighlightEnemy = enemySide;
}

void GameplayHUDManager::StartSuddenDeathSkullsHighlight() {
  // The highlight task loops without an end, so a second call must not start another one; two
  // loops would write different alphas to the same images.
  if (m_SuddenDeathTask.IsSet()) return;
  m_SuddenDeathTask = engine::StartTask(*this, SuddenDeathHighlight());
}

engine::Task GameplayHUDManager::SuddenDeathHighlight() {
  ui::kit::SetShown(m_HighlightPlayer, true);
  ui::kit::SetShown(m_HighlightEnemy, true);
  const auto setAlpha = [this](float alpha) {
    if (engine::Image* image = m_HighlightPlayer.Get()) image->SetAlpha(alpha);
    if (engine::Image* image = m_HighlightEnemy.Get()) image->SetAlpha(alpha);
  };
  // A round takes about two seconds: full alpha for one, then a straight fade to 0 over the next,
  // so 0.25 s into the fade gives 0.75, and then a jump back to full. The loop changes alpha
  // alone, so `RefreshHighlights` can still hide a side while it runs.
  while (true) {
    setAlpha(1.0f);
    co_await engine::Seconds(1.0f);
    for (float t = 0.0f; t < 1.0f; t += GetEngine().GetTime().Delta()) {
      setAlpha(1.0f - t);
      co_await engine::NextFrame();
    }
  }
}

void GameplayHUDManager::AddChosenItem(const std::string& powerId, const std::string& heroDefId, bool localSide) {
  const HudFight* fight = m_Fight.Get();
  // The opponent's items are shown in every match type, the local side's just in PvP and
  // `TRAINING`. Elsewhere a local item is still added to its HUD, with the flag false.
  const bool shown =
      localSide ? IsPvP() || (fight != nullptr && MatchType(fight->MatchData()) == Type::TRAINING) : true;
  // The board names the hero by its character's definition, not by the
  // variant the HUD was set up from.
  for (const engine::Ref<CharacterHUDHandler>& slot : localSide ? m_PlayerHUDs : m_EnemyHUDs) {
    CharacterHUDHandler* hud = slot.Get();
    if (hud == nullptr || hud->CharacterDefId() != heroDefId) continue;
    hud->AddItem(powerId, shown);
    // Stops at the first matching HUD, so an item is added once even if two slots hold the same
    // hero. If no hero matches, nothing happens.
    return;
  }
}

void GameplayHUDManager::CloseAllOverviews() {
  for (const engine::Ref<HeroOverviewHandler>* overview :
       {&m_HeroOverview, &m_RaidEnemyOverview, &m_RaidHeroOverview}) {
    if (HeroOverviewHandler* panel = overview->Get()) panel->ShowOverview(false, false);
  }
}

// Walks from the menus to the header to its profile panel, and a missing link ends the call before
// anything changes. The details are written before the toggle, so the panel already holds this
// opponent's data when it appears.
void GameplayHUDManager::ShowOppenentInfoPanel() {
  const HudFight* fight = m_Fight.Get();
  const MenusNavigation* menus = ui::kit::Seated(m_Menus);
  MainMenuHeader* header = menus != nullptr ? menus->HeaderManager() : nullptr;
  ProfileOverview* panel = header != nullptr ? header->GetProfileOverview() : nullptr;
  if (fight == nullptr || panel == nullptr) return;
  const Raid::MatchData& match = fight->MatchData();
  const std::optional<Raid::PlayerInfo>& opponent = fight->IsLocalPlayer1() ? match.m_Player2Info : match.m_Player1Info;
  if (!opponent) return;
  // Reuses the sprite already on the HUD, which may be the fallback avatar, and so needs no second
  // lookup.
  const engine::Image* avatar = m_EnemyAvatar.Get();
  panel->SetGameplayInfo(opponent->m_Username.value_or(std::string()), opponent->m_Level, opponent->m_ELO,
                         avatar != nullptr ? avatar->GetSprite() : nullptr);
  panel->ToggleShown();
}

void GameplayHUDManager::ToogleEnemyInfo() {
  // Flips the panel's own active flag, whatever the state of its parents, so two calls restore the
  // first state.
  if (engine::Object* info = m_EnemyInfo.Get()) info->SetActive(!info->ActiveSelf());
}

}  // namespace fight
