// `GuildScreenLinks`: what the to-do badges ask of the guild section: the
// pending join requests of the guild its home shows. The shell hands the
// guild section behind it, so the badges count them without naming the
// guild screens' classes.
// Answered by `GuildPanelHandler` (`menus/guilds/`), which `MenusManager::GuildScreen` hands out.
#pragma once

namespace menus {

class GuildScreenLinks {
 public:
  virtual ~GuildScreenLinks() = default;

  // The join requests waiting in the guild the section's home shows; 0
  // while it shows none.
  virtual int PendingJoinRequests() const = 0;

 protected:
  GuildScreenLinks() = default;
  GuildScreenLinks(const GuildScreenLinks&) = default;
  GuildScreenLinks& operator=(const GuildScreenLinks&) = default;
};

}  // namespace menus
