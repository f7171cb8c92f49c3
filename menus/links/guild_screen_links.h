// `GuildScreenLinks`: what the to-do badges and the guild create/edit popup
// ask of the guild section: the pending join requests of the guild its
// home shows, and the own guild shown on its home once created or edited.
// The shell hands the guild section behind it, so they reach it without
// naming the guild screens' classes.
// Answered by `GuildPanelHandler` (`menus/guilds/`), which `MenusManager::GuildScreen` hands out.
#pragma once

namespace Model {
class GuildData;
}

namespace menus {

class GuildScreenLinks {
 public:
  virtual ~GuildScreenLinks() = default;

  // The join requests waiting in the guild the section's home shows; 0
  // while it shows none.
  virtual int PendingJoinRequests() const = 0;
  // `guild` on the section's home, which shows.
  virtual void ShowOwnGuild(const Model::GuildData& guild) = 0;

 protected:
  GuildScreenLinks() = default;
  GuildScreenLinks(const GuildScreenLinks&) = default;
  GuildScreenLinks& operator=(const GuildScreenLinks&) = default;
};

}  // namespace menus
