/*
 * Finds the match side through the persistent root, or null when the root or that interface is
 * absent.
 */
#include "fight/links/match_side_links.h"

#include "shell/root/persistent_managers.h"

namespace fight {

MatchSideLinks* CurrentMatchSide() {
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  return root != nullptr ? dynamic_cast<MatchSideLinks*>(root->m_MatchManager.Get()) : nullptr;
}

}  // namespace fight
