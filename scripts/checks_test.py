#!/usr/bin/env python3
"""Tests of the source checks, check_layers.py, check_coroutines.py,
check_lookups.py, check_format.sh and check_linked.py (with its reading of the functions the
linker drops), and of the slot table list_slots.py prints, each run on a small tree of its own
in a temporary folder.

    scripts/checks_test.py
"""

import itertools
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, SCRIPTS)

import check_coroutines  # noqa: E402
import check_layers  # noqa: E402
import check_linked  # noqa: E402


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def run(command, cwd):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True)


class LayeringCheck(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def check(self, files):
        # The layering of the layers alone: the rooms' orders of the real
        # tree name rooms that these few files do not hold.
        write_tree(self.root, files)
        script = (f"import sys; sys.path.insert(0, {SCRIPTS!r}); import check_layers; "
                  "check_layers.ROOM_ORDERS.clear(); sys.exit(check_layers.main(sys.argv))")
        return run([sys.executable, "-c", script, self.root], self.root)

    def testFailsNamingFileLineAndInclude(self):
        result = self.check({
            "sim/x.h": '#pragma once\n#include <string>\n#include "engine/core/object.h"\n',
            "sim/x.cpp": '#include "sim/x.h"\n\n#include "sim/testing/fixture.h"\n',
        })
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), [
            'sim/x.cpp:3: #include "sim/testing/fixture.h": sim/testing/ is test support, for tests only',
            'sim/x.h:3: #include "engine/core/object.h": sim/ may not use engine/',
        ])

    def testPassesOnACleanTree(self):
        result = self.check({
            "sim/x.h": "#pragma once\n#include <string>\n#include <unicode/coll.h>\n",
            "sim/x.cpp": '#include "sim/x.h"\n',
            "sim/x_test.cpp": '#include <gtest/gtest.h>\n\n#include "sim/testing/fixture.h"\n#include "sim/x.h"\n',
            "sim/testing/fixture.h": '#pragma once\n#include "sim/x.h"\n',
            "engine/core/object.h": "#pragma once\n#include <unistd.h>\n#include <nlohmann/json.hpp>\n",
            "app/main.cpp": '#include <iostream>\n#include "engine/core/object.h"\n#include "sim/x.h"\n',
            "fuzz/x_fuzz.cpp": '#include "sim/testing/fixture.h"\n',
        })
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def testFailsOnLayersItDoesNotKnow(self):
        # A folder of sources outside the table, and a build whose layer list
        # moved on without the check: both would go unchecked.
        result = self.check({
            "CMakeLists.txt": "set(SKARNHOLD_LAYERS sim engine extra)\n",
            "extra/a.cpp": '#include "sim/x.h"\n',
            "build/release/CMakeFiles/id.cpp": '#include "app/anything.h"\n',
            "sim/x.h": "#pragma once\n",
        })
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), [
            "CMakeLists.txt: SKARNHOLD_LAYERS is sim engine extra, this check knows "
            + " ".join(check_layers.LAYERS),
            "extra/: C++ files in a folder that is neither a layer nor fuzz nor bench",
        ])

    def testIncludeRules(self):
        # (including file, include as written, the reason it fails or None)
        cases = [
            ("sim/a.h", '"sim/b.h"', None),
            ("sim/a.h", '"engine/core/object.h"', "sim/ may not use engine/"),
            ("sim/a.h", '"b.h"', "not a path from the source root"),
            ("sim/a.h", "<engine/core/object.h>", "sim/ may not use engine/"),
            ("sim/a.h", "<cstdlib>", None),
            ("sim/a.h", "<unicode/coll.h>", None),
            ("sim/a.h", "<nlohmann/json.hpp>", None),
            ("sim/a.h", "<stdlib.h>", "sim/ may not use posix"),
            ("sim/a.h", "<unistd.h>", "sim/ may not use posix"),
            ("sim/a.h", "<openssl/evp.h>", "sim/ may not use openssl"),
            ("sim/a.h", "<boost/any.hpp>", "sim/ may not use this system header"),
            ("engine/a.h", "<unistd.h>", None),
            ("engine/a.h", "<sys/stat.h>", None),
            ("engine/a.h", "<unicode/coll.h>", "engine/ may not use icu"),
            ("engine/a.h", '"sim/values/decimal.h"', "engine/ may not use sim/"),
            ("platform/a.cpp", '"engine/core/object.h"', None),
            ("platform/a.cpp", "<openssl/evp.h>", None),
            ("platform/a.cpp", "<png.h>", None),
            ("platform/a.cpp", '"sim/values/decimal.h"', "platform/ may not use sim/"),
            ("core/a.cpp", '"platform/crypto/hash.h"', None),
            ("core/a.cpp", '"content/a.h"', "core/ may not use content/"),
            ("core/a.cpp", "<openssl/evp.h>", "core/ may not use openssl"),
            ("menus/a.cpp", '"fight/a.h"', None),
            ("menus/a.cpp", '"render/a.h"', "menus/ may not use render/"),
            ("render/a.cpp", '"engine/core/object.h"', None),
            ("render/a.cpp", '"core/a.h"', "render/ may not use core/"),
            ("tools/a.cpp", '"menus/a.h"', None),
            ("app/main.cpp", "<httplib.h>", None),
            ("platform/http/a_test.cpp", "<httplib.h>", None),
            ("platform/http/a.cpp", "<httplib.h>", "test framework outside the tests"),
            ("engine/a.cpp", "<gtest/gtest.h>", "test framework outside the tests"),
            ("engine/a_test.cpp", "<gmock/gmock.h>", None),
            ("engine/testing/a.h", "<gtest/gtest.h>", None),
            ("tools/a.cpp", '"sim/testing/fixture.h"', "sim/testing/ is test support, for tests only"),
            ("tools/a_test.cpp", '"sim/testing/fixture.h"', None),
            ("core/testing/a.h", '"engine/testing/harness.h"', None),
            ("backend/a.cpp", '"sim/testing/fixture.h"', "sim/testing/ is test support, for tests only"),
            ("backend/a.cpp", '"net/rest/rest_client.h"', None),
            ("backend/a.cpp", '"shell/root/a.h"', "backend/ may not use shell/"),
            ("backend/a.cpp", "<httplib.h>", None),
            ("backend/a.cpp", "<gtest/gtest.h>", "test framework outside the tests"),
            ("backend/a.cpp", "<curl/curl.h>", "backend/ may not use curl"),
            ("backend/a_test.cpp", '"net/testing/backend_fixture.h"', None),
            # The tests and the test support of any layer use the local
            # backend; production files of the game layers, before it or
            # after it, never do.
            ("net/rest/a_test.cpp", '"backend/loopback_backend.h"', None),
            ("net/testing/a.h", '"backend/loopback_backend.h"', None),
            ("menus/testing/a.h", '"backend/shop_routes.h"', None),
            ("fight/client/a_test.cpp", '"backend/scripted_reply.h"', None),
            ("net/rest/a.cpp", '"backend/loopback_backend.h"', "net/ may not use backend/: it is for the programs "
                                                            "and the tests"),
            ("menus/shop/a.cpp", '"backend/shop_routes.h"', "menus/ may not use backend/: it is for the programs "
                                                             "and the tests"),
            ("net/rest/a.cpp", "<httplib.h>", "test framework outside the tests"),
            ("tools/client/a.cpp", '"backend/client_backend.h"', None),
            ("autoplay/a.cpp", '"menus/shell/a.h"', None),
            ("autoplay/a.cpp", '"render/a.h"', "autoplay/ may not use render/"),
            ("autoplay/a.cpp", '"backend/loopback_backend.h"', "autoplay/ may not use backend/: it is for the programs "
                                                             "and the tests"),
            ("fight/client/a.cpp", '"autoplay/tutorial_player.h"', "fight/ may not use autoplay/"),
            ("app/main.cpp", '"autoplay/tutorial_player.h"', None),
            ("bench/a.cpp", '"sim/testing/fixture.h"', None),
            ("fuzz/a.cpp", "<unistd.h>", None),
        ]
        table = check_layers.rules()
        for path, written, reason in cases:
            with self.subTest(path=path, include=written):
                delimiter, header = written[0], written[1:-1]
                self.assertEqual(check_layers.check_include(path, delimiter, header, table), reason)


# A layer of three rooms, bottom to top cards < scene < client, with the
# fight controller (a hub) in the top room.
ROOM_TREE = {
    "fight/cards/card.h": '#pragma once\n',
    "fight/cards/card.cpp": '#include "fight/cards/card.h"\n\n#include "fight/client/game_manager.h"\n',
    "fight/scene/stage.h": '#pragma once\n#include "fight/cards/card.h"\n',
    "fight/scene/stage.cpp": ('#include "fight/scene/stage.h"\n'
                              '#include <fight/client/game_manager.h>\n#include "fight/register.h"\n'),
    "fight/scene/stage_test.cpp": '#include "fight/client/game_manager.h"\n#include "fight/testing/fixture.h"\n',
    "fight/client/game_manager.h": '#pragma once\n#include "fight/scene/stage.h"\n',
    "fight/register.h": '#pragma once\n#include "fight/client/game_manager.h"\n',
    "fight/testing/fixture.h": '#pragma once\n#include "fight/client/game_manager.h"\n',
    "menus/shell/menus.h": '#pragma once\n#include "menus/home/home.h"\n',
    "menus/home/home.h": '#pragma once\n#include "menus/shell/menus.h"\n',
}
ROOM_ORDERS = {"fight": ["cards", "scene", "client"]}
CARD_LINE = "fight/cards/card.cpp: fight/client/game_manager.h \u2014 not untied yet: the mana"
STAGE_LINE = "fight/scene/stage.cpp: fight/client/game_manager.h \u2014 not untied yet: the speed"


class RoomCheck(unittest.TestCase):
    """The order of the rooms inside a layer, on a small tree: a file of a
    room includes the headers of the rooms before it only, or its include is
    listed."""

    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def testBackIncludesAndTheirList(self):
        back = ('fight/cards/card.cpp:3: #include "fight/client/game_manager.h": cards/ comes before client/ '
                "in the rooms of fight/: untie it, or list it in scripts/room_exceptions.txt as "
                f'"fight/cards/card.cpp: fight/client/game_manager.h \u2014 <why>"')
        back_angled = ("fight/scene/stage.cpp:2: #include <fight/client/game_manager.h>: scene/ comes before "
                       "client/ in the rooms of fight/: untie it, or list it in scripts/room_exceptions.txt as "
                       f'"fight/scene/stage.cpp: fight/client/game_manager.h \u2014 <why>"')
        # (what the tree changes, the orders, the list of exceptions, the offences)
        cases = [
            ("both back-includes fail, naming file and line", {}, ROOM_ORDERS, "", [back, back_angled]),
            ("listed ones pass", {}, ROOM_ORDERS, f"# the hub\n{CARD_LINE}\n\n{STAGE_LINE}\n", []),
            ("only the listed one passes", {}, ROOM_ORDERS, STAGE_LINE, [back]),
            ("an order that holds passes; tests, the layer's top and testing/ are outside it",
             {"fight/cards/card.cpp": '#include "fight/cards/card.h"\n',
              "fight/scene/stage.cpp": '#include "fight/scene/stage.h"\n#include "fight/register.h"\n'},
             ROOM_ORDERS, "", []),
            ("a line whose include is gone is stale",
             {"fight/cards/card.cpp": '#include "fight/cards/card.h"\n'}, ROOM_ORDERS,
             f"{CARD_LINE}\n{STAGE_LINE}\n",
             ["scripts/room_exceptions.txt:1: fight/cards/card.cpp does not include fight/client/game_manager.h "
              "against the order of its rooms (any more): remove the line"]),
            ("a line whose include goes with the order now is stale", {},
             {"fight": ["client", "cards", "scene"]}, f"{CARD_LINE}\n{STAGE_LINE}\n",
             ["fight/client/game_manager.h:2: #include \"fight/scene/stage.h\": client/ comes before scene/ "
              "in the rooms of fight/: untie it, or list it in scripts/room_exceptions.txt as "
              '"fight/client/game_manager.h: fight/scene/stage.h \u2014 <why>"',
              "scripts/room_exceptions.txt:1: fight/cards/card.cpp does not include fight/client/game_manager.h "
              "against the order of its rooms (any more): remove the line",
              "scripts/room_exceptions.txt:2: fight/scene/stage.cpp does not include fight/client/game_manager.h "
              "against the order of its rooms (any more): remove the line"]),
            ("a layer without an order may knot", {}, {}, "", []),
            ("rooms the order does not know, and the other way round",
             {"fight/hud/bar.h": "#pragma once\n"}, {"fight": ["cards", "scene", "client", "modes", "scene"]},
             f"{CARD_LINE}\n{STAGE_LINE}\n",
             ["fight/hud/: a room that the order of fight/'s rooms does not place: "
              "add it to ROOM_ORDERS in scripts/check_layers.py",
              "fight/modes/: in the order of fight/'s rooms but holds no C++ file: "
              "remove it from ROOM_ORDERS in scripts/check_layers.py",
              "fight/scene/: twice in the order of fight/'s rooms: keep one"]),
            ("a line without a reason, and one listed twice", {}, ROOM_ORDERS,
             f"{STAGE_LINE}\nfight/cards/card.cpp: fight/client/game_manager.h\n{STAGE_LINE}\n",
             [back,
              'scripts/room_exceptions.txt:2: write "file: include \u2014 why it may include a later room"',
              "scripts/room_exceptions.txt:3: fight/scene/stage.cpp: fight/client/game_manager.h is listed "
              "twice (first on line 1): remove this line"]),
        ]
        for name, changes, orders, listed, offences in cases:
            with self.subTest(name):
                root = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, root)
                write_tree(root, {**ROOM_TREE, **changes})
                self.assertEqual(check_layers.check(root, orders=orders, exceptions=listed), offences)

    def testReadsTheListOfTheTreeByDefault(self):
        write_tree(self.root, {**ROOM_TREE, "scripts/room_exceptions.txt": f"{CARD_LINE}\n{STAGE_LINE}\n"})
        self.assertEqual(check_layers.check(self.root, orders=ROOM_ORDERS), [])


def kit_copy(relpath, line, name, header):
    return (f"{relpath}:{line}: {name}: a local copy of the kit's setter: write through ui::kit::{name} "
            f"({header}), or list it in scripts/kit_setter_copies.txt as "
            f'"{relpath}: {name} \u2014 <why>"')


SHOWN_COPY = ("namespace fight {\n\nnamespace {\n\n"
              "void SetShown(const engine::Ref<engine::Object>& object, bool shown) {\n"
              "  if (engine::Object* o = object.Get()) o->SetActive(shown);\n}\n\n"
              "}  // namespace\n\n}  // namespace fight\n")
SHOWN_LINE = "fight/hud/bar.cpp: SetShown \u2014 reworked on another branch"


class KitSetterCheck(unittest.TestCase):
    """The kit's setters defined once: a screen layer's free function or
    lambda of a setter's name outside ui/kit/ fails, unless listed."""

    def testLocalCopiesAndTheirList(self):
        controls, images = "ui/kit/controls.h", "ui/kit/image_controls.h"
        # (what the tree holds, the list of allowed copies, the offences)
        cases = [
            ("a copy in an anonymous namespace", {"fight/hud/bar.cpp": SHOWN_COPY}, "",
             [kit_copy("fight/hud/bar.cpp", 5, "SetShown", controls)]),
            ("a template, its head on the line before or on the same line",
             {"menus/shop/tint.cpp": "template <class G>\nvoid SetColour(const engine::Ref<G>& g, Color c) {}\n",
              "ui/loading/bar.cpp": "template <class C> static inline void SetEnabled(const Ref<C>& c, bool e) {}\n"},
             "", [kit_copy("menus/shop/tint.cpp", 2, "SetColour", images),
                  kit_copy("ui/loading/bar.cpp", 1, "SetEnabled", controls)]),
            ("a declaration in a header, and a lambda",
             {"account/login/flow.h": "#pragma once\n\nvoid SetInteractable(engine::Button* button, bool on);\n",
              "account/login/flow.cpp": "void Lock() {\n  const auto SetSprite = [](Image& i) {};\n}\n"},
             "", [kit_copy("account/login/flow.cpp", 2, "SetSprite", images),
                  kit_copy("account/login/flow.h", 3, "SetInteractable", controls)]),
            ("the kit itself, members, calls, other names and other layers pass",
             {"ui/kit/controls.cpp": "void SetText(const engine::Ref<engine::Label>& label, const std::string& t) {}\n",
              "fight/cards/skill.h": "class Skill {\n public:\n  void SetInteractable(bool value);\n};\n",
              "fight/cards/skill.cpp": ("void Skill::SetInteractable(bool value) {}\n"
                                        "void SetTextColour(const engine::Ref<engine::Label>& l) {}\n"),
              "menus/home/home.cpp": ("using ui::kit::SetShown;\n"
                                      "void Show() { ui::kit::SetText(title, \"\"); SetShown(panel, true); }\n"
                                      "// void SetFill(const engine::Ref<engine::Image>& bar, float value)\n"),
              "engine/ui/label.h": "#pragma once\nvoid SetText(std::string text);\n"},
             "", []),
            ("a listed copy passes", {"fight/hud/bar.cpp": SHOWN_COPY}, f"# for now\n{SHOWN_LINE}\n", []),
            ("a line whose copy is gone is stale, one without a reason is wrong",
             {"fight/hud/bar.cpp": "void Bar() {}\n"}, f"{SHOWN_LINE}\nfight/hud/bar.cpp: SetFill\n",
             ['scripts/kit_setter_copies.txt:2: write "file: name \u2014 why the copy stays"',
              "scripts/kit_setter_copies.txt:1: fight/hud/bar.cpp holds no copy of SetShown (any more): "
              "remove the line"]),
        ]
        for name, tree, listed, offences in cases:
            with self.subTest(name):
                root = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, root)
                write_tree(root, tree)
                self.assertEqual(check_layers.check(root, orders={}, exceptions="", kit_copies=listed), offences)

    def testReadsTheListOfTheTreeByDefaultAndFailsTheRun(self):
        # The run as the command line starts it, the rooms' orders of the
        # real tree left out: they name rooms this one file does not hold.
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        write_tree(root, {"ui/loading/bar.cpp": SHOWN_COPY})
        script = (f"import sys; sys.path.insert(0, {SCRIPTS!r}); import check_layers; "
                  "check_layers.ROOM_ORDERS.clear(); sys.exit(check_layers.main(sys.argv))")
        result = run([sys.executable, "-c", script, root], root)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(),
                         [kit_copy("ui/loading/bar.cpp", 5, "SetShown", "ui/kit/controls.h")])
        write_tree(root, {"scripts/kit_setter_copies.txt": "ui/loading/bar.cpp: SetShown \u2014 for now\n"})
        result = run([sys.executable, "-c", script, root], root)
        self.assertEqual(result.returncode, 0, result.stdout)

class RoomOrderSearch(unittest.TestCase):
    def testFindsTheOrderWithTheFewestIncludesAgainstIt(self):
        # (rooms, {(room, included room): includes}, best order, includes against it)
        cases = [
            (["a", "b", "c"], {("a", "b"): 1, ("b", "c"): 1}, ["c", "b", "a"], 0),
            (["x", "y"], {}, ["x", "y"], 0),
            (["a", "b"], {("a", "b"): 3, ("b", "a"): 1}, ["b", "a"], 1),
            # A loop of three breaks at its lightest include.
            (["a", "b", "c"], {("a", "b"): 2, ("b", "c"): 2, ("c", "a"): 1}, ["c", "b", "a"], 1),
            # Two knots and a free room: the knots need not go against each
            # other, and the includes between them order them.
            (["a", "b", "c", "d", "free"],
             {("a", "b"): 1, ("b", "a"): 2, ("c", "d"): 5, ("d", "c"): 1, ("c", "a"): 1},
             ["a", "b", "d", "c", "free"], 2),
            # Equal counts: a c b goes against two pairs, b a c against one.
            (["a", "b", "c"], {("a", "b"): 1, ("b", "c"): 2, ("c", "a"): 2, ("c", "b"): 1}, ["b", "a", "c"], 2),
        ]
        for rooms, weights, order, count in cases:
            with self.subTest(weights=weights):
                best = check_layers.best_order(rooms, weights)
                self.assertEqual((best, check_layers.against(best, weights)), (order, count))

    def testMatchesAnExhaustiveSearch(self):
        # Knots of up to seven rooms: the search splits a knot's subsets in
        # halves of bits, and seven rooms make halves of unequal size.
        generator = random.Random(7)
        for trial in range(150):
            rooms = [f"r{i}" for i in range(generator.randint(2, 7))]
            weights = {(a, b): generator.randint(1, 4) for a in rooms for b in rooms
                       if a != b and generator.random() < 0.4}
            with self.subTest(weights=weights):
                best = check_layers.best_order(rooms, weights)
                self.assertEqual(sorted(best), rooms)
                self.assertEqual(check_layers.against(best, weights),
                                 min(check_layers.against(order, weights) for order in itertools.permutations(rooms)))

    def testReport(self):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        write_tree(root, ROOM_TREE)
        self.assertEqual(check_layers.report_rooms(root, {"fight": ["client", "scene", "cards"]}), [
            "fight/: 3 rooms, 4 includes between them, 2 against the kept order: client < scene < cards",
            "  the fewest against an order: 1, client < cards < scene",
            "     1  fight/cards/card.h",
            "     1  fight/scene/stage.h",
            "menus/: 2 rooms, 2 includes between them, no order kept; the fewest against an order: 1, "
            "home < shell (rooms that include each other: home shell)",
        ])


LINK_TREE = {
    "CMakeLists.txt": (
        "cmake_minimum_required(VERSION 3.22)\n"
        "project(linked LANGUAGES CXX)\n"
        "set(CMAKE_EXPORT_COMPILE_COMMANDS ON)\n"
        "include(cmake/SkarnholdLibrary.cmake)\n"
        "add_subdirectory(core)\nadd_subdirectory(app)\nadd_subdirectory(fuzz)\n"),
    "core/CMakeLists.txt": "skarnhold_library(core)\n",
    # Half is inlined where it is called; nothing calls Spare.
    "core/used.cpp": ("int Half(int value) { return value / 2; }\n"
                      "int Used(int value) { return Half(value) * 3 + value; }\n"
                      "int Spare() { return 7; }\n"),
    # Two members named shared.cpp.o in one archive: the program calls one.
    "core/a/shared.cpp": "int SharedA() { return 2; }\n",
    "core/b/shared.cpp": "int SharedB() { return 3; }\n",
    # Only a fuzzer calls it, and a fuzzer is not a program.
    "core/orphan.cpp": "int Orphan() { return 4; }\n",
    "core/testing/fixture.cpp": "int Fixture() { return 5; }\n",
    "core/used_test.cpp": "int UsedTest() { return 6; }\n",
    "app/CMakeLists.txt": "add_executable(program main.cpp)\ntarget_link_libraries(program PRIVATE skarnhold_core)\n",
    "app/main.cpp": "int Used(int);\nint SharedA();\nint main(int count, char**) { return Used(count) + SharedA(); }\n",
    "fuzz/CMakeLists.txt": (
        "add_executable(orphan_fuzz orphan_fuzz.cpp)\n"
        "target_link_libraries(orphan_fuzz PRIVATE skarnhold_core)\n"),
    "fuzz/orphan_fuzz.cpp": "int Orphan();\nint main() { return Orphan(); }\n",
}


class LinkCheck(unittest.TestCase):
    """check_linked.py on a small tree built by the project's own CMake
    functions and linked by the system's linker."""

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        source_root = os.path.dirname(SCRIPTS)
        write_tree(cls.root, LINK_TREE)
        os.makedirs(os.path.join(cls.root, "cmake"))
        shutil.copy(os.path.join(source_root, "cmake/SkarnholdLibrary.cmake"), os.path.join(cls.root, "cmake"))
        cls.build = os.path.join(cls.root, "build")
        for command in (["cmake", "-S", cls.root, "-B", cls.build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"],
                        ["cmake", "--build", cls.build]):
            result = run(command, cls.root)
            if result.returncode != 0:
                shutil.rmtree(cls.root)
                raise RuntimeError(result.stdout + result.stderr)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    SPARE = "core/used.cpp Spare: kept for the test\n"

    def check(self, listed, build=None, dropped=SPARE, *options):
        list_path = os.path.join(self.root, "unlinked.txt")
        dropped_path = os.path.join(self.root, "dropped.txt")
        for path, text in ((list_path, listed), (dropped_path, dropped)):
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        return run([sys.executable, os.path.join(SCRIPTS, "check_linked.py"), build or self.build,
                    "--root", self.root, "--list", list_path, "--dropped-list", dropped_path, *options], self.root)

    def testPassesWhenEveryUnlinkedSourceIsListed(self):
        result = self.check("# kept\ncore/b/shared.cpp: a spare\ncore/orphan.cpp: not wired yet: the orphan\n")
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(result.stdout.splitlines(), [
            "check_linked: 3 of 5 production sources linked (program 3)",
            'check_linked: 2 listed as unlinked, 1 of them "not wired yet" (core 1)',
            "check_linked: 2 functions of the production layers dropped from every program, 2 of them the files' "
            "own: 1 inlined where called, 0 virtual with no instance, 1 uncalled; 1 kept by 1 line(s) of "
            "scripts/dropped_functions.txt",
        ])

    def testFailsOnAnUncalledFunctionWithoutALineAndOnALineThatCoversNone(self):
        unlinked = "core/b/shared.cpp: a spare\ncore/orphan.cpp: spare\n"
        # (the list of dropped functions, the faults)
        cases = [
            ("", ["core/used.cpp: Spare() (uncalled, external): no line of scripts/dropped_functions.txt says why "
                  'it may stay unlinked: call it, delete it, or add "core/used.cpp Spare: <why>"']),
            # Half is inlined into Used, which the program calls: no line.
            (self.SPARE + "core/used.cpp Half: inlined\ncore/*.cpp Used: called\n",
             ["scripts/dropped_functions.txt:2: core/used.cpp Half covers no dropped function (linked now, "
              "inlined, or gone): remove the line",
              "scripts/dropped_functions.txt:3: core/*.cpp Used covers no dropped function (linked now, "
              "inlined, or gone): remove the line"]),
        ]
        for dropped, faults in cases:
            with self.subTest(dropped=dropped):
                result = self.check(unlinked, None, dropped)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout.splitlines()[:len(faults)], faults)

    def testReportsTheDroppedFunctionsOfTheLayersAsked(self):
        unlinked = "core/b/shared.cpp: a spare\ncore/orphan.cpp: spare\n"
        report = self.check(unlinked, None, self.SPARE, "--dropped")
        self.assertEqual(report.returncode, 0, report.stdout)
        lines = report.stdout.splitlines()
        self.assertIn("  core/: 2 functions (2 external, 0 internal, 0 inline), ", "\n".join(lines))
        self.assertIn("    uncalled: 1 functions (1 external, 0 internal, 0 inline), ", "\n".join(lines))
        self.assertTrue(any(line.endswith("core/used.cpp Spare: kept for the test") for line in lines), lines)
        # Of another layer nothing is dropped, and the line of core covers none.
        other = self.check(unlinked, None, self.SPARE, "--folders", "fight")
        self.assertEqual(other.returncode, 1)
        self.assertIn("scripts/dropped_functions.txt:1: core/used.cpp Spare covers no dropped function",
                      other.stdout)

    def testFailsOnASourceNoProgramLinks(self):
        result = self.check("core/b/shared.cpp: a spare\n")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines()[0],
                         "core/orphan.cpp: no program links it: call it from the running client, or list it in "
                         'scripts/unlinked_sources.txt as "core/orphan.cpp: <why no program links it>"')

    def testFailsOnAListedSourceThatIsLinked(self):
        result = self.check("core/b/shared.cpp: a spare\ncore/orphan.cpp: spare\ncore/a/shared.cpp: stale\n")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines()[0],
                         "scripts/unlinked_sources.txt:3: core/a/shared.cpp is linked now (by program): "
                         "remove the line")

    def testFailsOnABuildWithoutItsMaps(self):
        # (files of the build folder, the start of the fault after its path)
        cases = [
            ({}, "compile_commands.json is missing: configure"),
            ({"compile_commands.json": "[]"}, "link_maps.txt is missing: configure"),
            ({"compile_commands.json": "[]", "link_maps.txt": ""}, "link_maps.txt names no program"),
            ({"compile_commands.json": "[]", "link_maps.txt": "program {build}/program.map\n"},
             "program.map is missing: the maps come with a Release build"),
            ({"compile_commands.json": "[]", "link_maps.txt": "program {build}/program.map\n",
              "program.map": "             VMA              LMA     Size Align Out     In      Symbol\n"},
             'program.map: not a map of GNU ld (no "Linker script and memory map" in it)'),
            ({"compile_commands.json": "[]", "link_maps.txt": "program {build}/program.map\n",
              "program.map": "Linker script and memory map\n"},
             "keep each file's functions in one section: the functions the linker drops are read from the g++ "
             "Release build"),
        ]
        for files, fault in cases:
            with self.subTest(files=sorted(files)):
                build = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, build)
                write_tree(build, {name: text.format(build=build) for name, text in files.items()})
                result = self.check("", build=build)
                self.assertEqual(result.returncode, 1)
                self.assertIn(fault, result.stdout)


class LinkListLines(unittest.TestCase):
    def testLines(self):
        production = {"core/a.cpp", "core/b.cpp"}
        # (list text, the fault it gives or None)
        cases = [
            ("core/a.cpp: not wired yet: the widget", None),
            ("  core/a.cpp :  a reason  ", None),
            ("# a comment\n\n", None),
            ("core/a.cpp", 'scripts/unlinked_sources.txt:1: "core/a.cpp" has no reason: '
                           'write "path: why no program links it"'),
            ("core/a.cpp:  ", 'scripts/unlinked_sources.txt:1: "core/a.cpp" has no reason: '
                              'write "path: why no program links it"'),
            ("core/a.cpp: one\ncore/a.cpp: two",
             "scripts/unlinked_sources.txt:2: core/a.cpp is listed twice (first on line 1): remove this line"),
            ("core/gone.cpp: spare", "scripts/unlinked_sources.txt:1: core/gone.cpp is not a production source "
                                     "(gone, renamed or a test): remove the line"),
        ]
        for text, fault in cases:
            with self.subTest(text=text):
                _, faults = check_linked.read_list(text, production)
                self.assertEqual(faults, [fault] if fault else [])

    def testProductionSources(self):
        libraries = {"core", "backend", "autoplay"}
        cases = [
            ("core/a.cpp", True),
            ("core/a.h", False),
            ("core/a_test.cpp", False),
            ("core/testing/a.cpp", False),
            ("core/deep/testing/a.cpp", True),
            ("backend/a.cpp", True),
            ("autoplay/testing/a.cpp", False),
            ("bench/a_bench.cpp", False),
            ("fuzz/a_fuzz.cpp", False),
        ]
        for path, production in cases:
            with self.subTest(path=path):
                self.assertEqual(check_linked.is_production(path, libraries), production)


class LinkMapReading(unittest.TestCase):
    def testReadsArchiveMembersInBothLayoutsAndTheLoadedObjects(self):
        # GNU ld puts the referrer on the member's line when the member's
        # name is short, on the next line otherwise.
        text = (
            "Archive member included to satisfy reference by file (symbol)\n\n"
            "core/libskarnhold_core.a(used.cpp.o)\n"
            "                              app/CMakeFiles/p.dir/main.cpp.o (Used(int, char const*))\n"
            "c/liba.a(b.o)                 core/libskarnhold_core.a(used.cpp.o) (b)\n\n"
            "Merging program properties\n\n"
            "Discarded input sections\n\n"
            " .text          0x0000000000000000        0x0 core/libskarnhold_core.a(used.cpp.o)\n"
            "Linker script and memory map\n\n"
            "LOAD app/CMakeFiles/p.dir/main.cpp.o\n"
            "LOAD core/libskarnhold_core.a\n"
        )
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        path = os.path.join(folder, "p.map")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        self.assertEqual(check_linked.read_map(path), (
            [("core/libskarnhold_core.a", "used.cpp.o", "Used(int, char const*)"),
             ("c/liba.a", "b.o", "b")],
            ["app/CMakeFiles/p.dir/main.cpp.o"]))

    def testReadsTheDroppedFunctionsAndTheirSizes(self):
        # A function's section, one of a COMDAT group, a function's cold
        # part, a datum, and a function of an object outside the archives.
        archive, member = "fight/libskarnhold_fight.a", "a.cpp.o"
        text = (
            "Discarded input sections\n\n"
            " .text._Z1fv    0x0000000000000000       0x1d fight/libskarnhold_fight.a(a.cpp.o)\n"
            " .text._Z1gv[_Z1gv]\n"
            "                0x0000000000000000        0x8 fight/libskarnhold_fight.a(a.cpp.o)\n"
            " .text.unlikely._Z1fv\n"
            "                0x0000000000000000        0x4 fight/libskarnhold_fight.a(a.cpp.o)\n"
            " .rodata._Z1kv  0x0000000000000000        0x2 fight/libskarnhold_fight.a(a.cpp.o)\n"
            " .text._Z1hv    0x0000000000000000        0x3 app/CMakeFiles/p.dir/main.cpp.o\n"
            " .text._ZN5fight12AVeryLongNameEv\n"
            "                0x0000000000000000      0x120 fight/libskarnhold_fight.a(a.cpp.o)\n\n"
            "Memory Configuration\n"
            " .text._Z1iv    0x0000000000000000       0x99 fight/libskarnhold_fight.a(a.cpp.o)\n"
        )
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        path = os.path.join(folder, "p.map")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        self.assertEqual(check_linked.discarded_sizes(path), {
            (".text._Z1fv", f"{archive}({member})"): 0x1d,
            (".text._Z1gv[_Z1gv]", f"{archive}({member})"): 0x8,
            (".text.unlikely._Z1fv", f"{archive}({member})"): 0x4,
            (".rodata._Z1kv", f"{archive}({member})"): 0x2,
            (".text._Z1hv", "app/CMakeFiles/p.dir/main.cpp.o"): 0x3,
            (".text._ZN5fight12AVeryLongNameEv", f"{archive}({member})"): 0x120,
        })
        self.assertEqual(list(check_linked.discarded_functions(path)), [
            (".text._Z1fv", f"{archive}({member})", archive, member, "_Z1fv", 0x1d),
            (".text._Z1gv", f"{archive}({member})", archive, member, "_Z1gv", 0x8),
            (".text.unlikely._Z1fv", f"{archive}({member})", archive, member, "_Z1fv", 0x4),
            (".text._ZN5fight12AVeryLongNameEv", f"{archive}({member})", archive, member,
             "_ZN5fight12AVeryLongNameEv", 0x120),
        ])


# readelf --debug-dump=info of a small linked program: one compile unit with
# a function inlined into linked code (f), one inlined only into dropped code
# (g: its call's address is zeroed), a static function inlined by its bare
# name (h), and a virtual member whose definition points at its declaration.
DEBUG_INFO = """\
  Compilation Unit @ offset 0x0:
 <0><c>: Abbrev Number: 1 (DW_TAG_compile_unit)
    <d>   DW_AT_producer    : (indirect string, offset: 0x0): GNU C++20 12.2.0 -O3 -g1
    <11>   DW_AT_name        : (indirect line string, offset: 0x0): ../../fight/a.cpp
    <15>   DW_AT_comp_dir    : (indirect line string, offset: 0x12): {root}/build/gc
 <1><20>: Abbrev Number: 2 (DW_TAG_subprogram)
    <21>   DW_AT_external    : 1
    <21>   DW_AT_name        : (indirect string, offset: 0x20): Run
    <25>   DW_AT_linkage_name: (indirect string, offset: 0x30): _ZN5fight3RunEv
    <29>   DW_AT_low_pc      : 0x1140
 <2><31>: Abbrev Number: 3 (DW_TAG_inlined_subroutine)
    <32>   DW_AT_abstract_origin: <0x60>
    <36>   DW_AT_entry_pc    : 0x1144
    <3e>   DW_AT_ranges      : 0x10
 <2><42>: Abbrev Number: 4 (DW_TAG_inlined_subroutine)
    <43>   DW_AT_abstract_origin: <0x70>
    <47>   DW_AT_low_pc      : 0x1150
    <4f>   DW_AT_high_pc     : 0x5
 <2><57>: Abbrev Number: 0
 <1><58>: Abbrev Number: 2 (DW_TAG_subprogram)
    <59>   DW_AT_linkage_name: (indirect string, offset: 0x40): _ZN5fight4DeadEv
    <5d>   DW_AT_low_pc      : 0
 <2><5e>: Abbrev Number: 3 (DW_TAG_inlined_subroutine)
    <5f>   DW_AT_abstract_origin: <0x68>
    <60>   DW_AT_entry_pc    : 0
 <2><5f>: Abbrev Number: 0
 <1><60>: Abbrev Number: 5 (DW_TAG_subprogram)
    <61>   {declaration_of}: <0x80>
    <65>   DW_AT_inline      : 1	(inlined)
 <1><68>: Abbrev Number: 6 (DW_TAG_subprogram)
    <69>   DW_AT_name        : (indirect string, offset: 0x50): G
    <6d>   DW_AT_linkage_name: (indirect string, offset: 0x58): _ZN5fight1GEv
    <71>   DW_AT_inline      : 1	(inlined)
 <1><70>: Abbrev Number: 7 (DW_TAG_subprogram)
    <71>   DW_AT_name        : h
    <73>   DW_AT_inline      : 1	(inlined)
 <1><80>: Abbrev Number: 8 (DW_TAG_subprogram)
    <81>   DW_AT_name        : F
    <83>   DW_AT_linkage_name: (indirect string, offset: 0x60): _ZN5fight1FEv
    <87>   DW_AT_declaration : 1
 <1><90>: Abbrev Number: 9 (DW_TAG_subprogram)
    <91>   DW_AT_name        : Draw
    <96>   DW_AT_linkage_name: (indirect string, offset: 0x70): _ZN5fight4Unit4DrawEv
    <9a>   DW_AT_virtuality  : 1	(virtual)
    <9b>   DW_AT_declaration : 1
 <1><a0>: Abbrev Number: 10 (DW_TAG_subprogram)
    <a1>   {declaration_of}: <0x90>
    <a5>   DW_AT_low_pc      : 0
 <1><b0>: Abbrev Number: 0
"""


class DroppedFunctionClasses(unittest.TestCase):
    def facts(self, root="/src"):
        listing = DEBUG_INFO.format(root=root, declaration_of=check_linked.DECLARATION_OF)
        return check_linked.inline_facts(listing.splitlines(), root)

    def testReadsWhatIsInlinedIntoLinkedCodeAndWhatIsVirtual(self):
        inlined, virtual = self.facts()
        self.assertEqual(inlined, {"_ZN5fight1FEv", ("fight/a.cpp", "h")})
        self.assertEqual(virtual, {"_ZN5fight4Unit4DrawEv"})

    def testClassifies(self):
        inlined, virtual = self.facts()
        linked = {"_ZN5fight3RunEv"}
        # (source, mangled name, demangled, kind, the class it falls in)
        cases = [
            ("fight/a.cpp", "_ZN5fight1FEv", "fight::F()", "external", check_linked.INLINED),
            ("fight/a.cpp", "_ZL1hv", "h()", "internal", check_linked.INLINED),
            # The bare name counts only in the static function's own file.
            ("fight/b.cpp", "_ZL1hv", "h()", "internal", check_linked.UNCALLED),
            # Only a static function is described by its bare name.
            ("fight/a.cpp", "_ZN5fight1hEv", "fight::h()", "external", check_linked.UNCALLED),
            ("fight/a.cpp", "_ZN5fight1GEv", "fight::G()", "external", check_linked.UNCALLED),
            ("fight/a.cpp", "_ZN5fight4Unit4DrawEv", "fight::Unit::Draw()", "external", check_linked.VIRTUAL),
            ("fight/a.cpp", "_ZN5fight3RunEv.part.0", "fight::Run() [clone .part.0]", "internal",
             check_linked.INLINED),
            ("fight/a.cpp", "_ZN5fight1FEv.isra.0", "fight::F() [clone .isra.0]", "internal",
             check_linked.INLINED),
            ("fight/a.cpp", "_ZN5fight4Unit4DrawEv.cold", "fight::Unit::Draw() [clone .cold]", "internal",
             check_linked.VIRTUAL),
            ("fight/a.cpp", "_ZN5fight4DeadEv.constprop.0", "fight::Dead() [clone .constprop.0]", "internal",
             check_linked.UNCALLED),
        ]
        for source, name, demangled, kind, expected in cases:
            with self.subTest(name=name, source=source):
                classes = check_linked.classify({(source, name): [8, kind]}, {name: demangled}, inlined, virtual,
                                                linked)
                self.assertEqual(classes, {(source, name): expected})

    def testAConstructorInlinedAsItsUnifiedVariantIsInlined(self):
        # g++ describes the inlined call of a constructor or destructor by
        # its unified variant; the linker drops the base variant.
        inlined = {"_ZN5fight4UnitC4Ei", "_ZN5fight4UnitD4Ev"}
        dropped = {("fight/a.cpp", "_ZN5fight4UnitC2Ei"): [8, "external"],
                   ("fight/a.cpp", "_ZN5fight4UnitD2Ev"): [8, "external"],
                   ("fight/a.cpp", "_ZN5fight4PartC2Ei"): [8, "external"]}
        self.assertEqual(check_linked.classify(dropped, {}, inlined, set(), set()), {
            ("fight/a.cpp", "_ZN5fight4UnitC2Ei"): check_linked.INLINED,
            ("fight/a.cpp", "_ZN5fight4UnitD2Ev"): check_linked.INLINED,
            ("fight/a.cpp", "_ZN5fight4PartC2Ei"): check_linked.UNCALLED,
        })

    def testAPieceOrACoroutinePartIsClassedAsItsFunction(self):
        inlined, virtual = self.facts()
        dropped = {("fight/a.cpp", "_ZN5fight4Unit4DrawEv"): [8, "external"],
                   ("fight/a.cpp", "_ZZN5fight4Unit4DrawEvENKUlvE_clEv"): [8, "internal"],
                   ("fight/a.cpp", "_ZN5fight4Unit4DrawEv.actor"): [8, "internal"],
                   # g++'s own names of a coroutine's body and destroyer.
                   ("fight/a.cpp", self.ACTOR): [8, "internal"],
                   ("fight/a.cpp", self.ACTOR.replace(".actor", ".destroy")): [8, "internal"],
                   ("fight/a.cpp", "_ZN5fight4Unit4TickEv"): [8, "external"]}
        names = {"_ZN5fight4Unit4DrawEv": "fight::Unit::Draw()",
                 "_ZZN5fight4Unit4DrawEvENKUlvE_clEv": "fight::Unit::Draw()::{lambda()#1}::operator()() const",
                 "_ZN5fight4Unit4DrawEv.actor": "fight::Unit::Draw(fight::Unit::Draw()::Frame*) [clone .actor]",
                 "_ZN5fight4Unit4TickEv": "fight::Unit::Tick()"}
        self.assertEqual(check_linked.classify(dropped, names, inlined, virtual, set()), {
            ("fight/a.cpp", "_ZN5fight4Unit4DrawEv"): check_linked.VIRTUAL,
            ("fight/a.cpp", "_ZZN5fight4Unit4DrawEvENKUlvE_clEv"): check_linked.VIRTUAL,
            ("fight/a.cpp", "_ZN5fight4Unit4DrawEv.actor"): check_linked.VIRTUAL,
            ("fight/a.cpp", self.ACTOR): check_linked.VIRTUAL,
            ("fight/a.cpp", self.ACTOR.replace(".actor", ".destroy")): check_linked.VIRTUAL,
            ("fight/a.cpp", "_ZN5fight4Unit4TickEv"): check_linked.UNCALLED,
        })

    # The body of the coroutine fight::Unit::Draw() as g++ names it: after
    # its frame's type, a name of 27 characters.
    ACTOR = "_ZN5fight4Unit4DrawEPZNS0_4DrawEvE27_ZN5fight4Unit4DrawEv.Frame.actor"

    def testKinds(self):
        defined = {"_ZN5fight1FEv": "T", "_ZL1hv.part.0": "t", "_ZN5fight1WEv": "W", "_ZN5fight1WEv.isra.0": "t",
                   "_ZN5fight1FEv.cold": "t"}
        cases = [
            ("_ZN5fight1FEv", "external"),
            ("_ZN5fight1FEv.cold", "internal"),
            ("_ZL1hv.part.0", "internal"),
            ("_ZN5fight1WEv", "inline"),
            ("_ZN5fight1WEv.isra.0", "inline"),
            # The libraries' templates, and their copies whose template the
            # object does not keep.
            ("_ZNSt6vectorIiSaIiEE9push_backEOi.isra.0", "inline"),
            ("_ZN8nlohmann16json_abi_v3_11_26detail10type_error6createIDnTnNSt9enable_ifIXsr21is_basic_json_"
             "contextIT_EE5valueEiE4typeELi0EEES2_iRKSsS6_.isra.0", "inline"),
            ("_ZSt16__introsort_loopIPiiEvT_S1_T0_.isra.0", "inline"),
            # A covariant-return thunk of a virtual member.
            ("_ZTch0_h8_N5fight13RaidUIManager7ManaBarEv", "inline"),
            ("_ZZN8nlohmann16json_abi_v3_11_210basic_jsonIJEEC4ESt16initializer_listINS0_6detail8json_refIS3_EEEbNS5_"
             "7value_tEENKUlRKS8_E_clESC_.constprop.0", "inline"),
        ]
        for name, kind in cases:
            with self.subTest(name=name):
                self.assertEqual(check_linked.function_kind(name, defined), kind)

    def testTheFunctionACopyOrACoroutinePartBelongsTo(self):
        cases = [
            ("_ZN5fight4Unit4DrawEv", None),
            ("_ZN5fight4Unit4DrawEv.part.0", "_ZN5fight4Unit4DrawEv"),
            ("_ZL1hv.isra.0", "_ZL1hv"),
            (self.ACTOR, "_ZN5fight4Unit4DrawEv"),
            (self.ACTOR + ".cold", "_ZN5fight4Unit4DrawEv"),
            (self.ACTOR.replace(".actor", ".destroy"), "_ZN5fight4Unit4DrawEv"),
            # A length that does not fit is no frame of that coroutine.
            (self.ACTOR.replace("E27_", "E28_"), None),
        ]
        for name, base in cases:
            with self.subTest(name=name):
                self.assertEqual(check_linked.clone_base(name), base)

    def testReadsTheUnitOfAnAbsolutePathAsWell(self):
        text = (" <0><c>: Abbrev Number: 1 (DW_TAG_compile_unit)\n"
                "    <11>   DW_AT_name        : /src/menus/b.cpp\n"
                " <1><20>: Abbrev Number: 3 (DW_TAG_inlined_subroutine)\n"
                "    <21>   DW_AT_abstract_origin: <0x30>\n"
                "    <25>   DW_AT_low_pc      : 0x2000\n"
                " <1><30>: Abbrev Number: 7 (DW_TAG_subprogram)\n"
                "    <31>   DW_AT_name        : Tally\n")
        self.assertEqual(check_linked.inline_facts(text.splitlines(), "/src"), ({("menus/b.cpp", "Tally")}, set()))

    def testQualifiedNames(self):
        cases = [
            ("a::b(int) const", "a::b"),
            ("a::b(std::function<void (int)>) &&", "a::b"),
            ("a::b() [clone .part.0]", "a::b"),
            ("(anonymous namespace)::Sum(int, int)", "(anonymous namespace)::Sum"),
            ("a::B::operator()(int) const", "a::B::operator()"),
            ("a::table", "a::table"),
        ]
        for demangled, name in cases:
            with self.subTest(demangled=demangled):
                self.assertEqual(check_linked.qualified(demangled), name)


class DroppedFunctionList(unittest.TestCase):
    # A fake dropped list: (source, mangled) -> [size, kind], its demangled
    # names and its classes.
    OWN = {
        ("fight/a.cpp", "_ZN5fight1A3OneEv"): [10, "external"],
        ("fight/a.cpp", "_ZN5fight1A3TwoEi"): [20, "external"],
        ("fight/b.cpp", "_ZN5fight1B4SoloEv"): [30, "external"],
        ("fight/b.cpp", "_ZL4tiedv"): [40, "internal"],
        # A lambda of B::Solo, dropped with it, and a compiler's copy of A::Two.
        ("fight/b.cpp", "_ZZN5fight1B4SoloEvENKUlvE_clEv"): [5, "internal"],
        ("fight/a.cpp", "_ZN5fight1A3TwoEi.part.0"): [6, "internal"],
    }
    NAMES = {"_ZN5fight1A3OneEv": "fight::A::One()", "_ZN5fight1A3TwoEi": "fight::A::Two(int)",
             "_ZN5fight1B4SoloEv": "fight::B::Solo()", "_ZL4tiedv": "tied()",
             "_ZZN5fight1B4SoloEvENKUlvE_clEv": "fight::B::Solo()::{lambda()#1}::operator()() const",
             "_ZN5fight1A3TwoEi.part.0": "fight::A::Two(int) [clone .part.0]"}
    CLASSES = {
        ("fight/a.cpp", "_ZN5fight1A3OneEv"): check_linked.VIRTUAL,
        ("fight/a.cpp", "_ZN5fight1A3TwoEi"): check_linked.UNCALLED,
        ("fight/b.cpp", "_ZN5fight1B4SoloEv"): check_linked.UNCALLED,
        ("fight/b.cpp", "_ZL4tiedv"): check_linked.INLINED,
        ("fight/b.cpp", "_ZZN5fight1B4SoloEvENKUlvE_clEv"): check_linked.UNCALLED,
        ("fight/a.cpp", "_ZN5fight1A3TwoEi.part.0"): check_linked.UNCALLED,
    }

    def compare(self, text):
        entries, faults = check_linked.read_dropped_list(text)
        covered, unmatched = check_linked.compare_dropped(self.OWN, self.NAMES, self.CLASSES, entries)
        return {number: len(keys) for number, keys in covered.items()}, faults + unmatched

    @staticmethod
    def missing(source, demangled, why, function):
        return (f"{source}: {demangled} ({why}): no line of scripts/dropped_functions.txt says why it may stay "
                f'unlinked: call it, delete it, or add "{source} {function}: <why>"')

    def testLines(self):
        missing_one = self.missing("fight/a.cpp", "fight::A::One()",
                                   "virtual, no instance on a linked path, external", "fight::A::One")
        missing_two = self.missing("fight/a.cpp", "fight::A::Two(int)", "uncalled, external", "fight::A::Two")
        missing_solo = self.missing("fight/b.cpp", "fight::B::Solo()", "uncalled, external", "fight::B::Solo")
        stale = ("scripts/dropped_functions.txt:{} covers no dropped function (linked now, inlined, or gone): "
                 "remove the line")
        # (list text, functions each line covers, faults); the inlined
        # static function needs no line, a function and its copy one.
        cases = [
            ("# why\nfight/a.cpp fight::A::*: only the editor makes an A\nfight/b.cpp fight::B::Solo: spare\n",
             {2: 3, 3: 2}, []),
            ("fight/* fight::*: spare", {1: 5}, []),
            ("fight/a.cpp fight::A::One: virtual\nfight/a.cpp fight::A::Two: a tool's\n", {1: 1, 2: 2},
             [missing_solo]),
            ("fight/a.cpp fight::A::*: a\nfight/b.cpp fight::B::Solo: b\nfight/b.cpp tied: inlined, so stale\n",
             {1: 3, 2: 2, 3: 0}, [stale.format("3: fight/b.cpp tied")]),
            ("fight/* fight::*: first\nfight/b.cpp fight::B::Solo: shadowed\n", {1: 5, 2: 0},
             [stale.format("2: fight/b.cpp fight::B::Solo")]),
            ("fight/a.cpp fight::A::One\nfight/a.cpp: no function\n", {},
             ['scripts/dropped_functions.txt:1: write "path function: why it may stay unlinked", not '
              '"fight/a.cpp fight::A::One"',
              'scripts/dropped_functions.txt:2: write "path function: why it may stay unlinked", not '
              '"fight/a.cpp: no function"',
              missing_one, missing_two, missing_solo]),
        ]
        for text, covered, faults in cases:
            with self.subTest(text=text):
                self.assertEqual(self.compare(text), (covered, faults))


FORMATTED = """\
// A small file in the project's style.
#pragma once

namespace demo {

int Twice(int value);

}  // namespace demo
"""


# Forms of temporaries in a co_await statement: (name, statement, whether
# g++ 12 destroys a temporary of it twice, whether the check fails on it).
# The check reads the statement alone; CompiledCoroutineForms runs each one
# in the program below, so the table says what the compiler does, gaps of
# the check (a form it cannot tell from a safe one) and its false alarms
# included.
COROUTINE_FORMS = [
    ("a conditional of two temporaries", "co_await Sub(flag ? Counted(1) : Counted(2));", True, True),
    ("a conditional of a name and a temporary", "Counted n; co_await Sub(flag ? n : Counted(2));", True, True),
    ("a conditional with a converted nullptr arm", "co_await Sub(flag ? Make() : nullptr);", True, True),
    ("a conditional in a plain call's argument", "co_await SubInt(Take(flag ? Counted(1) : Counted(2)));", True,
     True),
    ("a conditional beside the wait", "int r = Take(flag ? Counted(1) : Counted(2)) + co_await Value(); (void)r;",
     True, True),
    ("a conditional of two tasks", "Counted n; co_await (flag ? Sub(n) : SubInt(1));", True, True),
    ("a conditional awaited without suspending", "co_await AtOnce(flag ? Counted(1) : Counted(2));", True, True),
    ("an aggregate with its type", "co_await SubAgg(Agg{Counted(1), 2});", True, True),
    ("an aggregate with designators", "co_await SubAgg(Agg{.c = Counted(1), .n = 2});", True, True),
    ("an aggregate as a bare list", "Counted n; co_await SubAgg({n, 2});", True, True),
    ("a lambda capturing by value", "Counted n; co_await Until([n] { return n.v == 1; });", True, True),
    ("an aggregate left to a default argument", "co_await SubAggDefault(1);", True, True),
    ("an aggregate made with parentheses", "co_await SubAgg(Agg(Counted(1), 2));", True, False),
    ("an empty aggregate as {}", "co_await SubAgg({});", True, False),
    ("a conditional with a number converted", "co_await Sub(flag ? Make() : 0);", True, False),
    ("a temporary argument", "co_await Sub(Counted(1));", False, False),
    ("a temporary awaited without suspending", "co_await AtOnce(Counted(1));", False, False),
    ("a call's result as argument", "co_await Sub(Make());", False, False),
    ("a temporary argument of a plain call", "co_await SubInt(Take(Counted(1)));", False, False),
    ("a conditional of two names", "Counted n, m; co_await Sub(flag ? n : m);", False, False),
    ("a conditional with a number arm", "co_await SubInt(flag ? Take(Counted(1)) : 0);", False, False),
    ("a conditional of string literals", 'co_await SubText(flag ? "a" : "b");', False, False),
    ("a conditional of addresses", "Counted n; co_await SubPointer(flag ? &n : nullptr);", False, False),
    ("a conditional in a lambda body", "co_await Until([&] { return (flag ? Counted(1) : Counted(2)).v > 0; });",
     False, False),
    ("a copy captured in a lambda body", "Counted n; co_await Until([&n] { auto f = [n] { return n.v; }; "
     "return f() == 1; });", False, False),
    ("a conditional in the if before the wait", "if ((flag ? Counted(1) : Counted(2)).v > 0) co_await SubInt(1);",
     False, False),
    ("an empty {} for a class", "co_await SubList({});", False, False),
    ("a standard class in braces", 'co_await SubText(std::string{"a"});', False, False),
    ("a value-initialised aggregate", "co_await SubAgg(Agg());", False, False),
    ("a default argument given", "Agg a{Counted(1), 2}; co_await SubAggDefault(1, std::move(a));", False, False),
    ("values named before the wait", "Counted n = flag ? Counted(1) : Counted(2); Agg a{Counted(1), 2}; "
     "co_await Sub(std::move(n)); co_await SubAgg(std::move(a));", False, False),
    ("a conditional of two calls to numbers", "co_await SubInt(flag ? Take(Counted(1)) : Take(Counted(2)));",
     False, True),
    ("an aggregate of numbers", "co_await SubPlain(Plain{1, 2});", False, True),
]

# What the forms run on: a task like the engine's (it starts when awaited
# and resumes its caller when done), a wait that parks until main()
# resumes it, and a value that counts each destruction of an object that
# is not alive.
COROUTINE_FORMS_HARNESS = r"""#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <set>
#include <string>
#include <utility>
#include <vector>

inline std::coroutine_handle<> parked;
inline std::set<const void*> live;
inline int destroyedTwice = 0;
inline volatile bool flag = true;

struct Task {
  struct promise_type {
    std::coroutine_handle<> caller;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return std::suspend_always(); }
    auto final_suspend() noexcept {
      struct Final {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
          return h.promise().caller ? h.promise().caller : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return Final();
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  struct Awaiter {
    std::coroutine_handle<promise_type> h;
    bool await_ready() const noexcept { return h.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
      h.promise().caller = caller;
      return h;
    }
    void await_resume() noexcept {}
  };
  explicit Task(std::coroutine_handle<promise_type> h) : h(h) {}
  Task(Task&& other) noexcept : h(std::exchange(other.h, nullptr)) {}
  ~Task() {
    if (h) h.destroy();
  }
  Awaiter operator co_await() && noexcept { return Awaiter(h); }
  std::coroutine_handle<promise_type> h;
};

struct Park {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) noexcept { parked = h; }
  int await_resume() const noexcept { return 1; }
};
inline Park Value() { return Park(); }
// Holds its value and goes on at once.
template <class T>
struct Ready {
  T value;
  bool await_ready() const noexcept { return true; }
  void await_suspend(std::coroutine_handle<>) noexcept {}
  void await_resume() noexcept {}
};
template <class T>
Ready<std::decay_t<T>> AtOnce(T&& value) {
  return {std::forward<T>(value)};
}
template <class Pred>
struct Poll {
  Pred pred;
  bool await_ready() { return pred(); }
  void await_suspend(std::coroutine_handle<> h) noexcept { parked = h; }
  void await_resume() noexcept {}
};
template <class Pred>
Poll<std::decay_t<Pred>> Until(Pred&& pred) {
  return {std::forward<Pred>(pred)};
}

struct Counted {
  int v = 1;
  Counted() { live.insert(this); }
  Counted(int v) : v(v) { live.insert(this); }
  Counted(std::nullptr_t) : v(0) { live.insert(this); }
  Counted(const Counted& other) : v(other.v) { live.insert(this); }
  Counted& operator=(const Counted&) = default;
  ~Counted() {
    if (live.erase(this) == 0) ++destroyedTwice;
  }
};
struct Agg {
  Counted c;
  int n = 0;
};
struct Plain {
  float x = 0, y = 0;
};

inline Counted Make() { return Counted(2); }
inline int Take(Counted c) { return c.v; }
inline Task Sub(Counted c) {
  co_await Park();
  (void)c;
}
inline Task SubInt(int) { co_await Park(); }
inline Task SubText(std::string) { co_await Park(); }
inline Task SubPointer(const Counted*) { co_await Park(); }
inline Task SubList(std::vector<Counted>) { co_await Park(); }
inline Task SubAgg(Agg a) {
  co_await Park();
  (void)a;
}
inline Task SubPlain(Plain) { co_await Park(); }
inline Task SubAggDefault(int, Agg a = {Counted(1), 2}) {
  co_await Park();
  (void)a;
}
"""


class CoroutineCheck(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def check(self, text):
        write_tree(self.root, {"account/a.cpp": text})
        return run([sys.executable, os.path.join(SCRIPTS, "check_coroutines.py"), self.root], self.root)

    def testByValueCapturesInsideACoAwaitFail(self):
        cases = [
            "  co_await engine::Until([record] { return record->done; });\n",
            "  co_await Send(url,\n      [this, copy = name](int) { Use(copy); });\n",
            "  co_await engine::While([=] { return busy; });\n",
        ]
        for text in cases:
            with self.subTest(text=text):
                result = self.check("engine::Task F() {\n" + text + "}\n")
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn("account/a.cpp:2:", result.stdout)

    def testReferencesThisNamedCallbacksAndCommentsPass(self):
        result = self.check(
            "engine::Task F() {\n"
            "  co_await engine::Until([&record] { return record->done; });\n"
            "  co_await engine::Until([this] { return done_; });\n"
            "  const auto onDone = [record](int code) { record->code = code; };\n"
            "  co_await Send(url, onDone);\n"
            "  // a co_await written [copy] in a comment; \"co_await [x]\" in a string\n"
            "}\n")
        self.assertEqual(result.returncode, 0, result.stdout)

    def testFramesListTheUnitsThatHoldACoroutineOfTheirOwnOrOfAnIncludedHeader(self):
        task = "engine::Task F() {\n  co_await engine::NextFrame();\n}\n"
        write_tree(self.root, {
            "a/own.cpp": task,
            "a/returns.cpp": "engine::Task G() { co_return; }\n",
            "a/reply.h": '#pragma once\n#include "a/inner.h"\n',
            "a/inner.h": "#pragma once\ntemplate <class T> engine::Task R(T t) { co_await t; }\n",
            "a/through_headers.cpp": '#include "a/reply.h"\n',
            "b/near.h": "#pragma once\n" + task,
            "b/beside.cpp": '#include "near.h"\n',
            "c/awaitable.h": "struct T {\n  auto operator co_await() && noexcept;\n};\n",
            "c/only_awaitable.cpp": '#include "c/awaitable.h"\n',
            "c/words.cpp": '// co_await in a comment\nconst char* k = "co_return";\nint co_awaited = 0;\n',
            "c/missing_include.cpp": '#include <vector>\n#include "c/gone.h"\n',
            "c/cycle_a.h": '#pragma once\n#include "c/cycle_b.h"\n',
            "c/cycle_b.h": '#pragma once\n#include "c/cycle_a.h"\n',
            "c/cycle.cpp": '#include "c/cycle_a.h"\n',
            "fuzz/target.cpp": task,
            "build/generated.cpp": task,
        })
        result = run([sys.executable, os.path.join(SCRIPTS, "check_coroutines.py"), "--frames", self.root], self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines(),
                         ["a/own.cpp", "a/returns.cpp", "a/through_headers.cpp", "b/beside.cpp", "fuzz/target.cpp"])

    def testTheFormsG12DestroysTwiceFailAndTheOthersPass(self):
        write_tree(self.root, {"account/forms.h": COROUTINE_FORMS_HARNESS})
        self.assertEqual(check_coroutines.check(self.root), [], "the forms' harness itself passes")
        for name, statement, _, flagged in COROUTINE_FORMS:
            with self.subTest(form=name):
                write_tree(self.root, {"account/a.cpp": '#include "forms.h"\nTask F() {\n  ' + statement + "\n}\n"})
                problems = check_coroutines.check(self.root)
                self.assertEqual(bool(problems), flagged, problems)
                for problem in problems:
                    self.assertTrue(problem.startswith("account/a.cpp:3: "), problem)

    def testTheMessageNamesTheTemporary(self):
        result = self.check(
            "engine::Task F(Load& load) {\n"
            "  co_await Watch(load.Done() ? load.Shared() : nullptr);\n"
            "  const int n = Count(Args{text, 1}) + co_await Next();\n"
            "  co_await Show({.text = text});\n"
            "}\n")
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertEqual(result.stdout.splitlines(), [
            "account/a.cpp:2: '... ? load.Shared() : nullptr' may make a class-type temporary in a co_await statement",
            "account/a.cpp:3: 'Args{...}' makes an aggregate in place in a co_await statement",
            "account/a.cpp:4: '{...}' makes an aggregate in place in a co_await statement",
            "check_coroutines: 3 temporaries that g++ 12 destroys twice in co_await statements",
        ])

    def testADefaultIsFoundInAnotherFileAndOnlyWhenLeftToTheCall(self):
        write_tree(self.root, {"account/show.h": "engine::Task Show(int id, Args args = {text, 1}, int more = 0);\n"})
        cases = [
            ("  co_await Show(1);\n", True),
            ("  co_await Show(Id(1, 2));\n", True),
            ("  co_await Show(1, args);\n", False),
            ("  co_await Show(1, args, 2);\n", False),
            ("  co_await Other(1);\n", False),
        ]
        for text, flagged in cases:
            with self.subTest(text=text):
                result = self.check("engine::Task F() {\n" + text + "}\n")
                self.assertEqual(result.returncode, 1 if flagged else 0, result.stdout)
                if flagged:
                    self.assertIn("account/a.cpp:2: 'Show(...)' leaves its default '{text, 1}' to the call",
                                  result.stdout)

    def testStatementsAreReadWhole(self):
        # A co_await in a condition ends at its bracket; one after a case
        # label, a block or an operator co_await declaration starts there.
        cases = [
            ("  if (co_await Ask(ok ? Name() : std::string())) { Use(ok ? Name() : std::string()); }\n", True),
            ("  while (ok ? Keep() : Drop()) co_await Next();\n", False),
            ("  switch (k) { case Kind::A: co_await Next(); break; }\n", False),
            ("  { Use(Args{1}); } co_await Next();\n", False),
            ("  co_await Run(Make(), Args{1}.c);\n", True),
            ("  auto operator co_await() && noexcept { return Awaiter{std::move(*this)}; }\n", False),
            ("  co_await Poll([&] { return Args{1}.ok; }, flag ? 1.5f : x);\n", False),
        ]
        for text, flagged in cases:
            with self.subTest(text=text):
                result = self.check("engine::Task F() {\n" + text + "}\n")
                self.assertEqual(result.returncode, 1 if flagged else 0, result.stdout)


class CompiledCoroutineForms(unittest.TestCase):
    """Each form of COROUTINE_FORMS compiled by the project's compiler (g++
    12) and run in a process of its own: whether it destroys a temporary
    twice is what the table says."""

    COMPILER = os.environ.get("CXX", "c++")

    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def compilerMajor(self):
        if shutil.which(self.COMPILER) is None:
            return None
        version = run([self.COMPILER, "-dumpfullversion"], self.root)
        is_gnu = run([self.COMPILER, "-E", "-dM", "-x", "c++", os.devnull], self.root)
        if version.returncode != 0 or "__clang__" in is_gnu.stdout:
            return None
        return version.stdout.strip().split(".")[0]

    def testEachFormDestroysTwiceExactlyAsTheTableSays(self):
        if self.compilerMajor() != "12":
            self.skipTest(f"{self.COMPILER} is not g++ 12, whose coroutines the table describes")
        program = ['#include <cstdio>\n#include <cstdlib>\n#include "forms.h"\n']
        for index, (_, statement, _, _) in enumerate(COROUTINE_FORMS):
            program.append(f"Task Form{index}() {{\n  {statement}\n}}\n")
        forms = ", ".join(f"Form{index}" for index in range(len(COROUTINE_FORMS)))
        program.append(f"Task (*const kForms[])() = {{{forms}}};\n"
                       "int main(int, char** argv) {\n"
                       "  Task task = kForms[std::atoi(argv[1])]();\n"
                       "  parked = task.h;\n"
                       "  while (parked && !task.h.done()) std::exchange(parked, nullptr).resume();\n"
                       "  std::printf(\"%d %zu\\n\", destroyedTwice, live.size());\n}\n")
        write_tree(self.root, {"forms.h": COROUTINE_FORMS_HARNESS, "forms.cpp": "".join(program)})
        built = run([self.COMPILER, "-std=c++20", "-O1", "forms.cpp", "-o", "forms"], self.root)
        self.assertEqual(built.returncode, 0, built.stderr)
        for index, (name, _, twice, _) in enumerate(COROUTINE_FORMS):
            with self.subTest(form=name):
                result = run([os.path.join(self.root, "forms"), str(index)], self.root)
                # A task destroyed twice ends the process before it can count.
                counted = result.stdout.split() if result.returncode == 0 else ["1", "0"]
                self.assertEqual(counted[1] if len(counted) == 2 else None, "0", result.stdout)
                self.assertEqual(counted[0] != "0", twice, result.stdout + result.stderr)


# A small tree for the look-up check: a slot and a reader declared below,
# a converted screen, a registration, a screen not converted yet.
LOOKUP_TREE = {
    "menus/links/menus_shell_links.h": (
        "#pragma once\n"
        "Slot<MenusShellLinks>& MenusShellSlot(engine::Engine& engine);\n"
        "MenusShellLinks* CurrentMenusShell();\n"),
    # A seat's and a reader's own definitions are how the engine seats
    # them, not look-ups: they need no line.
    "menus/links/menus_shell_links.cpp": (
        "Slot<MenusShellLinks>& MenusShellSlot(engine::Engine& engine) { return EngineSlot<MenusShellLinks>(engine); }\n"
        "MenusShellLinks* CurrentMenusShell() {\n"
        "  engine::Engine* engine = engine::Engine::Current();\n"
        "  return engine != nullptr ? &MenusShellSlot(*engine).Get() : nullptr;\n"
        "}\n"),
    "ui/popups/popups_manager.cpp": "PopupsManager* PopupsManager::Find(engine::Engine& engine) { return m_Seat.Get(); }\n",
    "menus/home/home_handler.cpp": (
        "void HomeHandler::OnEnabled() {\n"
        "  // Once ui::PopupsManager::Find(engine) and CurrentMenusShell(), now handed in.\n"
        "  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->CurrentSection();\n"
        "  engine::Assets& assets = GetEngine().Facility<engine::Assets>();\n"
        "}\n"),
    "menus/home/register_home.cpp": (
        "HomeServices HomeScreenServices(shell::PersistentManagers& root) {\n"
        "  services.m_Popups = ui::PopupsManager::Find(root.GetEngine());\n"
        "  services.m_Shell = &MenusShellSlot(root.GetEngine());\n"
        "}\n"),
    "menus/shop/shop_manager.cpp": (
        "void ShopManager::Buy() {\n"
        "  if (auto* popups = ui::PopupsManager::Find(GetEngine())) popups->Close();\n"
        "}\n"),
    # A test and test support may look up.
    "menus/home/home_handler_test.cpp": "TEST(Home, X) { ui::PopupsManager::Find(e); }\n",
    "menus/testing/fixture.h": "inline void F() { MenusShellSlot(e).Get(); }\n",
    # The account and UI layers are checked the same way: a converted
    # screen, a registration, a test and test support.
    "core/slots/manager_slots.h": "#pragma once\nManagerSlots& SlotsOf(engine::Engine& engine);\n",
    "account/profile/popup_profile_handler.cpp": (
        "void PopupProfileHandler::Setup() {\n"
        "  const Model::PlayerData* player = ui::kit::Seated(m_Player);\n"
        "  engine.Facility<engine::UiInput>().GetSelection();\n"
        "}\n"),
    "account/profile/register_profile.cpp": (
        "PopupProfileServices ProfileSectionServices(engine::Engine& engine) {\n"
        "  services.m_Popups = ui::PopupsManager::Find(engine);\n"
        "  services.m_Menus = &SlotsOf(engine).menus;\n"
        "}\n"),
    "ui/loading/loading_screen_manager.cpp": (
        "void LoadingScreenManager::TurnOnScreen() {\n"
        "  if (InputControl* input = ui::kit::Seated(m_Input)) input->HardBlockInput(true);\n"
        "}\n"),
    "ui/kit/services_test.cpp": "TEST(Services, X) { FindCurrent(&ManagerSlots::input); }\n",
    "account/testing/flows_fixture.h": "inline void F() { account::LoginManager::Instance(); }\n",
}
LOOKUP_LIST = (
    "# reasons\n"
    "menus/shop/shop_manager.cpp — not yet handed its services\n")


class LookupCheck(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def check(self, changes=None, listed=LOOKUP_LIST):
        """The check on the tree with `changes` (a file's text, or None for
        no such file) and the list `listed`."""
        files = dict(LOOKUP_TREE)
        files.update(changes or {})
        files = {path: text for path, text in files.items() if text is not None}
        files["scripts/lookup_exceptions.txt"] = listed
        write_tree(self.root, files)
        return run([sys.executable, os.path.join(SCRIPTS, "check_lookups.py"), self.root], self.root)

    def testPassesOnConvertedScreensRegistrationsAndListedFiles(self):
        result = self.check()
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def testALookUpInAConvertedScreenFailsNamingFileLineAndForm(self):
        cases = [
            ("  ui::PopupsManager::Find(GetEngine());", "find `::Find(`"),
            ("  auto* shell = CurrentMenusShell();", "reader `CurrentMenusShell()`"),
            ("  MenusShellSlot(GetEngine()).Get();", "slot `MenusShellSlot(GetEngine())`"),
            ("  menus::MenusManager::Instance(GetEngine());", "instance `::Instance(`"),
            ("  auto* flights = GetEngine().FindFirst<Flights>();", "find-first `FindFirst<`"),
            ("  auto* session = Session::Current();", "current `::Current()`"),
            ("  auto& progress = GetEngine().Facility<HomeProgress>();", "facility `Facility<HomeProgress`"),
            ("  auto* shell = CurrentOf<MenusShellLinks>();", "engine-slot `CurrentOf<`"),
            ("  auto* input = FindCurrent(&ManagerSlots::input);", "slot-member `FindCurrent(`"),
            ("  SlotsOf(GetEngine()).input.Get();", "slot `SlotsOf(GetEngine())`"),
            # An argument with calls of its own.
            ("  SlotsOf(const_cast<H*>(this)->GetEngine()).input.Get();",
             "slot `SlotsOf(const_cast<H*>(this)->GetEngine())`"),
            # A reader of the screen's own, declared in no header, is no
            # seat's definition: its body's look-up counts.
            ("  ShopLinks* CurrentShop() { return CurrentOf<ShopLinks>(); }", "engine-slot `CurrentOf<`"),
        ]
        # A screen of each checked layer, converted in the tree.
        screens = ["menus/home/home_handler.cpp", "account/profile/popup_profile_handler.cpp",
                   "ui/loading/loading_screen_manager.cpp"]
        for path in screens:
            for line, form in cases:
                with self.subTest(path=path, line=line):
                    result = self.check({path: "void F() {\n" + line + "\n}\n"})
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(len(result.stdout.splitlines()), 1, result.stdout)
                    self.assertTrue(result.stdout.startswith(f"{path}:2: {form}: hand it in"), result.stdout)

    def testAListLineThatMatchesNoLookUpFails(self):
        cases = [
            # The screen was converted and its line left behind.
            ("menus/shop/shop_manager.cpp", "void ShopManager::Buy() { ui::kit::Seated(m_Popups); }\n",
             "scripts/lookup_exceptions.txt:2: menus/shop/shop_manager.cpp looks nothing up (any more): "
             "remove the line"),
            # The file is gone.
            ("menus/shop/shop_manager.cpp", None,
             "scripts/lookup_exceptions.txt:2: menus/shop/shop_manager.cpp looks nothing up (any more): "
             "remove the line"),
        ]
        for path, text, fault in cases:
            with self.subTest(text=text):
                result = self.check({path: text})
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout.splitlines(), [fault])

    def testAMalformedOrRepeatedListLineFails(self):
        result = self.check(listed=LOOKUP_LIST + "menus/shop/shop_manager.cpp — again\nmenus/x.cpp\n")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), [
            "scripts/lookup_exceptions.txt:3: menus/shop/shop_manager.cpp is listed twice (first on line 2): "
            "remove this line",
            'scripts/lookup_exceptions.txt:4: write "path — why it may look up" (or "not yet handed its services")',
        ])

    def testCountsTheLookUpsByForm(self):
        write_tree(self.root, dict(LOOKUP_TREE))
        # Every form is counted, the registrations' and the engine's own
        # facilities too; comments, tests, test support, declarations and
        # the seats' own definitions are none. By default the four checked
        # layers are read.
        cases = [
            ([], "look-ups in the production files of ui/, account/, fight/, menus/: 7 in 5 files",
             ["  find         3", "  slot         2", "  engine-slot  0", "  facility     2", "  slot-member  0",
              "  reader       0", "  inside an if (X* x = …): 1"]),
            (["--layers", "fight,menus"], "look-ups in the production files of fight/, menus/: 4 in 3 files",
             ["  find         2", "  slot         1", "  engine-slot  0", "  facility     1", "  reader       0",
              "  inside an if (X* x = …): 1"]),
            (["--layers", "account"], "look-ups in the production files of account/: 3 in 2 files",
             ["  find         1", "  slot         1", "  facility     1", "  instance     0"]),
        ]
        for args, heading, forms in cases:
            with self.subTest(args=args):
                result = run([sys.executable, os.path.join(SCRIPTS, "check_lookups.py"), "--count", *args, self.root],
                             self.root)
                self.assertEqual(result.returncode, 0, result.stderr)
                lines = result.stdout.splitlines()
                self.assertEqual(lines[0], heading)
                for line in forms:
                    self.assertIn(line, lines)


class FormatCheck(unittest.TestCase):
    """check_format.sh on copies of itself, of .clang-format and of a small
    file, in a git repository of their own (it checks tracked files)."""

    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        source_root = os.path.dirname(SCRIPTS)
        os.makedirs(os.path.join(self.root, "scripts"))
        for name in ("scripts/check_format.sh", "scripts/cpp_files.sh", ".clang-format"):
            shutil.copy(os.path.join(source_root, name), os.path.join(self.root, name))
        write_tree(self.root, {"demo/twice.h": FORMATTED, "demo/twice.cpp": '#include "demo/twice.h"\n'})
        run(["git", "init", "-q"], self.root)
        run(["git", "add", "."], self.root)

    def checkFormat(self, *files):
        return run(["bash", "scripts/check_format.sh", *files], self.root)

    def testPassesOnFormattedFiles(self):
        result = self.checkFormat()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def testFailsListingTheUnformattedFile(self):
        write_tree(self.root, {"demo/twice.h": FORMATTED.replace("int Twice", "    int Twice")})
        result = self.checkFormat()
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), ["demo/twice.h"])
        self.assertIn("1 file(s) not formatted", result.stderr)

    def testChecksOnlyTheFilesNamed(self):
        write_tree(self.root, {"demo/twice.h": FORMATTED.replace("int Twice(int value)", "int  Twice( int value )")})
        self.assertEqual(self.checkFormat("demo/twice.cpp").returncode, 0)
        self.assertEqual(self.checkFormat("demo/twice.h").stdout.splitlines(), ["demo/twice.h"])

    def testFailsWhenAFileIsMissing(self):
        result = self.checkFormat("demo/missing.h")
        self.assertEqual(result.returncode, 1)


SLOT_TREE = {
    "core/slots/core_slots.h": """// The slots of core.
#pragma once

namespace engine {
class Engine;
}

class CoreSlots {
 public:
  // Filled by the menus while they are loaded.
  Slot<Navigation> menus;
  Slot<Popups> popups;  // The popups manager.
};

CoreSlots& SlotsOf(engine::Engine& engine);
""",
    "shell/root/persistent_managers.h": """#pragma once

class PersistentManagers {
 public:
  engine::Ref<AudioManager> m_AudioManager;
  // Filled by the UI layer's registration.
  engine::Ref<Manager> m_PopupsManager;
};
""",
    "ui/toolkit_set.h": """#pragma once

namespace ui {

class ToolkitSet {
 public:
  Slot<PopupStack> popups;
  Slot<Blocker> unfilled;
};

Slot<Tooltips>& TooltipsSlot(engine::Engine& engine);

}  // namespace ui
""",
    "ui/register.cpp": """#include "ui/toolkit_set.h"

void RegisterManagers(shell::PersistentManagers& root, engine::Engine& engine) {
  shell::ReplaceManager(root.m_PopupsManager, popups);
  SlotsOf(engine).popups.Fill(popups);
}

void ToolkitLinks::OnCreate() {
  ui::ToolkitSet& slots = GetEngine().Facility<ui::ToolkitSet>();
  slots.popups.Fill(*this);
  ui::TooltipsSlot(GetEngine()).Fill(*this);
  // other.unfilled.Fill(*this) in a comment fills nothing.
  other.popups.Fill(*this);
}
""",
    "menus/menus_manager.cpp": """void MenusManager::OnCreate() { SlotsOf(GetEngine()).menus.Fill(*this); }
""",
    "menus/menus_manager_test.cpp": """TEST(Menus, Fake) { ToolkitSet& set = Set(); set.unfilled.Fill(fake); }
""",
    "menus/testing/fixture.cpp": """void Fixture::SetUp() { set_.unfilled.Fill(fake_); }
""",
}


class SlotList(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def testListsEachSlotWithItsFillersAndComment(self):
        # Bottom layer first; a member of the same name in another set is
        # told apart by its owner's accessor or declared type, a fill of
        # an unknown owner, in a comment, in a test or in test support is
        # none, and a member of the root that is not a free place is no slot.
        write_tree(self.root, SLOT_TREE)
        result = run([sys.executable, os.path.join(SCRIPTS, "list_slots.py"), self.root], self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines(), [
            "| slot | interface | declared in | filled in | comment |",
            "|---|---|---|---|---|",
            "| `CoreSlots::menus` | `Navigation` | `core/slots/core_slots.h:11` | "
            "`MenusManager::OnCreate` (`menus/menus_manager.cpp`) | Filled by the menus while they are loaded. |",
            "| `CoreSlots::popups` | `Popups` | `core/slots/core_slots.h:12` | "
            "`RegisterManagers` (`ui/register.cpp`) | The popups manager. |",
            "| `PersistentManagers::m_PopupsManager` | `Manager` | `shell/root/persistent_managers.h:7` | "
            "`RegisterManagers` (`ui/register.cpp`) | Filled by the UI layer's registration. |",
            "| `ToolkitSet::popups` | `PopupStack` | `ui/toolkit_set.h:7` | "
            "`ToolkitLinks::OnCreate` (`ui/register.cpp`) | — |",
            "| `ToolkitSet::unfilled` | `Blocker` | `ui/toolkit_set.h:8` | — | — |",
            "| `ui::TooltipsSlot` | `Tooltips` | `ui/toolkit_set.h:11` | "
            "`ToolkitLinks::OnCreate` (`ui/register.cpp`) | — |",
        ])


if __name__ == "__main__":
    unittest.main()
