// The texts of a mastery definition: the automatic description made from
// the description tables' templates, the description at a quality, the
// text of an effect's status effect at a quality and the designers'
// refresh of the shown description.
#include <string>
#include <string_view>

#include "content/convert/sim_data_converter.h"
#include "content/defs/mastery_def.h"
#include "content/describe/description_tables.h"
#include "content/describe/description_texts.h"
#include "content/describe/mastery_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "content/describe/text_replace.h"
#include "sim/combat/skill.h"

using DescriptionText::ReplaceAll;

void MasteryDef::BuildAutomaticDescription() { BuildAutomaticDescription(DescriptionTables::Masteries()); }

// Two effects share one template for the pair; one effect, or three and more, are described one by
// one. Without effects the fixed sentence is used even when there are no templates.
void MasteryDef::BuildAutomaticDescription(const MasteryDescriptions* templates) {
  // Cleared first so that missing templates leave an empty text and not the previous one.
  m_AutomaticMasteryDescription.clear();
  if (m_MasteryEffects.empty()) {
    m_AutomaticMasteryDescription = "This mastery doesn't have any effects";
    return;
  }
  if (templates == nullptr) return;
  if (m_MasteryEffects.size() == 2) {
    std::string text = templates->GetMasteryEffectsDescription(m_MasteryEffects[0], m_MasteryEffects[1]);
    if (text.find("#error") != std::string::npos) {
      // Only the reverse pair has a template: its numbers are swapped back
      // so that each placeholder still names its own effect.
      text = templates->GetMasteryEffectsDescription(m_MasteryEffects[1], m_MasteryEffects[0]);
      // The detour through "temp" keeps the two numbers apart. "[0_qualityValue] [1_qualityValue]"
      // ends as "[1_qualityValue] [0_qualityValue]"; replacing 0 by 1 directly would make both
      // tags the same, and the next step would turn both into 0.
      ReplaceAll(text, "[0_quality", "[temp_quality");
      ReplaceAll(text, "[1_quality", "[0_quality");
      ReplaceAll(text, "[temp_quality", "[1_quality");
    }
    m_AutomaticMasteryDescription = text;
    return;
  }
  std::string text = m_MasteryEffects.size() > 1 ? "Effects:" : "";
  for (std::size_t n = 0; n < m_MasteryEffects.size(); ++n) {
    if (!text.empty()) text += "\n";
    text += templates->GetMasteryEffectDescription(m_MasteryEffects[n]);
    // Only the line just added still has "[quality" tags, since earlier ones already read
    // "[0_quality" and so on. For the third effect "[qualityValue]" becomes "[2_qualityValue]".
    std::string numbered = "[";
    numbered.append(std::to_string(n)).append("_quality");
    ReplaceAll(text, "[quality", numbered);
  }
  m_AutomaticMasteryDescription = text;
}

// The `true` gives keywords their colour and bold; the designers' preview in RefreshDescription
// passes false and gets plain text.
std::string MasteryDef::GetDescription(const Raid::CharacterStats* casterStats, int32_t quality) const {
  return GameUtils::GetMasteryDescription(*this, casterStats, quality, true, false);
}

std::string MasteryDef::GetQualityStatusEffectText(const MasteryEffect& effect, int32_t quality) const {
  if (effect.m_TypeOfEffect != Raid::MasteryEffectType::APPLY_STATUS_EFFECT) return {};
  // Qualities count from 1, so quality 2 reads index 1. Zero and negative values read the first
  // entry; casting them unchecked would give a huge index.
  const std::size_t index = quality > 1 ? static_cast<std::size_t>(quality - 1) : 0;
  if (index >= effect.m_QualityStatusEffectValues.size()) return {};
  // The blank skill carries this one status effect and nothing else, so the skill template
  // describes it alone. The result still holds tags such as "[statusEffect1]" for the caller to
  // fill.
  Raid::Skill blank;
  blank.m_RaidStatusEffects.emplace();
  blank.m_RaidStatusEffects->push_back(
      SimDataConverter::CreateStatusEffectData(&effect.m_QualityStatusEffectValues[index]));
  return DescriptionTables::Skills().GetDescriptionTemplateText(blank);
}

void MasteryDef::RefreshDescription() {
  if (m_HasCustomDescription) {
    m_RawMasteryDescription = m_MasteryDescription;
    return;
  }
  BuildAutomaticDescription();
  // The raw text must be set before the preview is made, because GetMasteryDescription fills the
  // placeholders of the raw text.
  m_RawMasteryDescription = m_AutomaticMasteryDescription;
  int32_t quality = m_DescriptionQualityPreview;
  // An out-of-range preview quality is read as 1; the stored setting itself is not changed.
  if (quality < 1 || quality > GetQualityTierCount()) quality = 1;
  m_MasteryDescription = GameUtils::GetMasteryDescription(*this, nullptr, quality, false, false);
}
