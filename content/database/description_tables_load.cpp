// The description tables of the definition database: loaded right after
// the holder that names them, translated once every definition is in.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/database/addressable_manager.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/miscellaneous_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "sim/json/json.h"
#include "sim/json/json_parse.h"

void AddressableManager::LoadDescriptionTables() {
  const engine::JsonAsset* holder = GetDataAsset(DataAsset::Descriptions);
  if (holder == nullptr || holder->data == nullptr) return;
  m_Descriptions = std::make_shared<DescriptionsHolder>();
  DescriptionsHolder::References references;
  try {
    Raid::Json::Read(Raid::Json::ParseDocument(holder->data->dump()), references);
  } catch (const Raid::Json::JsonError& failure) {
    GameUtils::GameLog::LogError(
        "The descriptions holder " + holder->address + " names no readable tables: " + failure.what(), true);
    return;
  }
  DescriptionsHolder& tables = *m_Descriptions;
  LoadDescriptionTable(references.m_SkillDescriptions, tables.m_SkillDescriptions);
  LoadDescriptionTable(references.m_KeywordDescriptions, tables.m_KeywordDescriptions);
  LoadDescriptionTable(references.m_MiscellaneousDescriptions, tables.m_MiscellaneousDescriptions);
  // The condition and mastery tables load here too.
}

// Each table is copied out of the asset store, so that translating it
// changes the database's own copy.
template <class T>
void AddressableManager::LoadDescriptionTable(const std::string& address, std::shared_ptr<T>& table) {
  if (address.empty()) return;
  ++m_PendingLoads;
  const std::weak_ptr<char> alive = alive_;
  const auto handle = GetEngine().Facility<engine::Assets>().Load<T>(address);
  handle.OnCompleted([this, alive, address, &table](const engine::Handle<T>& done) {
    if (alive.expired()) return;
    const std::shared_ptr<const T> loaded = done.Succeeded() ? done.Shared() : nullptr;
    if (const T* source = loaded.get()) {
      table = std::make_shared<T>(*source);
    } else {
      GameUtils::GameLog::LogError("Error when loading asset " + address, true);
    }
    --m_PendingLoads;
  });
}

void AddressableManager::TranslateDescriptionTables() {
  if (m_Descriptions == nullptr) return;
  DescriptionsHolder& tables = *m_Descriptions;
  // Condition descriptions first.
  if (tables.m_KeywordDescriptions) tables.m_KeywordDescriptions->LoadTranslations();
  // Mastery descriptions next.
  if (tables.m_MiscellaneousDescriptions) tables.m_MiscellaneousDescriptions->LoadTranslations();
  if (tables.m_SkillDescriptions) tables.m_SkillDescriptions->LoadTranslations();
}
