/*
 * Runs card tests on a real engine with the sample content loaded and a canvas to draw on. The
 * constructor loads the database and `SetUp` checks that this worked; tests then make cards and
 * skills, let the engine settle, and compare the drawn lines or the logged errors. Lookups that
 * return a reference to a missing keyword or template abort the run.
 */
#include "fight/testing/cards_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "content/catalogue/content_readers.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "core/slots/manager_slots.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/templates.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "fight/cards/card_layouts.h"
#include "sim/combat/skill.h"

namespace fight_testing {

CardsFixture::CardsFixture() {
  h.SetScreen(1920, 1080);
  engine::Assets& assets = e.Facility<engine::Assets>();
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  RegisterContentReaders(assets);
  slots.FillAll(e);
  persistentUi.grey = std::make_shared<engine::Material>(
      e.Facility<engine::ShaderLibrary>().Find(engine::kUiDefaultShader), "Greyscale");
  SlotsOf(e).persistentUi.Fill(persistentUi);
  engine::Object& managers = e.CreateObject("PersistentManagers");
  database = &managers.Add<AddressableManager>();
  backend = &managers.Add<net::BackendManager>();
  engine::StartTask(*database, database->Setup());
  // Stops as soon as the database is loaded, or after 600 steps. The result is kept for `SetUp`,
  // since GoogleTest's `ASSERT_TRUE` cannot be used in a constructor.
  loaded_ = h.StepUntil([this] { return database->m_IsLoaded; }, 600);
  canvasObject = &e.CreateObject("Canvas");
  canvasObject->Add<engine::Canvas>();
  fight::RegisterCardTemplates(e);
}

CardsFixture::~CardsFixture() {
  // Loads still under way when the engine goes hold themselves through
  // their completions: they are let complete first.
  h.Step(3);
  SlotsOf(e).persistentUi.Clear();
}

void CardsFixture::SetUp() {
  ASSERT_TRUE(loaded_);
  MarkErrors();
}

// Remembers how many "game" entries the journal holds, so that `Errors` reports only later ones.
void CardsFixture::MarkErrors() { setupErrors_ = h.GetJournal().Count("game"); }

KeywordConfigurationClass& CardsFixture::Keyword(const std::string& identifier) {
  for (const auto& entry : GameUtils::GameData().GetDescriptionsHolder()->m_KeywordDescriptions->m_Descriptions) {
    if (entry != nullptr && entry->m_Identifier == identifier) return *entry;
  }
  std::abort();
}

// The number in the name runs across all templates: a "HandCard" followed by a "Slot" gives
// "HandCard1" and "Slot2". `Lines` finds a card by this name, so cards of one template must differ
// in it.
engine::Object& CardsFixture::Make(const std::string& templateAddress, engine::Vec2 at) {
  const engine::Object* original = e.GetTemplates().Get(templateAddress);
  if (original == nullptr) std::abort();
  engine::Object& card = e.Instantiate(*original, canvasObject);
  // "Cards/HandCard" made twice reads "HandCard1", "HandCard2".
  card.SetName(templateAddress.substr(templateAddress.rfind('/') + 1) + std::to_string(++made_));
  if (engine::RectNode* node = card.Get<engine::RectNode>()) node->SetAnchoredPosition(at);
  return card;
}

const SkillDef& CardsFixture::Def(const std::string& id) const { return GameUtils::GameData().GetSkillById(id); }

Raid::SkillPtr CardsFixture::Skill(const std::string& id, int level) {
  const SkillDef& def = Def(id);
  def.LoadAssets();
  SkillInstance card(def);
  // A level of 0 or less keeps the level the instance starts with.
  if (level > 0) card.m_Level = level;
  return card.ToSimSkill();
}

void CardsFixture::Settle() { h.Step(3); }

// Works for objects directly under the canvas, as the path is built from the canvas and the root's
// name alone.
std::vector<std::string> CardsFixture::Lines(const engine::Object& root) {
  const engine::DrawList& list = e.Facility<engine::UiScreen>().Record();
  const std::string prefix = "Canvas/" + root.Name();
  std::vector<std::string> lines;
  for (const engine::DrawItem& item : list.items) {
    // The added slash keeps "HandCard1" from also taking the items of "HandCard10".
    if (item.path != prefix && item.path.rfind(prefix + "/", 0) != 0) continue;
    std::string line = engine::DumpDrawItem(item);
    // For "Canvas/HandCard1" the first 17 characters go, so a line on its child "Title" starts
    // with "Title". The minimum keeps `substr` from throwing on a shorter line.
    lines.push_back(line.substr(std::min(line.size(), prefix.size() + 1)));
  }
  return lines;
}

std::string CardsFixture::Line(const engine::Object& root, const std::string& id) {
  for (const std::string& line : Lines(root)) {
    // The space makes the id match whole, so "Title" does not find "TitleShadow". The first match
    // wins, and none gives an empty string.
    if (line.rfind(id + " ", 0) == 0) return line;
  }
  return {};
}

std::vector<std::string> CardsFixture::Errors() {
  std::vector<std::string> errors;
  std::size_t seen = 0;
  for (const engine::JournalEntry& entry : h.GetJournal().Entries()) {
    if (entry.channel != "game") continue;
    // Only "game" entries are counted: with two at the mark, numbers 0 and 1 are passed over and
    // the third is the first reported.
    if (seen++ >= setupErrors_) errors.push_back(entry.text);
  }
  return errors;
}

// Created and handed to the backend on the first call; later calls return the same player with the
// test's changes.
Model::PlayerData& CardsFixture::Player() {
  if (player_ == nullptr) {
    player_ = std::make_shared<Model::PlayerData>();
    player_->m_Id = "player-1";
    backend->SetPlayerData(player_, false);
  }
  return *player_;
}

}  // namespace fight_testing
