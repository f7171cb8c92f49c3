/*
 * Reads an element's own fields and defines the JSON form of the card visuals it holds in a list.
 */
#include "content/defs/element_def.h"

namespace {

// The record type is a parameter, so the same list of names can serve a record being filled and a
// const one being written. A member left out here is neither read nor written.
template <class V, class R>
void SkillVisualsFields(V& visit, R& r) {
  visit("m_Frame", r.m_Frame);
  visit("m_FrameMastered", r.m_FrameMastered);
  visit("m_FrameUltimate", r.m_FrameUltimate);
  visit("m_NFTBadge", r.m_NFTBadge);
  visit("m_RarityBadge", r.m_RarityBadge);
  visit("m_NameMaxSize", r.m_NameMaxSize);
  visit("m_ManaGlow", r.m_ManaGlow);
  visit("m_NameGradient", r.m_NameGradient);
  visit("m_NameGlow", r.m_NameGlow);
  visit("m_InnerVFX", r.m_InnerVFX);
  visit("m_MaskVFX", r.m_MaskVFX);
  visit("m_TrailVFX_Collection", r.m_TrailVFX_Collection);
  visit("m_TrailVFX_Gameplay", r.m_TrailVFX_Gameplay);
  visit("m_PlayVFX", r.m_PlayVFX);
  visit("m_CardArtVFX", r.m_CardArtVFX);
}

}  // namespace

CONTENT_JSON_RECORD(SkillVisuals, SkillVisualsFields)

void ReadFields(Raid::Json::FieldReader& read, ElementDef& def) {
  read("m_KeywordIdentifier", def.m_KeywordIdentifier);
  read("m_ExtraDamage", def.m_ExtraDamage);
  read("m_ElementColor", def.m_ElementColor);
  read("m_FrameColor", def.m_FrameColor);
  read("m_GradientColor", def.m_GradientColor);
  read("m_GlowNameColor", def.m_GlowNameColor);
  read("m_InnerVFXColor", def.m_InnerVFXColor);
  // The position in the list is the cosmetic level, so order matters. Ultimate skills use index 5,
  // which exists only when the list has at least six entries.
  read("m_VisualProgression", def.m_VisualProgression);
  read("m_TimelineFrame", def.m_TimelineFrame);
  read("m_TimelineFrameMastered", def.m_TimelineFrameMastered);
  read("m_TimelineFrameUltimate", def.m_TimelineFrameUltimate);
}
