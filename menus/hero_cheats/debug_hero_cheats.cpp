/*
 * Runs the hero cheats: one changes the local player directly, the others send text commands
 * through m_Send. Setup turns the command list into steps for CheatChain and attaches interface
 * refreshes to two of them. The shell is looked up each time it is needed, so a cheat still runs
 * while no shell is there and just skips the refresh.
 */
#include "menus/hero_cheats/debug_hero_cheats.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/team_selection_links.h"
#include "model/player/player_data.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/session_access.h"
#include "sim/json/json.h"

namespace menus {

namespace {

// The size is written out, so it must change with the list: too many names would not compile, and
// too few would leave null pointers that UnlockCommands cannot turn into strings.
constexpr std::array<const char*, 53> kSkins = {
    "hero_variant_0045", "hero_variant_0046", "hero_variant_0108", "hero_variant_0050", "hero_variant_0047",
    "hero_variant_0141", "hero_variant_0070", "hero_variant_0132", "hero_variant_0107", "hero_variant_0072",
    "hero_variant_0139", "hero_variant_0038", "hero_variant_0109", "hero_variant_0133", "hero_variant_0081",
    "hero_variant_0053", "hero_variant_0082", "hero_variant_0075", "hero_variant_0114", "hero_variant_0042",
    "hero_variant_0074", "hero_variant_0041", "hero_variant_0136", "hero_variant_0061", "hero_variant_0110",
    "hero_variant_0058", "hero_variant_0063", "hero_variant_0062", "hero_variant_0111", "hero_variant_0118",
    "hero_variant_0057", "hero_variant_0102", "hero_variant_0140", "hero_variant_0130", "hero_variant_0112",
    "hero_variant_0084", "hero_variant_0085", "hero_variant_0083", "hero_variant_0101", "hero_variant_0080",
    "hero_variant_0086", "hero_variant_0076", "hero_variant_0113", "hero_variant_0064", "hero_variant_0120",
    "hero_variant_0144", "hero_variant_0088", "hero_variant_0106", "hero_variant_0126", "hero_variant_0068",
    "hero_variant_0069", "hero_variant_0104", "hero_variant_0145",
};

}  // namespace

DebugHeroCheats::DebugHeroCheats(const DebugHeroCheatsServices& services) : DebugHeroCheatsServices(services) {
  // The panel's buttons refer to these three calls by name.
  RegisterCall("AddHeroFragments", &DebugHeroCheats::AddHeroFragments);
  RegisterCall("Setup", &DebugHeroCheats::Setup);
  RegisterCall("Save", &DebugHeroCheats::Save);
  // Only the default sender; m_Send is public and can be replaced once the object is constructed.
  m_Send = [](const std::string& command, std::function<void()> applied) {
    net::RestClientHelper::PostCheat(command, std::move(applied));
  };
}

// Five general commands come first, then one per skin, 58 in all. Setup relies on set_currencies
// being at index 4, so a command inserted before it means changing that index too.
std::vector<std::string> DebugHeroCheats::UnlockCommands() {
  std::vector<std::string> commands = {"unlock_allheroes", "unlock_allskills", "set_level " + std::to_string(kLevel),
                                       "set_skillslevel " + std::to_string(kLevel), "set_currencies 100000"};
  for (const char* skin : kSkins) commands.push_back(std::string("unlock_skin ") + skin);
  return commands;
}

// Changes only the client's copy of the player and sends no command; Save is what posts that data
// to the backend.
void DebugHeroCheats::AddHeroFragments() {
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
    player->AddCurrency(kHeroFragments, Raid::CurrencyType::HERO_FRAGMENT);
  }
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->UpdateCurrencies();
}

// The skin unlocks go one at a time too: each answer replaces the player
// data, so answers in flight together would overwrite one another.
void DebugHeroCheats::Setup() {
  // The follow-ups run when an answer arrives, which can be long after this method returned. They
  // are therefore tied to this component's lifetime and find the shell at that moment instead of
  // capturing it now.
  const auto refreshCurrencies = engine::WhileAlive(*this, [](const DebugHeroCheats& cheats) {
    if (HeroShellLinks* shell = ui::kit::Seated(cheats.m_Heroes)) shell->UpdateCurrencies();
  });
  std::vector<CheatChain::Step> steps;
  for (const std::string& command : UnlockCommands()) steps.push_back({command, {}});
  // Index 4 is set_currencies, so the header is refreshed as soon as the currencies are applied,
  // without waiting for the 53 skins.
  steps[4].followUp = refreshCurrencies;
  // Attached to the last skin, so the hero slots reload once, after the whole chain; if any
  // command is refused, this reload does not run.
  steps.back().followUp = engine::WhileAlive(*this, [](const DebugHeroCheats& cheats) {
    const HeroShellLinks* shell = ui::kit::Seated(cheats.m_Heroes);
    if (TeamSelectionLinks* selection = shell != nullptr ? shell->TeamSelection() : nullptr)
      selection->ReloadHeroSlots();
  });
  // The chain gets its own copy of the sender, so replacing m_Send later does not affect a chain
  // already under way.
  CheatChain::Run(m_Send, std::move(steps));
}

void DebugHeroCheats::Save() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  // A single command outside the chain, with nothing to run afterwards; a replacement sender
  // receives an empty callback here and must not call it unchecked.
  m_Send("replace_player " + Raid::Json::Serialize(*player), {});
}

}  // namespace menus
