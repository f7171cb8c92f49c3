// The tags of a description: each tag as written (brackets included) with
// the keyword entry of its name, in text order; and a description text with
// its tags.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class KeywordConfigurationClass;

using KeywordPair = std::pair<std::string, std::shared_ptr<const KeywordConfigurationClass>>;
using KeywordList = std::vector<KeywordPair>;
using KeywordedDescription = std::pair<std::string, KeywordList>;
