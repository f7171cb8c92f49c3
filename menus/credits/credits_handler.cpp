/*
 * Fills the credits panel from `m_Contents`: a translated title into each category's header and
 * one copy of the line prefab per entry into its container. `OnStart` runs the build.
 * `BuildCredits` only adds lines and removes none, so a second call would double them.
 */
#include "menus/credits/credits_handler.h"

#include <algorithm>

#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace menus {

void CreditsEntryHandler::Setup(const std::string& roleTextId, const std::string& name) {
  if (engine::Label* title = m_TextTitle.Get()) title->SetText(GameUtils::GetTranslation(roleTextId));
  if (engine::Label* subtitle = m_TextSubtitle.Get()) subtitle->SetText(name);
}

void CreditsHandler::OnStart() { BuildCredits(); }

void CreditsHandler::BuildCredits() {
  if (m_Contents == nullptr) return;
  const std::vector<CreditsContents::CreditsCategory>& categories = m_Contents->m_Credits;
  // A category needs both a header and a container, so the shortest list decides: 4 categories
  // with 3 headers and 3 containers give 3.
  const std::size_t fitting = std::min({categories.size(), m_CategoryHeaders.size(), m_CategoryContainers.size()});
  if (fitting < categories.size()) {
    GameUtils::GameLog::LogError("The credits panel has room for " + std::to_string(fitting) + " of " +
                                 std::to_string(categories.size()) + " categories");
  }
  const engine::Object* prefab = m_EntryPrefab.Get();
  for (std::size_t i = 0; i < fitting; ++i) {
    if (engine::Label* header = m_CategoryHeaders[i].Get()) {
      header->SetText(GameUtils::GetTranslation(categories[i].m_Category));
    }
    engine::Object* container = m_CategoryContainers[i].Get();
    // Without a container or a prefab only the lines are skipped; the title above is already set.
    if (container == nullptr || prefab == nullptr) continue;
    for (const CreditsContents::CreditsEntry& entry : categories[i].m_Entries) {
      engine::Object& line = engine::Instantiate(*prefab, container);
      // The layout's template is hidden, so each copy has to be switched on.
      line.SetActive(true);
      if (CreditsEntryHandler* handler = line.Get<CreditsEntryHandler>()) handler->Setup(entry.m_Role, entry.m_Name);
    }
  }
}

}  // namespace menus
