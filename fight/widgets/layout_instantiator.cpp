/*
 * On start, picks a template by device and instantiates it; when that template is unset, it logs
 * an error and leaves the result null.
 */
#include "fight/widgets/layout_instantiator.h"

#include "core/log/game_log.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"

namespace fight {

void LayoutInstantiator::OnStart() {
  const bool mobile = GameUtils::IsMobile();
  const engine::Object* chosen = mobile ? m_MobileTemplate.Get() : m_DesktopTemplate.Get();
  if (chosen == nullptr) {
    GameUtils::GameLog::LogError(
        std::string("LayoutInstantiator: no ") + (mobile ? "mobile" : "desktop") + " template on " + GetObject().Name(),
        false);
    return;
  }
  // With no container set, the copy goes under this component's own object.
  m_Created = &engine::Instantiate(*chosen, m_Container.Get() != nullptr ? m_Container.Get() : &GetObject());
}

}  // namespace fight
