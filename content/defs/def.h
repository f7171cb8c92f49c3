// `Def`: the base of every definition of game content (heroes, skills,
// chests, rarities ...). A definition is read once from the catalogue and
// then shared read-only by every screen for the life of the process; only
// its loaded pictures change, so that run-time state is `mutable` and the
// load and release operations are const.
//
// The picture is named by an address (`m_ImageRef`); `LoadAssets` loads it
// on demand, counting the load on the content locator's load counter until
// it completes, and `UnloadAssets` gives it back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/assets/asset_sprite.h"
#include "sim/records/enums.h"

class RarityDef;
class ElementDef;

class Def {
 public:
  Def() = default;
  // A copy names the same assets but has none loaded.
  Def(const Def& other);
  Def& operator=(const Def& other);
  virtual ~Def();

  // The loaded picture; null until LoadAssets completes, null again after
  // UnloadAssets.
  mutable engine::SpritePtr m_Image;
  // Address of the picture; may be empty.
  std::string m_ImageRef;
  std::string m_Id;
  // Internal, untranslated name: the catalogue address of the definition.
  std::string Name;
  std::string m_NameTID;
  std::string m_DescriptionTID;
  std::string m_Description;
  Raid::Element m_Element = Raid::Element::FIRE;
  // Address of the content's scene object.
  std::string m_PrefabReference;
  Raid::RarityType m_Rarity = Raid::RarityType::UNCOMMON;

  // The loaded definitions of this one's rarity and element; null when none
  // is loaded (or no database is in the content locator).
  const RarityDef* GetRarityDef() const;
  const ElementDef* GetElementDef() const;

  // Releases the picture when it is loaded; does nothing otherwise (also
  // while a load is under way, which then completes and sets it).
  virtual void UnloadAssets() const;
  // Starts loading the picture unless there is no valid reference or it is
  // loaded already (then nothing is counted and `callback` never runs). On
  // completion the picture is set (or the failure logged), the count goes
  // down and `callback` runs. A second call while a load runs starts and
  // counts a second load, as callers keep their own record of what they
  // loaded.
  virtual void LoadAssets(std::function<void()> callback = {}) const;

 private:
  mutable std::vector<engine::Handle<engine::Sprite>> imageLoads_;
  // Watched by load completions: a definition that died meanwhile is not
  // touched.
  std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};
