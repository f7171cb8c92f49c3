// `DescriptionsHolder`: the one data asset through which every description
// table is reached. It only names the five tables, each a catalogue record
// of its own type; the definition database loads them with it, keeps its own
// copies (the translations are written into them once all definitions are
// in) and answers them through GameDataLookup::GetDescriptionsHolder.
//
// Catalogue form: {"address": "DescriptionsHolder", "type":
// "DescriptionsHolder", "data": {"m_SkillDescriptions": "<address>", ...}};
// a member left out leaves that table absent.
#pragma once

#include <memory>
#include <string>

#include "content/defs/def_reader.h"

class SkillDescriptions;
class KeywordDescriptions;
class MasteryDescriptions;
class ConditionDescriptions;
class MiscellaneousDescriptions;

class DescriptionsHolder {
 public:
  // The addresses of the five tables, as the holder's record names them.
  class References {
   public:
    std::string m_SkillDescriptions;
    std::string m_KeywordDescriptions;
    std::string m_MasteryDescriptions;
    std::string m_ConditionDescriptions;
    std::string m_MiscellaneousDescriptions;
  };

  // Absent when the holder names no table of that kind or it failed to load.
  std::shared_ptr<SkillDescriptions> m_SkillDescriptions;
  std::shared_ptr<KeywordDescriptions> m_KeywordDescriptions;
  std::shared_ptr<MasteryDescriptions> m_MasteryDescriptions;
  std::shared_ptr<ConditionDescriptions> m_ConditionDescriptions;
  std::shared_ptr<MiscellaneousDescriptions> m_MiscellaneousDescriptions;
};

CONTENT_JSON_DECLARE(DescriptionsHolder::References)
