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
#include "ui/kit/refs.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace menus {

// The handles of `CreditsEntryHandler` its layout binds, in one value the
// compiler copies.
struct CreditsEntryRefs : ui::kit::Refs<CreditsEntryRefs> {
  engine::Ref<engine::Label> m_TextTitle;
  engine::Ref<engine::Label> m_TextSubtitle;
};

class CreditsEntryHandler : public engine::Component, public CreditsEntryRefs {
 public:
  void Setup(const std::string& roleTextId, const std::string& name);
};

// The handles of `CreditsHandler` its layout binds, in one value the
// compiler copies.
struct CreditsRefs : ui::kit::Refs<CreditsRefs> {
  engine::Ref<engine::Object> m_EntryPrefab;
  std::vector<engine::Ref<engine::Label>> m_CategoryHeaders;
  std::vector<engine::Ref<engine::Object>> m_CategoryContainers;
};

class CreditsHandler : public engine::Component, public CreditsRefs {
 public:
  // Shared by the panel's copies; none shows nothing.
  std::shared_ptr<const CreditsContents> m_Contents;

  void OnStart() override;
  // Categories beyond the panel's headers or containers are left out, with
  // one error line naming how many.
  void BuildCredits();
};

}  // namespace menus
