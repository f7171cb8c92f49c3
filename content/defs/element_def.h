// `ElementDef`: one element's row of the element triangle and its look
// (colours, card frames per cosmetic level). There is one per element from
// FIRE up without gaps, since the simulator's table is indexed by element.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_reader.h"
#include "content/defs/resistances.h"
#include "engine/core/color.h"
#include "engine/ui/label.h"

// The card visuals of one cosmetic level: addresses of frames, badges and
// effect objects, and which effects are on.
class SkillVisuals {
 public:
  std::string m_Frame;
  std::string m_FrameMastered;
  std::string m_FrameUltimate;
  std::string m_NFTBadge;
  std::string m_RarityBadge;
  int32_t m_NameMaxSize = 0;
  std::string m_ManaGlow;
  bool m_NameGradient = false;
  bool m_NameGlow = false;
  bool m_InnerVFX = false;
  bool m_MaskVFX = false;
  std::string m_TrailVFX_Collection;
  std::string m_TrailVFX_Gameplay;
  std::string m_PlayVFX;
  std::string m_CardArtVFX;
};

class ElementDef : public Def {
 public:
  // Ultimate skills take the visuals at this index.
  static constexpr std::size_t kUltimateVisualIndex = 5;

  // "[" + m_KeywordIdentifier + "K]", what "[elementK]" of a description
  // becomes.
  std::string GetKeywordTag() const { return "[" + m_KeywordIdentifier + "K]"; }

  std::string m_KeywordIdentifier;
  Resistances m_ExtraDamage;
  engine::Color m_ElementColor;
  engine::Color m_FrameColor;
  engine::VertexGradient m_GradientColor;
  engine::Color m_GlowNameColor;
  engine::Color m_InnerVFXColor;
  // Index = cosmetic level of a card.
  std::vector<SkillVisuals> m_VisualProgression;
  std::string m_TimelineFrame;
  std::string m_TimelineFrameMastered;
  std::string m_TimelineFrameUltimate;
};

void ReadFields(Raid::Json::FieldReader& read, ElementDef& def);
CONTENT_JSON_DECLARE(SkillVisuals)
