// `TolkColors`: the one colour table of the game. Definitions and
// configurations store a colour id; screens ask this table for the colour
// when they draw: an 8-bit interface colour for texts and images, and a
// high-dynamic-range material colour for shaders. Read from the catalogue
// entry of type "TolkColors"; reached through GameDataLookup::GetTolkColors.
#pragma once

#include <optional>

#include "content/defs/def_reader.h"
#include "content/defs/dictionary_json.h"
#include "content/defs/tolk_color_id.h"
#include "engine/core/color.h"

class TolkColors {
 public:
  using ColorId = TolkColorId;

  // The material colour of an id; its channels may exceed 1.
  class MaterialColor {
   public:
    friend bool operator==(const MaterialColor&, const MaterialColor&) = default;

    engine::Color m_HDRColor;
  };

  using ColorsDictionary = SerializedDictionary<ColorId, engine::Color32>;
  using MaterialColorsDictionary = SerializedDictionary<ColorId, MaterialColor>;

  static constexpr engine::Color32 kWhite{255, 255, 255, 255};

  // Absent when the asset holds no interface dictionary at all.
  std::optional<ColorsDictionary> m_ColorsDictionary;
  MaterialColorsDictionary m_MaterialColorsDictionary;

  // The id's interface colour; opaque white when the id has no entry or
  // there is no dictionary.
  engine::Color32 GetColor(ColorId id) const;
  // The id's material colour. The asset holds one for every id callers ask
  // for; an id without one is logged as an error and answers opaque white.
  engine::Color GetMaterialColor(ColorId id) const;
  // Opaque white unless `mastered`; then the MASTERED_SPELL colour (logged
  // as an error and white when the asset lacks it).
  engine::Color32 GetMasteredSpellColor(bool mastered) const;
};

namespace engine {
// An 8-bit colour is an object of its byte channels "r", "g", "b", "a"
// (0-255); a missing channel keeps its default (alpha 255).
CONTENT_JSON_DECLARE(Color32)
}  // namespace engine

CONTENT_JSON_DECLARE(TolkColors::MaterialColor)
CONTENT_JSON_DECLARE(TolkColors)
