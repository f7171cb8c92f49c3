/*
 * Keeps one process-wide list of functions, which the Services template fills during static
 * initialisation, and runs a component past each of them to collect the services structs it
 * derives from.
 */
#include "ui/kit/services.h"

namespace ui::kit {

namespace {

// A function-local static is built on first use, so List can be called from another file's static
// initialiser, whatever order those run in.
std::vector<services_detail::ListFn>& Listed() {
  static std::vector<services_detail::ListFn> listed;
  return listed;
}

}  // namespace

bool services_detail::List(ListFn list) {
  Listed().push_back(list);
  // The value only gives the static member that triggers the registration something to be
  // initialised with.
  return true;
}

std::vector<ComponentServices> ServicesOf(const engine::Component& component) {
  std::vector<ComponentServices> found;
  for (const services_detail::ListFn list : Listed()) {
    ComponentServices services;
    if (list(component, services)) found.push_back(std::move(services));
  }
  return found;
}

}  // namespace ui::kit
