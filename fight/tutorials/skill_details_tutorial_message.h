// What the in-fight tutorial asks of the skill details popup, which the
// menus build: the tutorial's message shown over the card while its
// details are read, until the popup closes.
#pragma once

#include <string>

namespace fight {

class SkillDetailsTutorialMessage {
 public:
  virtual ~SkillDetailsTutorialMessage() = default;
  // `textId` is shown translated (the term itself without a translation);
  // an empty id keeps the text shown before.
  virtual void ShowTutorialHighlight(bool shown, const std::string& textId) = 0;

 protected:
  SkillDetailsTutorialMessage() = default;
  SkillDetailsTutorialMessage(const SkillDetailsTutorialMessage&) = default;
  SkillDetailsTutorialMessage& operator=(const SkillDetailsTutorialMessage&) = default;
};

}  // namespace fight
