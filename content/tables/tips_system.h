// `TipsSystem`: the tips shown while a match is searched for. Only the
// number of tips matters: tip i has the text id made of `m_TidTag` and i.
// `DialogueData`: a scripted conversation between two speakers, one step at
// a time, as the tutorial dialogue box shows it.
#pragma once

#include <string>
#include <vector>

#include "content/defs/def_reader.h"
#include "engine/assets/asset_sprite.h"
#include "engine/audio/audio.h"

class TipsSystem {
 public:
  std::vector<std::string> m_Tips;
  std::string m_TidTag = "TIPS/TIP_";

  // The text id of a tip drawn uniformly with the engine's presentation
  // random (never the simulator's); with no tips, tip 0.
  std::string GetRandomTipId() const;
  // Its translation.
  std::string GetRandomTip() const;
};
CONTENT_JSON_DECLARE(TipsSystem)

class DialogueData {
 public:
  class DialogueStep {
   public:
    // Picture addresses; empty for no portrait.
    std::string m_ImageLeft;
    // The silent speaker's portrait is tinted grey.
    bool m_DarkenLeft = false;
    // The line goes into the raised text box.
    bool m_UpLeft = false;
    // Text ids; an empty line shows no box on that side.
    std::string m_TextLeft;
    std::string m_TextLeftName;
    std::string m_ImageRight;
    bool m_DarkenRight = false;
    bool m_UpRight = false;
    std::string m_TextRight;
    std::string m_TextRightName;
    // Clip address of the step's voice line; empty for none.
    std::string m_AudioClip;
  };

  std::vector<DialogueStep> m_Dialogue;
};
CONTENT_JSON_DECLARE(DialogueData::DialogueStep)
CONTENT_JSON_DECLARE(DialogueData)
