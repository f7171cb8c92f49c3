#include "content/defs/def.h"

#include <utility>
#include <vector>

#include "content/locator/content_locator.h"
#include "content/locator/counted_load.h"
#include "core/log/game_log.h"

namespace {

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
  for (const auto& load : imageLoads_) ReleaseLoad(load);
  imageLoads_.clear();
}

void Def::LoadAssets(std::function<void()> callback) const {
  if (m_Image != nullptr) return;
  std::erase_if(imageLoads_, [](const engine::Handle<engine::Sprite>& load) { return !load.IsValid(); });
  std::weak_ptr<char> alive = alive_;
  // The picture is set (or the failure logged) after the count went down;
  // nothing observes the order in between.
  engine::Handle<engine::Sprite> load = StartCountedLoad<engine::Sprite>(
      m_ImageRef, [this, alive, callback = std::move(callback)](const engine::SpritePtr& picture) {
        if (alive.expired()) return;
        if (picture != nullptr) {
          m_Image = picture;
        } else {
          GameUtils::GameLog::LogError("Error loading addressable image of " + m_Id, true);
        }
        if (callback) callback();
      });
  if (load.IsValid()) imageLoads_.push_back(load);
}
