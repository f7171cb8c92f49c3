// The colours the screens share, by what they paint: a screen's layout
// takes its window, button and shade colours from here instead of its own
// RGB constants, so screens that should look alike stay alike.
#pragma once

#include "engine/core/color.h"

namespace ui::kit::palette {

// A popup's window and a full screen's backdrop.
inline constexpr engine::Color kWindow{0.09f, 0.11f, 0.18f, 0.97f};
// The darker window of the details popups.
inline constexpr engine::Color kDetailsWindow{0.07f, 0.08f, 0.12f, 0.97f};
// A plain action button.
inline constexpr engine::Color kButton{0.22f, 0.3f, 0.45f, 1.0f};
// A confirming (go-ahead) button.
inline constexpr engine::Color kConfirmButton{0.20f, 0.45f, 0.30f, 1.0f};
// The dimming layer under a popup or a dialogue.
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
// A tile or button the player cannot use yet.
inline constexpr engine::Color kGreyed{0.3f, 0.3f, 0.32f, 1.0f};
// The used-up look of a confirming button (a claimed or bought step).
inline constexpr engine::Color kSpentButton{0.35f, 0.35f, 0.35f, 1.0f};
// A banner, a tab strip or a box laid over a window.
inline constexpr engine::Color kBanner{0.08f, 0.1f, 0.16f, 0.92f};
// The back of a bar or a list entry.
inline constexpr engine::Color kEntry{0.16f, 0.2f, 0.32f, 1.0f};
// A line that says what went wrong with the player's input.
inline constexpr engine::Color kErrorText{253.0f / 255.0f, 89.0f / 255.0f, 89.0f / 255.0f, 1.0f};
// The bone of a skull, on the match results.
inline constexpr engine::Color kSkull{0.92f, 0.9f, 0.82f, 1.0f};
// The gold of a selection or highlight: a selected frame, an equipped
// mark, the glow around a chosen card (faded with `WithAlpha`).
inline constexpr engine::Color kHighlight{1.0f, 0.85f, 0.3f, 1.0f};
// The red laid over a card or slot that is cancelled or removed (faded
// with `WithAlpha`).
inline constexpr engine::Color kCancel{0.9f, 0.15f, 0.15f, 1.0f};
// The gold of a fight panel's title: the raid's and the boss's names, the
// shop's headings.
inline constexpr engine::Color kTitleGold{1.0f, 0.86f, 0.45f, 1.0f};
// Text on a light surface: a speech bubble's, a gold button's caption.
inline constexpr engine::Color kDarkText{0.1f, 0.1f, 0.12f, 1.0f};
// The shield's bar over a hero's health.
inline constexpr engine::Color kShieldBar{0.39f, 0.8f, 0.95f, 1.0f};
// A tab's button at rest, and hovered or showing its page.
inline constexpr engine::Color kTab{0.55f, 0.57f, 0.65f, 1.0f};
inline constexpr engine::Color kTabLit{1.0f, 0.85f, 0.4f, 1.0f};
// A button that cannot be pressed now: a locked mode's, the raid entry's
// fight button.
inline constexpr engine::Color kDisabledButton{0.45f, 0.45f, 0.45f, 1.0f};
// The local player's side of a fight and the opponent's, in the layouts
// that mark them (the fight's HUDs, the result's rows of skulls).
inline constexpr engine::Color kPlayerSide{0.25f, 0.55f, 0.95f, 1.0f};
inline constexpr engine::Color kEnemySide{0.9f, 0.3f, 0.25f, 1.0f};
// The empty part of a progress bar: the trophy road's, the battle pass'
// experience.
inline constexpr engine::Color kBarBack{0.15f, 0.15f, 0.2f, 1.0f};
// The empty part of a bar on a details popup: a perk's progress, the
// copies of a skill on sale.
inline constexpr engine::Color kDetailsBarBack{0.15f, 0.17f, 0.24f, 1.0f};
// The back of a skill slot of a deck: the hero's details', the skill
// book's loadout.
inline constexpr engine::Color kSkillSlotBack{0.2f, 0.2f, 0.25f, 1.0f};
// The window of the trophy road and of the season's popups.
inline constexpr engine::Color kProgressionWindow{0.07f, 0.09f, 0.15f, 0.97f};
// The gold of the trophy road: its gold bar, the trophies' bubble, a
// reward's gold, the season's congratulations (faded with `WithAlpha`).
inline constexpr engine::Color kTrophyGold{0.97f, 0.77f, 0.02f, 1.0f};
// The trophies' share of the road's bar, on the road and after a match.
inline constexpr engine::Color kTrophyBar{0.3f, 0.75f, 1.0f, 1.0f};
// The badge that marks a card or skill as new.
inline constexpr engine::Color kNewBadge{0.9f, 0.2f, 0.2f, 1.0f};
// The mark of a skill that can be upgraded.
inline constexpr engine::Color kUpgradeMark{0.3f, 0.9f, 0.4f, 1.0f};

}  // namespace ui::kit::palette
