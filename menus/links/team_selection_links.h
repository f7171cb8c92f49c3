// `TeamSelectionLinks`: what the menus frame asks of the team selection on
// its CHARACTER_SELECTION section: its hero list built again, its set-up
// for a play mode, the mode it is set up for, its pedestal surfaces'
// selection cleared, and its screen shown again after the hero details.
// The shell holds the team selection behind it, so the frame reaches it
// without naming its class.
// Answered by `PopupCharacterSelectionHandler`, in `MenusManager::m_CharacterSelectionManager`.
#pragma once

namespace menus {

enum class PlayMode : int;

class TeamSelectionLinks {
 public:
  virtual ~TeamSelectionLinks() = default;

  // The hero list from the player's collection again.
  virtual void ReloadHeroSlots() = 0;
  // The screen set up for `mode`.
  virtual void Setup(PlayMode mode) = 0;
  virtual PlayMode GetPlayMode() const = 0;
  // No pedestal surface selected.
  virtual void ClearVisorSelection() = 0;
  // The screen's object on again (the hero details hid it).
  virtual void ShowScreenAgain() = 0;

 protected:
  TeamSelectionLinks() = default;
  TeamSelectionLinks(const TeamSelectionLinks&) = default;
  TeamSelectionLinks& operator=(const TeamSelectionLinks&) = default;
};

}  // namespace menus
