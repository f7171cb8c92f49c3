// `PopupSetup<A...>`: the set-up of a popup whose screen lives above the
// code that opens it (a later layer, or a later room of the same layer). The
// opener names the kind and this interface,
// `popups->Show<ui::QuestsSetup>(ui::PopupKind::QUESTS, false)`; the popup's
// handler derives from the interface of its kind and the manager finds it on
// the shown popup through that base, so a popup of a later layer plugs in by
// its handler's type alone. A popup that only code able to name its handler
// opens needs none of this: that code calls `Show<Handler>`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EmoteDef;
class PerkDef;
class PowerDef;
class SkillInstance;

namespace Raid {
class CharacterStats;
class EmoteInstanceData;
class Skill;
enum class RarityType : std::int32_t;
}  // namespace Raid

namespace ui {

template <class... A>
class PopupSetup {
 public:
  virtual ~PopupSetup() = default;
  virtual void Setup(A... args) = 0;
};

// The kinds set up without arguments: the daily rewards, the Quillmar road
// information, the change-nickname popup and the tournament's ranking.
using PlainPopupSetup = PopupSetup<>;
// The battle pass screen: set up for the current battle pass, then shown
// once its background picture is in (or it has none to wait for).
class BattlepassSetup : public PopupSetup<> {
 public:
  virtual void SetBackground() = 0;
  virtual bool IsBackgroundLoaded() const = 0;
};
using EndOfSeasonSetup = PopupSetup<const std::string& /*trophies*/>;
using ArenaUnlockedSetup = PopupSetup<int /*arenaIndex*/, bool /*quillmarRoad*/>;
// The server-error popup refuses every close until allowed; a forced close
// allows it first.
class GameplayServerErrorSetup : public PopupSetup<const std::string& /*text*/, std::function<void()> /*retry*/> {
 public:
  virtual void ForceClose() = 0;
};
using SkillDetailsSetup = PopupSetup<const Raid::Skill&, const Raid::CharacterStats& /*caster*/,
                                     const Raid::CharacterStats& /*target*/, const SkillInstance*, bool, bool, bool>;
using ItemDetailsSetup = PopupSetup<const PowerDef*, bool /*showRequiredElo*/>;
// `perkUnlock`: the hero variant's perk unlock record, handed on as it is.
using PerkDetailsSetup = PopupSetup<const PerkDef&, const void* /*perkUnlock*/, Raid::RarityType>;
using EmoteDetailsSetup = PopupSetup<const Raid::EmoteInstanceData* /*owned*/, const EmoteDef*>;
// The rankings popup's set-up, and its switch to the PvE tab that the raid
// entry asks for after showing it without its tab buttons.
class RankingSetup : public PopupSetup<bool /*showHeaderButtons*/> {
 public:
  virtual void OnPvEButtonClicked() = 0;
};
using QuestsSetup = PopupSetup<bool /*achievements*/>;

}  // namespace ui
