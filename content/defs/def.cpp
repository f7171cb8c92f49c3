#include "content/defs/def.h"

#include <utility>

#include "content/locator/content_locator.h"
#include "content/locator/load_counter.h"
#include "core/log/game_log.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"

namespace {

engine::Assets* CurrentAssets() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &engine->Facility<engine::Assets>() : nullptr;
}

const DefinitionDatabase* CurrentDatabase() {
  ContentLocator* content = CurrentContent();
  return content != nullptr ? content->database.Get() : nullptr;
}

}  // namespace

Def::Def(const Def& other)
    : m_ImageRef(other.m_ImageRef),
      m_Id(other.m_Id),
      Name(other.Name),
      m_NameTID(other.m_NameTID),
      m_DescriptionTID(other.m_DescriptionTID),
      m_Description(other.m_Description),
      m_Element(other.m_Element),
      m_PrefabReference(other.m_PrefabReference),
      m_Rarity(other.m_Rarity) {}

Def& Def::operator=(const Def& other) {
  if (this == &other) return *this;
  m_ImageRef = other.m_ImageRef;
  m_Id = other.m_Id;
  Name = other.Name;
  m_NameTID = other.m_NameTID;
  m_DescriptionTID = other.m_DescriptionTID;
  m_Description = other.m_Description;
  m_Element = other.m_Element;
  m_PrefabReference = other.m_PrefabReference;
  m_Rarity = other.m_Rarity;
  return *this;
}

// A definition that goes away drops its loads without calling into the
// engine (it may be the engine's own teardown freeing it); a pending load's
// ticket goes with them and counts down.
Def::~Def() = default;

const RarityDef* Def::GetRarityDef() const {
  const DefinitionDatabase* database = CurrentDatabase();
  return database != nullptr ? database->FindRarityDef(m_Rarity) : nullptr;
}

const ElementDef* Def::GetElementDef() const {
  const DefinitionDatabase* database = CurrentDatabase();
  return database != nullptr ? database->FindElementDef(m_Element) : nullptr;
}

void Def::UnloadAssets() const {
  if (m_Image == nullptr) return;
  m_Image = nullptr;
  engine::Assets* assets = CurrentAssets();
  for (const auto& load : imageLoads_) {
    if (assets != nullptr && load.IsValid() && load.Op()->engine == engine::Engine::Current()) assets->Release(load);
  }
  imageLoads_.clear();
}

void Def::LoadAssets(std::function<void()> callback) const {
  engine::Assets* assets = CurrentAssets();
  if (m_ImageRef.empty() || assets == nullptr || !assets->IsValidKey(m_ImageRef) || m_Image != nullptr) return;
  std::shared_ptr<PendingLoad> pending = StartPendingLoad();
  engine::Handle<engine::Sprite> load = assets->Load<engine::Sprite>(m_ImageRef);
  imageLoads_.push_back(load);
  std::weak_ptr<char> alive = alive_;
  load.OnCompleted([this, alive, pending, callback = std::move(callback)](const engine::Handle<engine::Sprite>& done) {
    const bool defAlive = !alive.expired();
    if (defAlive && done.Succeeded()) {
      m_Image = done.Shared();
    } else if (defAlive) {
      GameUtils::GameLog::LogError("Error loading addressable image of " + m_Id, true);
    }
    if (pending != nullptr) pending->Finish();
    if (defAlive && callback) callback();
  });
}
