/*
 * Turns one targeting state into the bools of two animators, the particle's visibility, tint and
 * sprite, and the hover column, then writes it to the journal. A hidden set-up also arms
 * `m_HideIconPending`, which the hide clip's event later consumes through `HideIcon`. Between
 * set-ups `UpdateHover` changes the hover bool alone and leaves the particle and column as they
 * are.
 */
#include "fight/scene/selector_vfx_animators.h"

#include <utility>
#include <vector>

#include "core/utils/hierarchy.h"
#include "engine/core/engine.h"
#include "fight/scene/raid_journal.h"

namespace fight {

namespace {

void SetParameters(engine::Animator* animator, bool show, bool hover, bool selected) {
  if (animator == nullptr) return;
  animator->SetBool("show", show);
  animator->SetBool("hover", hover);
  animator->SetBool("selected", selected);
}

}  // namespace

const char* ToString(SelectorVFXAnimators::SelectorIcon icon) {
  switch (icon) {
    case SelectorVFXAnimators::SelectorIcon::NONE:
      return "NONE";
    case SelectorVFXAnimators::SelectorIcon::RANDOM:
      return "RANDOM";
    case SelectorVFXAnimators::SelectorIcon::X:
      return "X";
    case SelectorVFXAnimators::SelectorIcon::AOE:
      return "AOE";
    case SelectorVFXAnimators::SelectorIcon::ADJACENT:
      return "ADJACENT";
  }
  return "NONE";
}

// The name must match the event that the selector template puts on the icon layer's hide clip.
SelectorVFXAnimators::SelectorVFXAnimators() { RegisterCall("HideIcon", &SelectorVFXAnimators::HideIcon); }

void SelectorVFXAnimators::Setup(bool show, SelectorIcon icon, bool hover, bool selected, bool showBase) {
  // With an icon the ring needs `showBase`; without one it is always allowed. An X with `showBase`
  // false therefore clears all three ring bools while the icon layer still shows.
  const bool baseAllowed = showBase || icon == SelectorIcon::NONE;
  SetParameters(m_AnimatorBase.Get(), show && baseAllowed && !selected, show && baseAllowed && hover,
                selected && baseAllowed);
  SetParameters(m_AnimatorIcons.Get(), show && !selected, show && hover, selected);
  engine::ParticleSystem* particle = m_IconParticle.Get();
  engine::Object* particleObject = particle != nullptr ? &particle->GetObject() : nullptr;
  if (particleObject != nullptr) particleObject->SetActive(icon != SelectorIcon::NONE && show && !selected);
  engine::Object* column = m_HoverColumn.Get();
  // This only switches the column on. Hidden, hovered and selected set-ups leave it as it was, and
  // the X case below, running later, switches it off again.
  if (show && !hover && !selected && column != nullptr) column->SetActive(true);
  if (icon != SelectorIcon::NONE && show) {
    engine::SpritePtr sprite;
    switch (icon) {
      case SelectorIcon::AOE:
      case SelectorIcon::ADJACENT:
        // Areas show on the map's area selectors, not as an icon here.
        if (particleObject != nullptr) particleObject->SetActive(false);
        if (particle != nullptr) particle->startColor = m_BaseColor;
        break;
      case SelectorIcon::X:
        if (column != nullptr) column->SetActive(false);
        if (particle != nullptr) particle->startColor = m_XColor;
        sprite = m_XSprite;
        break;
      case SelectorIcon::RANDOM:
        if (particle != nullptr) particle->startColor = m_BaseColor;
        sprite = m_RandomSprite;
        break;
      case SelectorIcon::NONE:
        break;
    }
    // The area icons leave `sprite` null, which clears the name a previous icon left on the
    // particle.
    if (particle != nullptr) particle->sheetSprite = sprite != nullptr ? sprite->name : std::string();
  }
  // A visible set-up disarms the flag, so a late event from an earlier hide cannot switch off the
  // particle just shown.
  m_HideIconPending = !show;
  Journal(show, icon, selected);
}

void SelectorVFXAnimators::UpdateHover(bool hover) {
  if (engine::Animator* base = m_AnimatorBase.Get()) base->SetBool("hover", hover);
  if (engine::Animator* icons = m_AnimatorIcons.Get()) icons->SetBool("hover", hover);
}

void SelectorVFXAnimators::HideIcon() {
  if (!m_HideIconPending) return;
  if (engine::ParticleSystem* particle = m_IconParticle.Get()) particle->GetObject().SetActive(false);
  m_HideIconPending = false;
}

void SelectorVFXAnimators::Journal(bool show, SelectorIcon icon, bool selected) const {
  // Hidden wins over selected: a set-up with show false is logged as "hidden" even when selected
  // is true.
  const char* state = !show ? "hidden" : selected ? "targeted" : "targetable";
  // Moved in, not copied from a list: a selector's path is long and the
  // line is written for every character at every targeting change.
  std::vector<engine::JournalField> fields;
  fields.reserve(3);
  fields.push_back({"id", GameUtils::GetHierarchyPath(GetObject())});
  fields.push_back({"state", state});
  fields.push_back({"icon", ToString(icon)});
  fight::RaidJournal(GetEngine(), "selector", std::move(fields));
}

}  // namespace fight
