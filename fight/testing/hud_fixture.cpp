/*
 * Extends the cards' bench for the HUD's tests: the constructor fills the settings slot and
 * registers the HUD templates, from which MakeHud then builds widgets. Characters are made
 * directly, without a simulator. Sounds and journal lines are read as what is new since the
 * previous read.
 */
#include "fight/testing/hud_fixture.h"

#include "core/slots/manager_slots.h"
#include "engine/core/color.h"
#include "engine/core/journal.h"
#include "engine/ui/ui_rect.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/hud_templates.h"
#include "fight/testing/screen_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace fight_testing {

HudFixture::HudFixture() {
  slots.orientation.mobile = false;
  SlotsOf(e).settings.Fill(settings);
  fight::RegisterHudTemplates(e);
}

// The settings object is a member of this class and is destroyed before the inherited engine, so
// the slot is emptied first; otherwise it would still refer to a dead object.
HudFixture::~HudFixture() { SlotsOf(e).settings.Clear(); }

std::vector<std::string> HudFixture::TakeSounds() { return TakeSoundNames(slots.audio.calls); }

std::string HudFixture::Hex(engine::Color colour) { return engine::ColorHex(colour); }

fight::CharacterHUDHandler& HudFixture::MakeHud(engine::Vec2 at) {
  auto* hud = Make(fight::HudTemplates::kCharacterHud, at).Get<fight::CharacterHUDHandler>();
  // A template without the handler ends the whole test run here, since the reference returned
  // below needs an object.
  if (hud == nullptr) std::abort();
  return *hud;
}

Raid::CharacterPtr HudFixture::Character(const std::string& id, int health, bool hero, bool player, int ultimateCost) {
  auto character = std::make_shared<Raid::Character>();
  character->m_Id = id;
  character->m_Health = health;
  character->m_CurHP = health;
  character->m_IsAlive = true;
  character->m_IsHero = hero;
  character->m_IsPlayer = player;
  if (ultimateCost > 0) {
    character->m_Ultimate = std::make_shared<Raid::Skill>();
    character->m_Ultimate->m_UltimateCost = ultimateCost;
  }
  return character;
}

std::vector<std::string> HudFixture::TakeHudLines() {
  std::vector<std::string> lines;
  std::size_t seen = 0;
  for (const engine::JournalEntry& entry : h.GetJournal().Entries()) {
    if (entry.channel != fight::CharacterHUDHandler::kChannel) continue;
    // Counts this channel's entries only. With 3 already read and 5 in the journal, the first
    // three are skipped, two are returned and 5 is remembered. The count is never lowered, so it
    // relies on the journal not being cleared between calls.
    if (seen++ < hudLinesSeen_) continue;
    std::string line = engine::Journal::Format(entry);
    lines.push_back(line.substr(line.find(']') + 2));
  }
  hudLinesSeen_ = seen;
  return lines;
}

}  // namespace fight_testing
