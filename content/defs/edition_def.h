// `EditionDef`: a content edition: the colour of its name and its picture,
// loaded on demand and released when the menus unload.
#pragma once

#include "content/defs/def.h"
#include "content/defs/def_reader.h"
#include "core/base/sprite_asset_handler.h"
#include "engine/core/color.h"

class EditionDef : public Def {
 public:
  engine::Color m_TextColor;
  // Loaded on demand, released by the asset memory: hence mutable.
  mutable SpriteAssetHandler m_ImageHandler;
};

void ReadFields(Raid::Json::FieldReader& read, EditionDef& def);
