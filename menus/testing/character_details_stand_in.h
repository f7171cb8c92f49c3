// STAND-IN for the hero details popup, which the hero collection's screens
// will bring: the parts the hero details tour leads through, with what the
// tour shows on them recorded. Tests open and close its panels as the
// player would.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_node.h"
#include "menus/tutorials/menus_tutorial_screens.h"

namespace menus_testing {

// Takes the tour's calls into public fields and answers its questions from other public fields, so
// a test drives the tour by writing some and checks it by reading the rest. The two sides are not
// joined: no override opens a panel, equips a skill or raises the level, so such progress comes
// from the test's own writes. Positions are worked out from the index and fixed numbers, not from
// laid-out nodes.
class StandInCharacterDetails : public engine::Component, public tutorials::CharacterDetailsTutorialView {
 public:
  // Needed because declaring the copy constructor suppresses the implicit default one.
  StandInCharacterDetails() = default;
  StandInCharacterDetails(const StandInCharacterDetails&) = default;

  void SetHeroTutorialInProgress(bool inProgress) override { heroTutorialInProgress = inProgress; }
  // The id is copied into a string, so it must not be null. A later id for the same panel replaces
  // the earlier one.
  void ShowMessage(MessagePanel panel, const char* textId) override { messages[panel] = textId; }
  void ShowClickToContinue(bool show) override { clickToContinue = show; }
  // Lowering stores false rather than erasing, so a missing key means the part was never touched.
  void Highlight(Part part, bool lifted) override { lifts[part] = lifted; }
  engine::Vec3 HeroDragOrigin() const override { return {200.0f, 500.0f, 0.0f}; }
  engine::Vec3 HeroDragEnd() const override { return {200.0f, 200.0f, 0.0f}; }
  const engine::RectNode* EditDeckButton() const override { return editDeck.Get(); }
  const engine::RectNode* EditPerkButton() const override { return editPerk.Get(); }
  void SetEditPerkInteractable(bool interactable) override { editPerkInteractable = interactable; }

  bool IsSkillbookOpen() const override { return skillbookOpen; }
  std::vector<std::string> SkillbookEntries() const override { return bookEntries; }
  engine::Vec3 SkillbookEntryPosition(int index) const override {
    // Index 2 gives x = 800. The index is not checked against `bookEntries`.
    return {600.0f + 100.0f * static_cast<float>(index), 300.0f, 0.0f};
  }
  void HighlightSkillbookEntry(int index, bool lifted) override { entryLifts[index] = lifted; }
  std::string SelectorSlotSkill(int index) const override {
    // The size is cast to int to keep the comparison signed. With the two default skills, index 1
    // gives "skill_0008", while -1 and 2 give an empty string.
    return index >= 0 && index < static_cast<int>(equipped.size()) ? equipped[static_cast<std::size_t>(index)] : "";
  }
  engine::Vec3 SelectorSlotPosition(int index) const override {
    return {1000.0f + 100.0f * static_cast<float>(index), 800.0f, 0.0f};
  }
  const engine::RectNode* SkillbookCloseButton() const override { return closeBook.Get(); }

  bool IsPerkPanelOpen() const override { return perkPanelOpen; }
  int PerkEntryCount() const override { return perkEntries; }
  engine::Vec3 PerkEntryPosition(int index) const override {
    return {600.0f, 300.0f + 50.0f * static_cast<float>(index), 0.0f};
  }
  engine::Vec3 PerkSlotPosition(int index) const override {
    return {1400.0f + 100.0f * static_cast<float>(index), 800.0f, 0.0f};
  }
  engine::Task ScrollUpPerks() override {
    ++perkScrolls;
    // Makes the function a coroutine; it awaits nothing, and the entry positions stay as they
    // were.
    co_return;
  }

  int HeroLevel() const override { return heroLevel; }
  const engine::RectNode* LevelUpButton() const override { return levelUp.Get(); }
  bool IsLevelUpPanelOpen() const override { return levelUpPanelOpen; }
  const engine::RectNode* LevelUpPanelButton() const override { return levelUpPanelButton.Get(); }

  // The message a panel shows; empty when hidden.
  std::string Message(MessagePanel panel) const {
    // `find` works on the const map and adds no entry for a panel that was merely asked about.
    const auto it = messages.find(panel);
    return it != messages.end() ? it->second : std::string();
  }

  bool heroTutorialInProgress = false;
  std::map<MessagePanel, std::string> messages;
  std::map<Part, bool> lifts;
  std::map<int, bool> entryLifts;
  bool clickToContinue = false;
  // Starts true, so a tour that disables the button leaves a visible change.
  bool editPerkInteractable = true;
  bool skillbookOpen = false;
  bool perkPanelOpen = false;
  bool levelUpPanelOpen = false;
  std::vector<std::string> bookEntries{"skill_0001", "skill_0002"};
  std::vector<std::string> equipped{"skill_0005", "skill_0008"};
  int perkEntries = 2;
  int perkScrolls = 0;
  int heroLevel = 3;
  engine::Ref<engine::RectNode> editDeck;
  engine::Ref<engine::RectNode> editPerk;
  engine::Ref<engine::RectNode> closeBook;
  engine::Ref<engine::RectNode> levelUp;
  engine::Ref<engine::RectNode> levelUpPanelButton;
};

}  // namespace menus_testing
