// The credits panel: `CreditsHandler` fills it once, when it first starts,
// with one line per credited entry under its category's container and the
// category titles in the headers (in the language current then);
// `CreditsEntryHandler` is one line, a translated role and a name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "menus/credits/credits_contents.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace menus {

class CreditsEntryHandler : public engine::Component {
 public:
  engine::Ref<engine::Label> m_TextTitle;
  engine::Ref<engine::Label> m_TextSubtitle;

  void Setup(const std::string& roleTextId, const std::string& name);
};

class CreditsHandler : public engine::Component {
 public:
  // Shared by the panel's copies; none shows nothing.
  std::shared_ptr<const CreditsContents> m_Contents;
  engine::Ref<engine::Object> m_EntryPrefab;
  std::vector<engine::Ref<engine::Label>> m_CategoryHeaders;
  std::vector<engine::Ref<engine::Object>> m_CategoryContainers;

  void OnStart() override;
  // Categories beyond the panel's headers or containers are left out, with
  // one error line naming how many.
  void BuildCredits();
};

}  // namespace menus
