/*
 * Readies one reward kind's starting point: SetPosition places the spawner and its amount label,
 * and StartSpawning writes the amount, such as +250, and plays the label's intro.
 */
#include "ui/toolkit/flying/flying_item_spawner.h"

#include <string>

namespace ui {

void FlyingItemSpawner::StartSpawning(int amount) {
  engine::Label* label = m_AmountLabel.Get();
  UIAnimationHandler* intro = m_AmountLabelIntro.Get();
  // Both handles are needed; with either missing, neither the text nor the intro changes.
  if (label == nullptr || intro == nullptr) return;
  std::string text = std::to_string(amount);
  text.insert(text.begin(), '+');
  label->SetText(text);
  intro->GetObject().SetActive(true);
  intro->PlaySequence();
}

void FlyingItemSpawner::SetPosition(engine::Vec3 position) {
  GetObject().GetTransform().SetPosition(position);
  if (engine::Label* label = m_AmountLabel.Get()) {
    label->GetObject().GetTransform().SetPosition({position.x, position.y - kLabelDrop, position.z});
  }
}

}  // namespace ui
