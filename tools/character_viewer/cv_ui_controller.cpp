/*
 * Fills one panel's lists and turns the choices made in them into spawn and play requests to the
 * overlay. Set-up fills the character lists and then selects an entry, so the ordinary change
 * handler also does the first spawn. Choices are read back as text, and a skill or animation is
 * then looked up by that text among the entries kept here. One index field marks a character or
 * aspect change in progress, and the change handler ignores events that arrive while it is set.
 */
#include "tools/character_viewer/cv_ui_controller.h"

#include <algorithm>
#include <cctype>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "core/log/game_log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "tools/character_viewer/character_viewer_manager.h"
#include "tools/character_viewer/cv_ui_manager.h"

namespace tools {

namespace {

void Fill(engine::Dropdown* list, const std::vector<std::string>& texts) {
  if (list == nullptr) return;
  list->ClearOptions();
  list->AddOptions(texts);
}

// An unset list or a value outside its options gives an empty text, so callers can use the result
// without a bounds check of their own.
std::string ChosenText(const engine::Dropdown* list) {
  if (list == nullptr) return {};
  const std::vector<engine::DropdownOption>& options = list->Options();
  const int value = list->Value();
  return value >= 0 && static_cast<std::size_t>(value) < options.size() ? options[static_cast<std::size_t>(value)].text
                                                                        : std::string();
}

void SetListColor(engine::Dropdown* list, const engine::Color& color) {
  if (list == nullptr) return;
  if (engine::Image* image = list->GetObject().Get<engine::Image>()) image->SetColor(color);
}

// The "Non selected" entry takes index 0, so real names start at 1. The change handler relies on
// this: setting a list to 0 clears its choice, and only a value above 0 earns the highlight.
std::vector<std::string> EnemyNames(const std::vector<const EnemyDef*>& enemies, Raid::Element element) {
  std::vector<std::string> names = {CharacterViewerManager::kNonSelected};
  for (const EnemyDef* enemy : enemies) {
    if (enemy->m_Element == element) names.push_back(enemy->Name);
  }
  return names;
}

}  // namespace

std::string NormalizeName(const std::string& text) {
  std::string normal;
  for (const char c : text) {
    // The casts to unsigned char matter because these character functions are undefined for
    // negative values, which a plain char can hold for bytes outside ASCII.
    if (std::isspace(static_cast<unsigned char>(c)) != 0) continue;
    normal.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return normal;
}

CVUIController::CVUIController() {
  RegisterCall("PlaySkill", &CVUIController::PlaySkill);
  RegisterCall("OnAnimationButtonClick", &CVUIController::OnAnimationButtonClick);
  RegisterCall("OnInputFieldSkillValueChange", &CVUIController::OnInputFieldSkillValueChange);
  RegisterCall("OnDropdownValueChange", &CVUIController::OnDropdownValueChange);
}

void CVUIController::SetUp(CVUIManager& owner, const std::vector<const HeroDef*>& heroes,
                           const std::vector<const EnemyDef*>& enemies) {
  // Has to be set before the selection at the end, because the spawn it causes goes out through
  // this reference.
  m_OverlayManager = engine::Ref<CVUIManager>(&owner);
  // An index left over from an earlier change would make the handler ignore that selection.
  m_ChangingIndex = -1;
  SetDropdowns(heroes);
  SetDropdowns(enemies);
  // The first definition after "Non selected": its change spawns it.
  engine::Dropdown* first = m_Opponent ? m_DropdownFireEnemies.Get() : m_DropdownHeroes.Get();
  if (first != nullptr) first->SetValue(1);
}

void CVUIController::SetDropdowns(const std::vector<const HeroDef*>& heroes) {
  std::vector<std::string> names = {CharacterViewerManager::kNonSelected};
  for (const HeroDef* hero : heroes) names.push_back(hero->Name);
  Fill(m_DropdownHeroes.Get(), names);
}

void CVUIController::SetDropdowns(const std::vector<const EnemyDef*>& enemies) {
  // An enemy whose element is none of these three appears in no list.
  Fill(m_DropdownFireEnemies.Get(), EnemyNames(enemies, Raid::Element::FIRE));
  Fill(m_DropdownNatureEnemies.Get(), EnemyNames(enemies, Raid::Element::NATURE));
  Fill(m_DropdownWaterEnemies.Get(), EnemyNames(enemies, Raid::Element::WATER));
}

// Keeps the pairs for the animation button and shows each as text: an original clip "Idle"
// overridden by "HeroIdle" reads "Idle (HeroIdle)", and one without an override reads "Idle
// (EMPTY)". OnAnimationButtonClick takes this text apart again, so the format and that method must
// change together.
void CVUIController::SetDropdowns(const OverridePairs& overrides) {
  m_AnimationOverrides = overrides;
  std::vector<std::string> texts;
  for (const engine::AnimatorOverrideController::Entry& pair : overrides) {
    const std::string base = pair.original != nullptr ? pair.original->Name() : std::string();
    texts.push_back(base + (pair.override != nullptr ? " (" + pair.override->Name() + ")" : std::string(" (EMPTY)")));
  }
  Fill(m_DropdownAnimations.Get(), texts);
}

void CVUIController::SetSkillOptions(const std::vector<const SkillDef*>& skills, bool keep) {
  // The search passes false here, so narrowing the options does not lose the full list that the
  // next search has to start from. The pointers are borrowed and must stay valid for as long as
  // they are held.
  if (keep) m_SkillList = skills;
  std::vector<std::string> names;
  for (const SkillDef* skill : skills) names.push_back(skill->Name);
  Fill(m_DropdownSkill.Get(), names);
}

void CVUIController::SetAspectDropdownOptions(const std::optional<std::vector<const HeroVariantDef*>>& variants) {
  engine::Dropdown* aspects = m_DropdownAspect.Get();
  if (aspects == nullptr) return;
  aspects->ClearOptions();
  // No value at all leaves the list empty, whereas an empty vector still gives the default entry.
  if (!variants) return;
  std::vector<std::string> names = {CharacterViewerManager::kDefaultScene};
  for (const HeroVariantDef* variant : *variants) names.push_back(variant->Name);
  aspects->AddOptions(names);
}

engine::Dropdown* CVUIController::ListOf(const std::string& dropdownId) const {
  if (dropdownId == kAspects) return m_DropdownAspect.Get();
  if (dropdownId == kHeroes) return m_DropdownHeroes.Get();
  if (dropdownId == kFireEnemies) return m_DropdownFireEnemies.Get();
  if (dropdownId == kNatureEnemies) return m_DropdownNatureEnemies.Get();
  if (dropdownId == kWaterEnemies) return m_DropdownWaterEnemies.Get();
  return nullptr;
}

void CVUIController::OnDropdownValueChange(const std::string& dropdownId) {
  // Resetting the other lists further down changes their values too; without this guard each reset
  // would be handled as a new choice and spawn again.
  if (m_ChangingIndex != -1) return;
  CVUIManager* overlay = m_OverlayManager.Get();
  engine::Dropdown* list = ListOf(dropdownId);
  if (list == nullptr) {
    GameUtils::GameLog::LogError("Unknown dropdownId: " + dropdownId, true);
    m_ChangingIndex = -1;
    return;
  }
  // Closes the guard before the spawn, so list changes made during it are ignored as well. Each
  // way out from here must put back -1, or the panel stops reacting to its character and aspect
  // lists.
  m_ChangingIndex = list->Value();
  if (dropdownId == kAspects) {
    if (overlay != nullptr) overlay->SpawnAspect(ChosenText(list), m_Opponent);
    m_ChangingIndex = -1;
    return;
  }
  // Index 0 is forwarded as well, with its "Non selected" text as the name; it only goes without
  // the highlight.
  if (overlay != nullptr) overlay->SpawnCharacter(ChosenText(list), dropdownId == kHeroes, m_Opponent);
  SetDefaultDropdownColor();
  if (m_ChangingIndex > 0) SetListColor(list, kChosenListColor);
  std::vector<engine::Dropdown*> resets;
  // A hero choice leaves the aspect list alone, while an enemy choice resets it along with the
  // hero list and the other two enemy lists. The chosen list is left out, so its own value stands.
  if (dropdownId == kHeroes) {
    resets = {m_DropdownFireEnemies.Get(), m_DropdownNatureEnemies.Get(), m_DropdownWaterEnemies.Get()};
  } else {
    resets = {m_DropdownAspect.Get(), m_DropdownHeroes.Get()};
    for (engine::Dropdown* enemies :
         {m_DropdownFireEnemies.Get(), m_DropdownNatureEnemies.Get(), m_DropdownWaterEnemies.Get()}) {
      if (enemies != list) resets.push_back(enemies);
    }
  }
  for (engine::Dropdown* other : resets) {
    if (other != nullptr) other->SetValue(0);
  }
  m_ChangingIndex = -1;
}

void CVUIController::OnInputFieldSkillValueChange() {
  const engine::TextInput* field = m_InputFieldSkill.Get();
  const std::string text = field != nullptr ? field->Text() : std::string();
  if (text.empty()) {
    SetSkillOptions(m_SkillList, false);
    return;
  }
  // A search for "e B" becomes "eb" and finds "Fire Ball", compared as "fireball". A text of
  // nothing but spaces becomes empty, which is found in every name, so the whole list is shown.
  const std::string wanted = NormalizeName(text);
  std::vector<const SkillDef*> found;
  for (const SkillDef* skill : m_SkillList) {
    if (NormalizeName(skill->Name).find(wanted) != std::string::npos) found.push_back(skill);
  }
  SetSkillOptions(found, false);
}

void CVUIController::PlaySkill() {
  const engine::Dropdown* skills = m_DropdownSkill.Get();
  CVUIManager* overlay = m_OverlayManager.Get();
  if (skills == nullptr || overlay == nullptr) return;
  // Also covers an empty list, for instance after a search without hits: value 0 is not below size
  // 0.
  if (skills->Value() >= static_cast<int>(skills->Options().size())) return;
  const CharacterViewerManager* viewer = overlay->m_CharacterViewerManager.Get();
  // The overlay's Enter keys call this method directly, past the button that Block disables, so a
  // running visualization has to be checked for here.
  if (viewer == nullptr || viewer->m_VisualizationPlaying) return;
  const std::string chosen = ChosenText(skills);
  // Searches the full list, not the narrowed one, because option indexes shift with the search. If
  // two skills share a name, the first is played.
  const auto skill =
      std::find_if(m_SkillList.begin(), m_SkillList.end(), [&chosen](const SkillDef* s) { return s->Name == chosen; });
  if (skill != m_SkillList.end()) overlay->PlaySkill(**skill, m_Opponent);
}

void CVUIController::OnAnimationButtonClick() {
  const std::string text = ChosenText(m_DropdownAnimations.Get());
  // Takes the part before the first space, so "Idle (HeroIdle)" gives "Idle", which is then
  // compared with the names of the original clips.
  const std::string stateName = text.substr(0, text.find(' '));
  if (text.find("(EMPTY)") != std::string::npos) return;
  CVUIManager* overlay = m_OverlayManager.Get();
  const auto pair = std::find_if(
      m_AnimationOverrides.begin(), m_AnimationOverrides.end(),
      [&stateName](const auto& entry) { return entry.original != nullptr && entry.original->Name() == stateName; });
  if (pair != m_AnimationOverrides.end() && overlay != nullptr)
    overlay->PlayAnim(m_Opponent, stateName, pair->override);
}

// The skill list and its search field are not among these controls, so a skill can still be picked
// while the panel is blocked. The element type is spelled out because the list mixes buttons and
// dropdowns, from which no common pointer type would be deduced.
void CVUIController::Block(bool block) {
  for (engine::Focusable* control : std::initializer_list<engine::Focusable*>{
           m_PlaySkillButton.Get(), m_DropdownHeroes.Get(), m_DropdownAspect.Get(), m_DropdownFireEnemies.Get(),
           m_DropdownNatureEnemies.Get(), m_DropdownWaterEnemies.Get(), m_DropdownAnimations.Get(),
           m_PlayAnimationButton.Get()}) {
    if (control != nullptr) control->SetInteractable(!block);
  }
}

void CVUIController::SetDefaultDropdownColor() {
  for (engine::Dropdown* list : {m_DropdownHeroes.Get(), m_DropdownFireEnemies.Get(), m_DropdownNatureEnemies.Get(),
                                 m_DropdownWaterEnemies.Get()}) {
    SetListColor(list, engine::Color::White());
  }
}

bool CVUIController::IsInputFieldFocused() const {
  const engine::TextInput* field = m_InputFieldSkill.Get();
  return field != nullptr && field->IsFocused();
}

}  // namespace tools
