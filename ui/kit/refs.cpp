/*
 * Keeps the registered reader functions and runs each on a component, collecting the results of
 * those that match.
 */
#include "ui/kit/refs.h"

namespace ui::kit {

namespace {

std::vector<refs_detail::ListFn>& Listed() {
  // Built on first use, so registrations made during other source files' static initialisation
  // find it ready.
  static std::vector<refs_detail::ListFn> listed;
  return listed;
}

}  // namespace

bool refs_detail::List(ListFn list) {
  Listed().push_back(list);
  return true;
}

std::vector<ComponentRefs> RefsOf(const engine::Component& component) {
  std::vector<ComponentRefs> found;
  for (const refs_detail::ListFn list : Listed()) {
    ComponentRefs refs;
    if (list(component, refs)) found.push_back(std::move(refs));
  }
  return found;
}

}  // namespace ui::kit
