#!/usr/bin/env python3
"""Splits fight/client/ and menus/collection/ into rooms of one concern each
and renames menus/shell/ to menus/frame/, by the table below.

    scripts/split_rooms.py [--root DIR] [--dry-run]

Run it from a clean checkout (nothing staged or changed). It
- stops before changing anything when a file of the three folders is not in
  the table (a file added since the table was written), listing them: give
  each a room in TABLE and run it again;
- `git mv`s every file to its room;
- rewrites every path of a moved file (the #include lines, and the paths in
  the C++ sources, scripts/room_exceptions.txt, scripts/dropped_functions.txt,
  scripts/unlinked_sources.txt, the CMake lists and docs/ and the README);
- puts the new rooms in place of the old ones in ROOM_ORDERS of
  scripts/check_layers.py and in the docs' accounts of the rooms;
- formats the C++ files it changed (the includes are sorted in their block);
- removes the lines of scripts/room_exceptions.txt that the split made
  pointless (an include that now stays in its room), and fails if the
  split made any new back-include.
The layers' CMake libraries take their sources by glob, so a room needs no
list of its own. The rooms' order was chosen from who includes whom: the
includes between the new rooms all go up the order.
"""

import argparse
import os
import re
import subprocess
import sys

# Rooms that replace an old room, bottom to top, in the layer's ROOM_ORDERS.
NEW_ROOMS = {
    "fight/client": ["widgets", "local_server", "matchmaking", "hero_picker", "controller"],
    "menus/collection": ["hero_scene", "team_selection", "hero_details", "hero_cheats", "collection"],
    "menus/shell": ["frame"],
}

# Every file of the split folders, with the room it goes to. A renamed
# folder (menus/shell/ -> menus/frame/) moves whole and needs no lines.
TABLE = """
# fight/widgets: the fight screen's widgets (combat log, emotes, gameplay
# HUD, mana ball, round tracker), the layout instantiator and the
# persistent UI as the fight reaches it
fight/client/combat_log_layout.cpp                  widgets
fight/client/combat_log_layout.h                    widgets
fight/client/combat_log_manager.cpp                 widgets
fight/client/combat_log_manager.h                   widgets
fight/client/combat_log_manager_test.cpp            widgets
fight/client/combat_log_round_test.cpp              widgets
fight/client/emote_view.h                           widgets
fight/client/emotes_layout.cpp                      widgets
fight/client/emotes_layout.h                        widgets
fight/client/fight_layouts_test.cpp                 widgets
fight/client/gameplay_emotes_manager.cpp            widgets
fight/client/gameplay_emotes_manager.h              widgets
fight/client/gameplay_emotes_manager_test.cpp       widgets
fight/client/gameplay_hud_layout.cpp                widgets
fight/client/gameplay_hud_layout.h                  widgets
fight/client/gameplay_hud_manager.cpp               widgets
fight/client/gameplay_hud_manager.h                 widgets
fight/client/gameplay_hud_manager_test.cpp          widgets
fight/client/layout_instantiator.cpp                widgets
fight/client/layout_instantiator.h                  widgets
fight/client/mana_ball_handler.cpp                  widgets
fight/client/mana_ball_handler.h                    widgets
fight/client/mana_ball_handler_test.cpp             widgets
fight/client/mana_ball_layout.cpp                   widgets
fight/client/mana_ball_layout.h                     widgets
fight/client/persistent_ui_access.cpp               widgets
fight/client/persistent_ui_access.h                 widgets
fight/client/round_tracker.cpp                      widgets
fight/client/round_tracker.h                        widgets
fight/client/round_tracker_layout.cpp               widgets
fight/client/round_tracker_layout.h                 widgets
fight/client/round_tracker_test.cpp                 widgets

# fight/local_server: the backend's stand-in for the matches played on the
# device
fight/client/local_match_server.cpp                 local_server
fight/client/local_match_server.h                   local_server
fight/client/local_match_server_test.cpp            local_server

# fight/matchmaking: the match manager (local and online matches, the
# queues, the search popup, the fetch of a found match), the launch of a
# match from the menus and the account's side of an online match's rewards
fight/client/hero_picker_tutorial.h                 matchmaking
fight/client/match_fetch.cpp                        matchmaking
fight/client/match_fetch_test.cpp                   matchmaking
fight/client/match_launch.cpp                       matchmaking
fight/client/match_launch.h                         matchmaking
fight/client/match_loading_flows_test.cpp           matchmaking
fight/client/match_manager.cpp                      matchmaking
fight/client/match_manager.h                        matchmaking
fight/client/match_queue.cpp                        matchmaking
fight/client/match_queue_test.cpp                   matchmaking
fight/client/match_search.cpp                       matchmaking
fight/client/online_rewards.cpp                     matchmaking
fight/client/online_rewards.h                       matchmaking
fight/client/online_rewards_test.cpp                matchmaking
fight/client/online_search_test.cpp                 matchmaking

# fight/hero_picker: the hero selection's slots, skill icons and visors
fight/client/character_selection_hero_slot.cpp      hero_picker
fight/client/character_selection_hero_slot.h        hero_picker
fight/client/character_selection_skill_handler.cpp  hero_picker
fight/client/character_selection_skill_handler.h    hero_picker
fight/client/character_selection_test.cpp           hero_picker
fight/client/character_selection_visor_handler.cpp  hero_picker
fight/client/character_selection_visor_handler.h    hero_picker

# fight/controller: the fight controller (GameManager) and the fight screen
# (RaidUIManager), which call each other, with the managers both reach
# (skills, prediction, power assignation) and the screen's links and layout
fight/client/autoplay_choice.cpp                    controller
fight/client/autoplay_choice.h                      controller
fight/client/autoplay_seat.cpp                      controller
fight/client/autoplay_seat.h                        controller
fight/client/draggable_power_card_handler.cpp       controller
fight/client/draggable_power_card_handler.h         controller
fight/client/equipped_power_slot_handler.cpp        controller
fight/client/equipped_power_slot_handler.h          controller
fight/client/fight_options.h                        controller
fight/client/game_manager.cpp                       controller
fight/client/game_manager.h                         controller
fight/client/game_manager_cards.cpp                 controller
fight/client/game_manager_cards_test.cpp            controller
fight/client/game_manager_end.cpp                   controller
fight/client/game_manager_end_test.cpp              controller
fight/client/game_manager_hands.cpp                 controller
fight/client/game_manager_hands_test.cpp            controller
fight/client/game_manager_phases.cpp                controller
fight/client/game_manager_phases_test.cpp           controller
fight/client/game_manager_presentation.cpp          controller
fight/client/game_manager_ready.cpp                 controller
fight/client/game_manager_ready_test.cpp            controller
fight/client/game_manager_round.cpp                 controller
fight/client/game_manager_stages.cpp                controller
fight/client/game_manager_stages_test.cpp           controller
fight/client/game_manager_test.cpp                  controller
fight/client/game_manager_timeline.cpp              controller
fight/client/game_manager_tutorial.cpp              controller
fight/client/game_manager_tutorial_pointers.cpp     controller
fight/client/game_manager_tutorial_test.cpp         controller
fight/client/hero_powers_assignation_handler.cpp    controller
fight/client/hero_powers_assignation_handler.h      controller
fight/client/power_assignation_layout.cpp           controller
fight/client/power_assignation_layout.h             controller
fight/client/power_assignation_manager.cpp          controller
fight/client/power_assignation_manager.h            controller
fight/client/power_assignation_manager_test.cpp     controller
fight/client/prediction_match_test.cpp              controller
fight/client/prediction_mode_manager.cpp            controller
fight/client/prediction_mode_manager.h              controller
fight/client/prediction_mode_manager_test.cpp       controller
fight/client/raid_screen_layout.cpp                 controller
fight/client/raid_screen_layout.h                   controller
fight/client/raid_screen_links.cpp                  controller
fight/client/raid_screen_links.h                    controller
fight/client/raid_screen_templates_test.cpp         controller
fight/client/raid_ui_manager.cpp                    controller
fight/client/raid_ui_manager.h                      controller
fight/client/raid_ui_manager_huds.cpp               controller
fight/client/raid_ui_manager_huds_test.cpp          controller
fight/client/raid_ui_manager_input.cpp              controller
fight/client/raid_ui_manager_input_test.cpp         controller
fight/client/raid_ui_manager_links.cpp              controller
fight/client/raid_ui_manager_playback.cpp           controller
fight/client/raid_ui_manager_powers.cpp             controller
fight/client/raid_ui_manager_round.cpp              controller
fight/client/raid_ui_manager_test.cpp               controller
fight/client/raid_ui_manager_tutorial.cpp           controller
fight/client/raid_ui_manager_tutorial_test.cpp      controller
fight/client/simulation_failure_test.cpp            controller
fight/client/skill_timeline.cpp                     controller
fight/client/skill_timeline.h                       controller
fight/client/skill_timeline_test.cpp                controller
fight/client/skills_manager.cpp                     controller
fight/client/skills_manager.h                       controller
fight/client/skills_manager_powers_test.cpp         controller
fight/client/skills_manager_test.cpp                controller
fight/client/summary_tab_back_key_test.cpp          controller
fight/client/target_preview.cpp                     controller
fight/client/target_preview.h                       controller
fight/client/target_rules.cpp                       controller
fight/client/target_rules.h                         controller
fight/client/target_rules_test.cpp                  controller
fight/client/tutorial_number.cpp                    controller
fight/client/tutorial_number.h                      controller

# menus/hero_scene: the hero shown in the menus' scene: its cutscenes and
# timelines, the camera by hero, the drag that turns it, and the popups
# over it (hero and skin unlocked, skin preview) with the way back to the
# shop
menus/collection/character_popups.cpp                       hero_scene
menus/collection/character_popups.h                         hero_scene
menus/collection/character_popups_test.cpp                  hero_scene
menus/collection/container_character_rotator.cpp            hero_scene
menus/collection/container_character_rotator.h              hero_scene
menus/collection/hero_cutscene_test.cpp                     hero_scene
menus/collection/hero_details_scene.cpp                     hero_scene
menus/collection/hero_details_scene.h                       hero_scene
menus/collection/hero_scene_art_test.cpp                    hero_scene
menus/collection/hero_timelines.cpp                         hero_scene
menus/collection/hero_timelines.h                           hero_scene
menus/collection/hero_unlocked_timeline_controller.cpp      hero_scene
menus/collection/hero_unlocked_timeline_controller.h        hero_scene
menus/collection/popup_character_unlocked_handler.cpp       hero_scene
menus/collection/popup_character_unlocked_handler.h         hero_scene
menus/collection/popup_preview_skin_handler.cpp             hero_scene
menus/collection/popup_preview_skin_handler.h               hero_scene
menus/collection/shop_return.cpp                            hero_scene
menus/collection/shop_return.h                              hero_scene
menus/collection/use_camera_depending_on_hero.cpp           hero_scene
menus/collection/use_camera_depending_on_hero.h             hero_scene
menus/collection/use_camera_depending_on_hero_test.cpp      hero_scene

# menus/team_selection: the team selection popup, its visors and the
# pending edit of a hero
menus/collection/character_selection_closing.cpp            team_selection
menus/collection/character_selection_launch.cpp             team_selection
menus/collection/character_selection_layout.cpp             team_selection
menus/collection/character_selection_layout.h               team_selection
menus/collection/character_selection_test.cpp               team_selection
menus/collection/character_visors_test.cpp                  team_selection
menus/collection/container_character_visor.cpp              team_selection
menus/collection/container_character_visor.h                team_selection
menus/collection/container_character_visor_skills.cpp       team_selection
menus/collection/container_character_visor_skills.h         team_selection
menus/collection/pending_selection.cpp                      team_selection
menus/collection/pending_selection.h                        team_selection
menus/collection/popup_character_selection_handler.cpp      team_selection
menus/collection/popup_character_selection_handler.h        team_selection
menus/collection/team_visors_test.cpp                       team_selection

# menus/hero_details: the hero details popup with its section, skills,
# skins, stats and tracking panels, recommended build and the hero's
# level-up (its button and panel call the popup, and the popup them)
menus/collection/button_level_up_hero_handler.cpp           hero_details
menus/collection/button_level_up_hero_handler.h             hero_details
menus/collection/carousel_cosmetic_card_handler.cpp         hero_details
menus/collection/carousel_cosmetic_card_handler.h           hero_details
menus/collection/carousel_cosmetic_card_handler_test.cpp    hero_details
menus/collection/character_details_closing.cpp              hero_details
menus/collection/character_details_closing_test.cpp         hero_details
menus/collection/character_details_layout.cpp               hero_details
menus/collection/character_details_layout.h                 hero_details
menus/collection/character_details_section.cpp              hero_details
menus/collection/character_details_section.h                hero_details
menus/collection/character_details_skills.cpp               hero_details
menus/collection/character_details_skins.cpp                hero_details
menus/collection/character_details_skins_test.cpp           hero_details
menus/collection/character_details_test.cpp                 hero_details
menus/collection/character_details_tour_layout.cpp          hero_details
menus/collection/character_details_tour_layout.h            hero_details
menus/collection/character_details_tour_view.cpp            hero_details
menus/collection/hero_level_up_test.cpp                     hero_details
menus/collection/panel_hero_level_up_handler.cpp            hero_details
menus/collection/panel_hero_level_up_handler.h              hero_details
menus/collection/panel_hero_level_up_layout.cpp             hero_details
menus/collection/panel_hero_level_up_layout.h               hero_details
menus/collection/panel_tracking_handler.cpp                 hero_details
menus/collection/panel_tracking_handler.h                   hero_details
menus/collection/panel_tracking_layout.cpp                  hero_details
menus/collection/panel_tracking_layout.h                    hero_details
menus/collection/panel_tracking_test.cpp                    hero_details
menus/collection/popup_character_details_handler.cpp        hero_details
menus/collection/popup_character_details_handler.h          hero_details
menus/collection/recommended_build.cpp                      hero_details
menus/collection/recommended_build.h                        hero_details
menus/collection/recommended_build_test.cpp                 hero_details
menus/collection/skill_selector_slot.cpp                    hero_details
menus/collection/skill_selector_slot.h                      hero_details
menus/collection/skin_carousel.cpp                          hero_details
menus/collection/skin_carousel.h                            hero_details
menus/collection/skin_copy_slot.cpp                         hero_details
menus/collection/skin_copy_slot.h                           hero_details
menus/collection/skin_selector_slot.cpp                     hero_details
menus/collection/skin_selector_slot.h                       hero_details
menus/collection/stats_visor_handler.cpp                    hero_details
menus/collection/stats_visor_handler.h                      hero_details
menus/collection/stats_visor_layout.cpp                     hero_details
menus/collection/stats_visor_layout.h                       hero_details
menus/collection/stats_visor_test.cpp                       hero_details
menus/collection/tracking_stat_entry_handler.cpp            hero_details
menus/collection/tracking_stat_entry_handler.h              hero_details

# menus/hero_cheats: the developer's hero cheats and their panel
menus/collection/cheat_chain.h                              hero_cheats
menus/collection/cheat_chain_test.cpp                       hero_cheats
menus/collection/debug_hero_cheats.cpp                      hero_cheats
menus/collection/debug_hero_cheats.h                        hero_cheats
menus/collection/debug_hero_cheats_panel.cpp                hero_cheats
menus/collection/debug_hero_cheats_panel.h                  hero_cheats
menus/collection/debug_hero_cheats_panel_test.cpp           hero_cheats
menus/collection/debug_hero_cheats_test.cpp                 hero_cheats

# menus/collection: the collection screen (heroes, items, emotes) and the
# registration of the hero screens' layouts
menus/collection/collection_emote_slot.cpp                  collection
menus/collection/collection_emote_slot.h                    collection
menus/collection/collection_emotes.cpp                      collection
menus/collection/collection_handler.cpp                     collection
menus/collection/collection_handler.h                       collection
menus/collection/collection_layout.cpp                      collection
menus/collection/collection_layout.h                        collection
menus/collection/collection_test.cpp                        collection
menus/collection/emote_collection_test.cpp                  collection
menus/collection/emote_handler.cpp                          collection
menus/collection/emote_handler.h                            collection
menus/collection/hero_collection_slot.cpp                   collection
menus/collection/hero_collection_slot.h                     collection
menus/collection/item_collection_slot.cpp                   collection
menus/collection/item_collection_slot.h                     collection
menus/collection/item_collection_slot_layout.cpp            collection
menus/collection/item_collection_slot_layout.h              collection
menus/collection/register_collection.cpp                    collection
menus/collection/register_collection.h                      collection
"""

# Folders that move whole.
RENAMED = {"menus/shell": "menus/frame"}

# Text of the docs that names the old rooms, with its replacement. A text
# that is not found any more is reported for a hand edit.
DOC_EDITS = [
    ("docs/ARCHITECTURE.md",
     "locators (`client/game_manager.h`, `client/raid_ui_manager.h`,\n"
     "`playback/visualization_manager.h`, `shell/menus_manager.h`, …)",
     "locators (`controller/game_manager.h`, `controller/raid_ui_manager.h`,\n"
     "`playback/visualization_manager.h`, `frame/menus_manager.h`, …)"),
    ("docs/ARCHITECTURE.md",
     "progression road reach the shell through `menus::MenusShellLinks`",
     "progression road reach the menus frame through `menus::MenusShellLinks`"),
    ("docs/ARCHITECTURE.md",
     "| `fight/` | the fight client: card faces and the perk slot widget, the fight controller and match manager, "
     "the fight screen, scene and playback | the above |",
     "| `fight/` | the fight client: card faces and the perk slot widget (`cards/`), the scene, the HUD, the fight "
     "screen's widgets (`widgets/`), the local match server (`local_server/`), the match manager and the launch of a "
     "match (`matchmaking/`), the hero picker's slots (`hero_picker/`), the fight controller with the fight screen "
     "(`controller/`), the modes, tutorials, playback and results | the above |"),
    ("docs/ARCHITECTURE.md",
     "| `menus/` | the menus: the menu shell with its sections, header bar, home screen, to-do badges, play modes and "
     "skull bar (rooms `shell/`, `header/`, `home/`, `badges/`, `playmodes/`), the hero screens (`collection/`) and",
     "| `menus/` | the menus: the menus frame (the menus manager with its sections), header bar, home screen, to-do "
     "badges, play modes and skull bar (rooms `frame/`, `header/`, `home/`, `badges/`, `playmodes/`), the hero "
     "screens: the hero's scene and its popups (`hero_scene/`), the team selection (`team_selection/`), the hero "
     "details with the level-up (`hero_details/`), the hero cheats (`hero_cheats/`), the collection (`collection/`), "
     "and"),
    ("docs/layout.md",
     "; the fight controller `GameManager`, the fight screen `RaidUIManager`, the match manager and the local match "
     "server, targeting, prediction, power assignment, the combat log manager, emotes, the round tracker, the mana "
     "ball, the hero picker's slots and visors and the autoplay's choices (`client/`);",
     "; the fight screen's widgets: the combat log manager, emotes, the gameplay HUD, the mana ball, the round "
     "tracker, the layout instantiator and the persistent UI as the fight reaches it (`widgets/`); the local match "
     "server, the backend's stand-in for the matches played on the device (`local_server/`); the match manager: "
     "local and online matches, the queues, the search popup, the fetch of a found match, the launch from the menus "
     "and the account's side of an online match's rewards (`matchmaking/`); the hero picker's slots, skill icons and "
     "visors (`hero_picker/`); the fight controller `GameManager` and the fight screen `RaidUIManager`, which call "
     "each other, with targeting, prediction, the skills and power assignment managers, the screen's links and "
     "layout and the autoplay's choices (`controller/`);"),
    ("docs/layout.md",
     "the menu shell with its sections, header bar, home screen, to-do badges, play modes and skull bar (rooms "
     "`shell/`, `header/`, `home/`, `badges/`, `playmodes/`), the hero screens: collection, hero details, team "
     "selection, level-up, skins, emotes, cutscenes (`collection/`),",
     "the menus frame: the menus manager with its sections (`frame/`), header bar, home screen, to-do badges, play "
     "modes and skull bar (rooms `header/`, `home/`, `badges/`, `playmodes/`), the hero screens: the collection of "
     "heroes, items and emotes (`collection/`), the hero details with skins, stats and the level-up "
     "(`hero_details/`), the team selection (`team_selection/`), the hero shown in the scene with its cutscenes and "
     "its unlocked and preview popups (`hero_scene/`), the developer's hero cheats (`hero_cheats/`),"),
    ("README.md",
     "| `fight/` | the fight: cards, controller and screen, HUD, playback, scene, results, tutorials |",
     "| `fight/` | the fight: cards, scene, HUD, screen widgets, local match server, matchmaking, hero picker, "
     "controller and screen, modes, tutorials, playback, results |"),
    ("README.md",
     "| `menus/` | the menus: shell, home, heroes, shop, road, battle pass, quests, guilds, treasure room |",
     "| `menus/` | the menus: frame (the menus manager), home, heroes (scene, team selection, details, collection), "
     "shop, road, battle pass, quests, guilds, treasure room |"),
]

# Text files whose paths are rewritten besides the C++ sources; the checks'
# own tests build trees of made-up paths and stay as they are.
LISTS = ["scripts/room_exceptions.txt", "scripts/dropped_functions.txt", "scripts/unlinked_sources.txt",
         "README.md"]
NOT_REWRITTEN = {"scripts/checks_test.py", "scripts/split_rooms.py"}
CHECK_LAYERS = "scripts/check_layers.py"
EXCEPTIONS = "scripts/room_exceptions.txt"


def git(root, *args):
    return subprocess.run(["git", "-C", root, *args], check=True, text=True, stdout=subprocess.PIPE).stdout


def read_table():
    """{old path: new room folder}."""
    table = {}
    for number, line in enumerate(TABLE.splitlines(), start=1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        path, room = line.split()
        old_room = os.path.dirname(path)
        if room not in NEW_ROOMS.get(old_room, []):
            sys.exit(f"split_rooms: table line {number}: {room} is not a room of {old_room} (NEW_ROOMS)")
        if path in table:
            sys.exit(f"split_rooms: table line {number}: {path} is listed twice")
        table[path] = f"{old_room.split('/')[0]}/{room}"
    return table


def plan(root, table):
    """{old path: new path} of every tracked file of the three folders, or
    exits listing the files the table does not place."""
    tracked = git(root, "ls-files", "--", *NEW_ROOMS).split()
    if not any(path.startswith(tuple(f"{old}/" for old in list(RENAMED) + ["fight/client"])) for path in tracked):
        sys.exit("split_rooms: fight/client/ and menus/shell/ hold no file: the tree is split already")
    moves, unplaced = {}, []
    for path in tracked:
        folder = os.path.dirname(path)
        renamed = next((old for old in RENAMED if path.startswith(old + "/")), None)
        if renamed:
            moves[path] = RENAMED[renamed] + path[len(renamed):]
        elif path in table:
            if os.path.dirname(path) != table[path]:
                moves[path] = f"{table[path]}/{os.path.basename(path)}"
        else:
            unplaced.append(path)
    untracked = git(root, "ls-files", "--others", "--exclude-standard", "--", *NEW_ROOMS).split()
    if unplaced or untracked:
        lines = [f"split_rooms: {len(unplaced)} file(s) of the split folders are not in the table; "
                 "give each a room in TABLE of scripts/split_rooms.py and run it again:"]
        lines += [f"  {path}" for path in unplaced]
        if untracked:
            lines.append("and untracked files there (commit or remove them first):")
            lines += [f"  {path}" for path in untracked]
        sys.exit("\n".join(lines))
    for path in sorted(set(table) - set(tracked)):
        print(f"split_rooms: note: {path} is in the table but not in the tree (skipped)")
    clashes = [new for new in moves.values() if os.path.exists(os.path.join(root, new))]
    if clashes:
        sys.exit("split_rooms: these places are taken already:\n" + "\n".join(f"  {p}" for p in clashes))
    return moves


def path_pattern(moves):
    """A pattern of every moved path, whole (not the start of a longer one)."""
    olds = sorted(moves, key=len, reverse=True)
    return re.compile(r"(?<![\w/.])(" + "|".join(re.escape(p) for p in olds) + r")(?![\w.])")


def rewrite_paths(root, moves):
    """Replaces the old paths by the new ones in the C++ sources, the CMake
    lists, docs/ and the lists of LISTS; returns the C++ files changed."""
    pattern = path_pattern(moves)
    files = git(root, "ls-files", "--", "*.h", "*.cpp", "*.inc", "*CMakeLists.txt", "*.cmake", "docs/*.md",
                *LISTS).split()
    changed = []
    for path in files:
        if path in NOT_REWRITTEN:
            continue
        full = os.path.join(root, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        new = pattern.sub(lambda match: moves[match.group(1)], text)
        for old_folder, new_folder in RENAMED.items():
            new = re.sub(r"(?<![\w/.])" + re.escape(old_folder + "/"), new_folder + "/", new)
        if new != text:
            with open(full, "w", encoding="utf-8") as f:
                f.write(new)
            if path.endswith((".h", ".cpp", ".inc")):
                changed.append(path)
    return changed


def rewrite_orders(root):
    """Puts the new rooms in place of the old ones in ROOM_ORDERS."""
    full = os.path.join(root, CHECK_LAYERS)
    with open(full, encoding="utf-8") as f:
        text = f.read()
    start = text.index("ROOM_ORDERS = {")
    end = text.index("\n}\n", start)
    block = text[start:end]
    for old, rooms in NEW_ROOMS.items():
        layer, room = old.split("/")
        line = re.search(rf'^    "{layer}": \[(.*?)\],$', block, re.M | re.S)
        if line is None:
            sys.exit(f"split_rooms: {CHECK_LAYERS}: no order of {layer}/ in ROOM_ORDERS")
        names = re.findall(r'"(\w+)"', line.group(1))
        if room not in names:
            sys.exit(f"split_rooms: {CHECK_LAYERS}: {room} is not in the order of {layer}/")
        at = names.index(room)
        names[at:at + 1] = rooms
        listed = ", ".join(f'"{name}"' for name in names)
        wrapped, row = [], ""
        for item in listed.split(", "):
            if row and len(row) + len(item) + 2 > 100:
                wrapped.append(row + ",")
                row = item
            else:
                row = f"{row}, {item}" if row else item
        wrapped.append(row)
        body = ("\n" + " " * 14).join(wrapped)
        block = block[:line.start()] + f'    "{layer}": [{body}],' + block[line.end():]
    with open(full, "w", encoding="utf-8") as f:
        f.write(text[:start] + block + text[end:])


def edit_docs(root):
    """The docs' accounts of the rooms; returns the texts not found."""
    missing = []
    for path, old, new in DOC_EDITS:
        full = os.path.join(root, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        if old in text:
            text = text.replace(old, new)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        elif new not in text:
            missing.append(f"{path}: {old[:90]}…")
    return missing


def check_layers(root):
    result = subprocess.run([sys.executable, os.path.join(root, CHECK_LAYERS), root], text=True,
                            stdout=subprocess.PIPE)
    return result.stdout.splitlines()


def drop_stale_exceptions(root):
    """Removes the lines of the list that the check says no longer match a
    back-include (an include that the split keeps inside one room); returns
    the check's other faults."""
    faults = check_layers(root)
    stale = set()
    for fault in faults:
        match = re.match(rf"{re.escape(EXCEPTIONS)}:(\d+): .* against the order of its rooms \(any more\)", fault)
        if match:
            stale.add(int(match.group(1)))
    if stale:
        full = os.path.join(root, EXCEPTIONS)
        with open(full, encoding="utf-8") as f:
            lines = f.read().splitlines(keepends=True)
        kept = [line for number, line in enumerate(lines, start=1) if number not in stale]
        # A group heading whose lines are all gone goes too.
        cleaned = []
        for index, line in enumerate(kept):
            if line.startswith("# Through "):
                following = next((l for l in kept[index + 1:] if l.strip()), "")
                if not following or following.startswith("#"):
                    continue
            cleaned.append(line)
        text = re.sub(r"\n{3,}", "\n\n", "".join(cleaned))
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
        print(f"split_rooms: {EXCEPTIONS}: removed {len(stale)} line(s) the split keeps inside one room")
    return check_layers(root)


def leftovers(root, moves):
    """The lines of tracked files that still name a moved file or a split
    folder (a partial path such as `fight/client/game_manager*`)."""
    gone = sorted({os.path.basename(old).rsplit(".", 1)[0].removesuffix("_test")
                   for old in moves}, key=len,
                  reverse=True)
    old_folders = [old for old in NEW_ROOMS if old.split("/")[1] not in NEW_ROOMS[old]]
    pattern = re.compile(r"(?<![\w/.])(" + "|".join(re.escape(f) + r"\b" for f in old_folders) + "|"
                         + "|".join(re.escape(f"{os.path.dirname(old)}/{stem}")
                                    for stem in gone for old in moves if os.path.basename(old).startswith(stem))
                         + ")")
    found = []
    for path in git(root, "ls-files").split():
        if path in NOT_REWRITTEN or not os.path.isfile(os.path.join(root, path)):
            continue
        try:
            with open(os.path.join(root, path), encoding="utf-8") as f:
                for number, line in enumerate(f, start=1):
                    if pattern.search(line):
                        found.append(f"{path}:{number}: {line.strip()[:110]}")
        except UnicodeDecodeError:
            continue
    return found


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--dry-run", action="store_true", help="check the table and print the moves only")
    args = parser.parse_args(argv[1:])
    root = os.path.abspath(args.root)
    table = read_table()
    moves = plan(root, table)
    if args.dry_run:
        for old, new in sorted(moves.items()):
            print(f"{old} -> {new}")
        return 0
    if git(root, "status", "--porcelain", "--untracked-files=no").strip():
        sys.exit("split_rooms: the checkout has changes; commit or stash them first")
    for old, new in sorted(moves.items()):
        os.makedirs(os.path.join(root, os.path.dirname(new)), exist_ok=True)
        git(root, "mv", old, new)
    print(f"split_rooms: moved {len(moves)} files")
    changed = rewrite_paths(root, moves)
    rewrite_orders(root)
    missing = edit_docs(root)
    cpp = sorted(set(changed) | {new for new in moves.values() if new.endswith((".h", ".cpp"))})
    if cpp:
        subprocess.run(["bash", os.path.join(root, "scripts/format.sh"), *cpp], check=True, cwd=root)
    faults = drop_stale_exceptions(root)
    left = leftovers(root, moves)
    status = 0
    if missing:
        print("split_rooms: the docs' texts below were not found; update them by hand:")
        print("\n".join(f"  {line}" for line in missing))
        status = 1
    if left:
        print("split_rooms: the old folders are still named here; update them by hand:")
        print("\n".join(f"  {line}" for line in left))
        status = 1
    if faults:
        print("split_rooms: scripts/check_layers.py fails after the split:")
        print("\n".join(f"  {line}" for line in faults))
        status = 1
    if status == 0:
        print("split_rooms: done; scripts/check_layers.py passes")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
