/*
 * Fills one status icon in two stages: the setters copy a status into the fields, then
 * RefreshVisuals redraws picture, colour, material, frame and amount from those fields.
 * SetupTooltip rewrites the keyword text separately, in the setters that call it. MakeExtraStatus
 * works the other way round and writes to the widgets directly, leaving the definition and the
 * amount in place behind the new picture. Its flag then protects that form from SetBlank until
 * SetStatusEffect clears it. Widget references that resolve to null are skipped, so an icon
 * without widgets still carries its values.
 */
#include "fight/hud/status_effect_handler.h"

#include "content/defs/status_effect_def.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_button.h"
#include "content/describe/keyword_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/composite_format.h"
#include "core/text_ids/text_ids.h"
#include "core/utils/manager_access.h"
#include "engine/core/object.h"
#include "sim/values/rounding.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

namespace {

constexpr float kIconSide = 64.0f;

// The icon's picture: the definition's HUD image, by its address.
engine::SpritePtr HudPicture(const StatusEffectDef& def) {
  // An empty address gives a null sprite. The icon then has no picture but keeps its definition,
  // which is not the same as being blanked.
  if (def.m_MobileHUDImage.empty()) return nullptr;
  return engine::Sprite::Make(def.m_MobileHUDImage, kIconSide, kIconSide);
}

}  // namespace

StatusEffectHandler::StatusDisplayData::StatusDisplayData(bool isHud, const StatusEffectDef* def,
                                                          Raid::StatusEffectView status, std::string characterId,
                                                          bool isPrediction)
    : m_IsHUD(isHud),
      m_StatusEffectDef(def),
      m_Status(std::move(status)),
      m_CharacterId(std::move(characterId)),
      m_IsPrediction(isPrediction) {}

StatusEffectHandler::StatusDisplayData::StatusDisplayData(bool isHud, const StatusEffectDef* def,
                                                          Raid::Expiration expiration, Raid::Decimal amount,
                                                          bool guaranteed, bool firstRound, std::string characterId,
                                                          bool isPrediction)
    : m_IsHUD(isHud), m_StatusEffectDef(def), m_CharacterId(std::move(characterId)), m_IsPrediction(isPrediction) {
  // Without a definition the status id stays at its default, as there is nothing to take it from.
  if (def != nullptr) m_Status.m_Id = def->m_Id;
  m_Status.m_Expiration = expiration;
  m_Status.m_Amount = amount;
  m_Status.m_IsGuaranteed = guaranteed;
  m_Status.m_FirstRound = firstRound;
}

void StatusEffectHandler::StatusDisplayData::UpdateValues(Raid::Expiration expiration, Raid::Decimal amount,
                                                          bool guaranteed, bool firstRound, std::string characterId) {
  m_Status.m_Expiration = expiration;
  m_Status.m_Amount = amount;
  m_Status.m_IsGuaranteed = guaranteed;
  m_Status.m_FirstRound = firstRound;
  m_CharacterId = std::move(characterId);
}

void StatusEffectHandler::SetStatusEffect(bool isHud, const StatusEffectDef* def, Raid::Expiration expiration,
                                          bool guaranteed, bool firstRound, float amount,
                                          const std::string& characterId, bool isPrediction) {
  m_StatusEffectDef = def;
  m_IsHUD = isHud;
  m_Expiration = expiration;
  m_Amount = amount;
  m_FirstRound = firstRound;
  m_Guaranteed = guaranteed;
  m_IsPrediction = isPrediction;
  m_CharacterId = characterId;
  if (def != nullptr && def->m_IsInvisible) m_IsInvisible = true;
  // Has to be cleared before RefreshVisuals, which reads it to switch the info tooltip back on and
  // to allow the amount. Otherwise an icon that once stood for the extra statuses would keep both
  // off.
  m_IsExtraStatusDisplay = false;
  RefreshVisuals();
  SetupTooltip();
}

void StatusEffectHandler::SetStatusEffect(const StatusDisplayData& record) {
  SetStatusEffect(record.m_IsHUD, record.m_StatusEffectDef, record.m_Status.m_Expiration,
                  record.m_Status.m_IsGuaranteed, record.m_Status.m_FirstRound, record.m_Status.m_Amount.ToFloat(),
                  record.m_CharacterId, record.m_IsPrediction);
}

// Copying from an icon in the extra-status form yields the status behind it, because that form
// leaves the definition and amount alone. The copy has no frame, because the form drops the
// guarantee.
void StatusEffectHandler::CopyStatusEffect(const StatusEffectHandler& other) {
  m_StatusEffectDef = other.m_StatusEffectDef;
  m_Expiration = other.m_Expiration;
  m_Amount = other.m_Amount;
  m_Guaranteed = other.m_Guaranteed;
  m_FirstRound = other.m_FirstRound;
  m_IsInvisible = other.m_IsInvisible;
  RefreshVisuals();
}

void StatusEffectHandler::CopyStatusEffectOverview(const StatusDisplayData& record) {
  m_StatusEffectDef = record.m_StatusEffectDef;
  m_Expiration = record.m_Status.m_Expiration;
  m_Amount = record.m_Status.m_Amount.ToFloat();
  m_Guaranteed = record.m_Status.m_IsGuaranteed;
  m_FirstRound = record.m_Status.m_FirstRound;
  m_IsInvisible = record.m_StatusEffectDef != nullptr && record.m_StatusEffectDef->m_IsInvisible;
  RefreshVisuals();
  // Must follow RefreshVisuals, which picks the material by the icon's own m_IsPrediction. That
  // flag is not taken from the record, so the record's look has to be laid over the result.
  if (engine::Image* image = m_Image.Get()) image->SetMaterial(record.m_IsPrediction ? m_PredictionMaterial : nullptr);
  SetupTooltip();
}

void StatusEffectHandler::MakeExtraStatus(const std::string& characterId, const engine::SpritePtr& sprite) {
  m_IsExtraStatusDisplay = true;
  if (engine::Label* amount = m_CooldownTextfield.Get()) amount->SetEnabled(false);
  m_CharacterId = characterId;
  if (engine::Image* image = m_Image.Get()) image->SetSprite(sprite);
  // Cleared in the field as well as on the frame, so that a later redraw from the fields does not
  // bring the frame back.
  m_Guaranteed = false;
  if (engine::Image* frame = m_GuaranteedFrameImage.Get()) frame->SetEnabled(false);
  if (auto* tooltip = GetObject().Get<ui::InfoTooltipProvider>()) tooltip->SetEnabled(false);
}

void StatusEffectHandler::SetBlank() {
  // A HUD row can blank its icons without wiping the one that stands for the rest; picture and
  // stored status both stay.
  if (m_IsExtraStatusDisplay) return;
  m_StatusEffectDef = nullptr;
  if (engine::Image* frame = m_GuaranteedFrameImage.Get()) frame->SetEnabled(false);
  if (engine::Label* amount = m_CooldownTextfield.Get()) amount->SetEnabled(false);
  if (engine::Image* image = m_Image.Get()) {
    image->SetSprite(nullptr);
    // RefreshVisuals sets the colour back to white when the next status arrives.
    image->SetColor(engine::Color::Clear());
  }
}

void StatusEffectHandler::RefreshVisuals() {
  const bool amountSuppressed = m_IsHUD && GameUtils::IsMobile();
  if (auto* tooltip = GetObject().Get<ui::InfoTooltipProvider>()) tooltip->SetEnabled(!m_IsExtraStatusDisplay);
  if (engine::Image* image = m_Image.Get()) {
    if (m_StatusEffectDef == nullptr) {
      // SetBlank also switches off frame and amount, so nothing below is left to do. Without an
      // image this branch is not reached, and the definition test in `shown` covers the null
      // instead.
      SetBlank();
      return;
    }
    image->SetSprite(HudPicture(*m_StatusEffectDef));
    image->SetColor(engine::Color::White());
    image->SetMaterial(m_IsPrediction ? m_PredictionMaterial : nullptr);
  }
  if (engine::Image* frame = m_GuaranteedFrameImage.Get()) frame->SetEnabled(m_Guaranteed && !m_IsInvisible);
  engine::Label* amount = m_CooldownTextfield.Get();
  if (amount == nullptr) return;
  // The definition is tested first because the rest of the condition and the lines after the
  // return dereference it. On mobile an amount of 3 is hidden on a HUD icon and still drawn on an
  // overview icon, whose m_IsHUD is false.
  const bool shown = m_StatusEffectDef != nullptr && m_StatusEffectDef->m_HasAmount && m_Amount > 0.0f &&
                     !amountSuppressed && !m_IsExtraStatusDisplay;
  amount->SetEnabled(shown);
  if (!shown) return;
  // Halves go to the even neighbour: 2.5 is drawn as "2" and 3.5 as "4".
  std::string text = std::to_string(Raid::RoundFloatToInt(m_Amount));
  if (m_StatusEffectDef->m_AmountIsPercentage) text.append("%");
  amount->SetText(text);
}

std::string StatusEffectHandler::TooltipText(const StatusEffectDef& def, bool firstRound) {
  std::string tag = "<b>[";
  // An identifier ABC becomes "<b>[ABCK]</b>" before FormatKeywords resolves it.
  tag.append(def.m_KeywordIdentifier).append("K]</b>");
  std::string text = DescriptionTextBuilder::FormatKeywords(tag);
  std::string description;
  const DescriptionsHolder* holder = GameUtils::GameData().GetDescriptionsHolder();
  // Without a keyword table the description stays empty and the tooltip is just the keyword line.
  if (holder != nullptr && holder->m_KeywordDescriptions != nullptr) {
    description = holder->m_KeywordDescriptions->GetKeywordDescription(def.m_KeywordIdentifier);
  }
  text.append("\n").append(description);
  if (def.m_Expiration == Raid::Expiration::TWO_ROUNDS) {
    const std::string remaining = TextIds::Skilldesc::TidRemainingTurns();
    text.append("\n<size=75%><color=#969696>");
    // The count comes from the first-round flag alone: 2 while it is set, 1 afterwards. Other
    // expirations get no such line.
    text.append(GameUtils::FormatComposite(remaining, {firstRound ? "2" : "1"}));
    text.append("</color></size>");
  }
  return text;
}

void StatusEffectHandler::SetupTooltip() {
  auto* button = GetObject().Get<KeywordButton>();
  // TooltipText takes the definition by reference, so a null one has to stop here.
  if (button == nullptr || m_StatusEffectDef == nullptr) return;
  button->Setup(TooltipText(*m_StatusEffectDef, m_FirstRound), kTooltipScale);
}

}  // namespace fight
