// The moments a raid's dialogues and speech bubbles are set for, against
// the match the raid plays. A stage counts from 1 up to the raid's stage
// count (a raid or a training; the endless tower has no last stage, the
// other modes one stage). A turn counts the rounds begun in the stage: a
// dialogue plays at turn 0 as the stage begins, or at a later turn as its
// round begins; a bubble shows at the player's input, so from turn 1; no
// turn lies past the raid's round limit. The playback walks the dialogues
// in stage order and stops at the first entry past the stage it looks for,
// and drops bubbles of earlier moments from the front of their queue, so
// an entry after a later one never plays, nor a second dialogue at one
// stage and turn.
#pragma once

#include <string>
#include <vector>

class RaidDef;

namespace tools {

// One line per entry that never plays, naming the raid, the entry and why.
std::vector<std::string> RaidScriptFaults(const RaidDef& raid);

}  // namespace tools
