// `CustomImageDef`: a named pair of pictures that shop slots, battle pass
// screens, purchase popups and wallet slots show for an item.
#pragma once

#include "content/defs/def.h"
#include "content/defs/def_reader.h"
#include "core/base/sprite_asset_handler.h"

class CustomImageDef : public Def {
 public:
  // Loaded on demand by the screens that show them, hence mutable.
  mutable SpriteAssetHandler m_Primary;
  mutable SpriteAssetHandler m_Secondary;
};

void ReadFields(Raid::Json::FieldReader& read, CustomImageDef& def);
