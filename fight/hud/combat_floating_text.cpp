/*
 * Turns combat events into rich text on one label, with colours, an optional splash and a fade.
 * Each Setup overload stores the destroy flag and then writes the label, splash and colours
 * through the small helpers at the end, which skip references that are empty. Two scales are kept
 * apart: Setup enlarges the object's own transform, while the enable and disable hooks collapse
 * m_AnimatedRoot. OnStart records the object's scale after Setup has changed it, and OnDisabled
 * either destroys the object or restores that scale.
 */
#include "fight/hud/combat_floating_text.h"

#include "content/defs/status_effect_def.h"
#include "content/describe/description_text_builder.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "core/text_ids/text_ids.h"
#include "engine/core/engine.h"
#include "fight/hud/status_texts.h"

namespace fight {

namespace {

constexpr engine::Color kWhite = engine::Color::White();
constexpr engine::Color kBlack = engine::Color::Black();
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};

struct StatRow {
  const char* key;
  const char* sprite;
  // Adds "%" after the number: ATK 4 reads "+4%", HP 4 reads "+4".
  bool percent;
};

constexpr StatRow kStatRows[] = {
    {"HP", "health", false},       {"ATK", "attack", true},           {"SUPP", "healing", true},
    {"CRIT", "crit_chance", true}, {"CRIT DMG", "crit_damage", true},
};

// The highlight colour of the status around its tinted icon (no icon
// without a keyword entry).
std::string ColouredIcon(const StatusEffectDef& status) {
  const std::optional<std::string> icon = fight::StatusIconName(status);
  if (!icon.has_value()) return {};
  return DescriptionTextBuilder::GetHighlightColorTag(status.m_IsBuff) + fight::TintedSpriteTag(icon) + "</color>";
}

}  // namespace

void CombatFloatingText::Setup(const std::string& text, bool critical, bool effective, bool unkillable, bool instakill,
                               bool kill, Raid::TypeOfSkill kind, const std::string& sourceStatusId, bool scaleUp,
                               bool destroyWhenDisabled) {
  m_DestroyWhenDisabled = destroyWhenDisabled;
  std::string suffix;
  // An id without a definition leaves the suffix empty, so the text carries no empty brackets.
  if (const StatusEffectDef* source = fight::FindStatusEffect(sourceStatusId)) {
    const std::string icon = ColouredIcon(*source);
    if (!icon.empty()) suffix = "<color=white>(</color>" + icon + "<color=white>)</color>";
  }
  // An execution replaces the number and the source icon together: "-25" from a poison shows just
  // the executed text. The death mark is appended afterwards, so it survives the replacement.
  std::string body = instakill ? TextIds::Misc::TidExecuted() : text + suffix;
  if (kill) body += kDeathMark;
  if (engine::Label* label = m_FloatingText.Get()) label->SetText(body);
  SetAlpha(1.0f);
  KeepBoldAndStrikethrough();
  if (engine::Image* splash = m_SplashImage.Get()) splash->SetEnabled(true);

  // The bonuses add up: critical, effective and instakill together give 1.1 + 0.1 + 0.1 = 1.3. The
  // sum multiplies the current scale instead of replacing it, so two critical calls on one object
  // give 1.1 * 1.1 = 1.21.
  float factor = critical ? 1.1f : 1.0f;
  if (effective) factor += 0.1f;
  if (instakill) factor += 0.1f;
  if (scaleUp) {
    engine::Transform& transform = GetObject().GetTransform();
    transform.SetLocalScale(transform.LocalScale() * factor);
  }

  // White on black stands for the kinds that fall to the default branch, such as ANY or ULTIMATE,
  // whatever the flags say.
  engine::Color colour = kWhite;
  engine::Color outline = kBlack;
  switch (kind) {
    case Raid::TypeOfSkill::DAMAGE:
      if (critical && effective) {
        ShowSplash(m_VulnerableCriticalDamage);
      } else if (critical) {
        ShowSplash(m_CriticalDamage);
      } else if (effective) {
        ShowSplash(m_VulnerableDamage);
      } else {
        ShowSplash(nullptr);
      }
      // The unkillable flag matters in this branch alone; heals and shields ignore it.
      colour = unkillable ? kYellow : kRed;
      if (unkillable) outline = kUnkillableOutline.ToColor();
      break;
    case Raid::TypeOfSkill::HEAL:
      ShowSplash(critical ? m_CriticalHeal : nullptr);
      colour = kGreen;
      break;
    case Raid::TypeOfSkill::SHIELD:
      ShowSplash(critical ? m_CriticalShield : nullptr);
      colour = critical ? kWhite : kCyan;
      break;
    default:
      ShowSplash(nullptr);
      break;
  }
  SetColours(colour, outline);
}

// Passing scaleUp as true changes nothing here, because with no flag set the factor stays 1.0.
void CombatFloatingText::Setup(const std::string& text, bool destroyWhenDisabled) {
  Setup(text, false, false, false, false, false, Raid::TypeOfSkill::ANY, std::string(), true, destroyWhenDisabled);
}

void CombatFloatingText::Setup(const StatusEffectDef& status, int amount, bool gained, bool destroyWhenDisabled) {
  m_DestroyWhenDisabled = destroyWhenDisabled;
  // Looked up for invisible statuses too, so a missing keyword is reported.
  const std::optional<std::string> icon = fight::StatusIconName(status);
  const std::string prefix = status.m_IsInvisible ? std::string() : fight::TintedSpriteTag(icon);
  ShowSplash(nullptr);
  std::string text = prefix + GameUtils::GetTranslation(status.m_NameTID);
  if (status.m_HasAmount) {
    text.append(" ").append(std::to_string(amount));
    if (status.m_AmountIsPercentage) text.append("%");
  }
  // A lost status overwrites the styles to force the strikethrough, while a gained one keeps what
  // the label already has of the two allowed styles.
  if (engine::Label* label = m_FloatingText.Get()) {
    label->SetText(text);
    if (gained) {
      KeepBoldAndStrikethrough();
    } else {
      label->SetStyles(engine::FontStyles::Bold | engine::FontStyles::Strikethrough);
    }
  }
  SetAlpha(gained ? 1.0f : 0.5f);
  SetColours(fight::StatusColour(status.m_IsBuff), kBlack);
}

void CombatFloatingText::Setup(int value, const std::string& statKey, bool destroyWhenDisabled) {
  m_DestroyWhenDisabled = destroyWhenDisabled;
  ShowSplash(nullptr);
  // Zero counts as no gain: it is drawn in red and, further down, without a plus sign. Negative
  // values bring their own minus from to_string. Alpha and font styles are left as the previous
  // use of the text set them.
  SetColours(value >= 1 ? kStatGain.ToColor() : kRed, kBlack);
  const StatRow* row = nullptr;
  // The keys in the table are distinct, so running on to the end still finds at most one row.
  for (const StatRow& candidate : kStatRows) {
    if (statKey == candidate.key) row = &candidate;
  }
  std::string sprite;
  std::string valueText;
  if (row != nullptr) {
    sprite = row->sprite;
    valueText = std::to_string(value);
    if (row->percent) valueText.append("%");
  } else {
    GameUtils::GameLog::LogError("Trying to display the image of a non-written stat type", true);
  }
  if (engine::Label* label = m_FloatingText.Get()) {
    std::string text = fight::TintedSpriteTag(sprite);
    if (value > 0) text.append("+");
    label->SetText(text.append(valueText));
  }
}

void CombatFloatingText::Setup(const StatusEffectDef& blocked, const StatusEffectDef& blocker,
                               bool destroyWhenDisabled) {
  m_DestroyWhenDisabled = destroyWhenDisabled;
  const std::string blockedIcon = ColouredIcon(blocked);
  const std::string blockerIcon = ColouredIcon(blocker);
  ShowSplash(nullptr);
  if (engine::Label* label = m_FloatingText.Get()) {
    label->SetText("(" + blockedIcon + " " + TextIds::Gameplay::TidBlocked() + " " + blockerIcon + ")");
  }
  KeepBoldAndStrikethrough();
  SetAlpha(1.0f);
  SetColours(kWhite, kBlack);
}

// Collapsing at each enable makes the animation grow the text from nothing instead of first
// showing it at the size it had before.
void CombatFloatingText::OnEnabled() { CollapseAnimatedRoot(); }

// Runs after the Setup made in the same frame, so the recorded scale includes the critical or
// effective bonus and a replay keeps it.
void CombatFloatingText::OnStart() { m_InitialScale = GetObject().GetTransform().LocalScale(); }

void CombatFloatingText::OnDisabled() {
  if (m_DestroyWhenDisabled) {
    // The object may be getting disabled because it is already being destroyed; the check avoids
    // asking for that a second time.
    if (!GetObject().IsPendingDestroy()) engine::Destroy(GetObject());
    return;
  }
  GetObject().GetTransform().SetLocalScale(m_InitialScale);
  CollapseAnimatedRoot();
}

void CombatFloatingText::SetColours(engine::Color text, engine::Color outline) {
  engine::Label* label = m_FloatingText.Get();
  if (label == nullptr) return;
  label->SetColor(text);
  label->SetOutline(outline, label->OutlineWidth());
}

// Masks the current styles and adds none: italic with strikethrough becomes strikethrough alone,
// and a label that is not bold stays so.
void CombatFloatingText::KeepBoldAndStrikethrough() {
  if (engine::Label* label = m_FloatingText.Get()) {
    label->SetStyles(label->Styles() & (engine::FontStyles::Bold | engine::FontStyles::Strikethrough));
  }
}

// A null sprite disables the image but leaves its last sprite assigned, so the enabled state
// decides whether a splash is seen.
void CombatFloatingText::ShowSplash(const engine::SpritePtr& sprite) {
  engine::Image* splash = m_SplashImage.Get();
  if (splash == nullptr) return;
  splash->SetEnabled(sprite != nullptr);
  if (sprite != nullptr) splash->SetSprite(sprite);
}

void CombatFloatingText::SetAlpha(float alpha) {
  if (engine::UiGroup* group = m_CanvasGroup.Get()) group->SetAlpha(alpha);
}

void CombatFloatingText::CollapseAnimatedRoot() {
  if (engine::Object* root = m_AnimatedRoot.Get()) root->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

}  // namespace fight
