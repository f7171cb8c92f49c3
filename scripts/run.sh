#!/usr/bin/env bash
# Full set-up, build, then the main job: the client, headless, against
# its embedded backend: the whole start-up to the log-in scene,
# a first start as a guest played by the committed input script (the
# guest button, the legal texts accepted, the first tutorial requested),
# then the first tutorial fight, played by the fight controller on the
# local match server, its chest room and the way back to the menus; then a
# returning guest's online arena match against the backend's bot, from the
# team selection through the queue to the rewards and back to the menus;
# then the same guest's tour of the menus (assets/input/menus_tour.txt), each
# screen the header and the home lead to, answered by the embedded backend
# (with --snapshots DIR, one picture a screen: DIR/NAME.png).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
build=${SKARNHOLD_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)" --target skarnhold
"$build/app/skarnhold" --autoplay --timeout 120 --input assets/input/guest_first_start.txt "$@"
"$build/app/skarnhold" --autoplay --timeout 300 --player assets/input/returning_guest.json \
  --input assets/input/returning_guest.txt --play pvp "$@"
exec "$build/app/skarnhold" --autoplay --timeout 240 --player assets/input/returning_guest.json \
  --input assets/input/menus_tour.txt --journal ui.tooltips,tutorial.ui "$@"
