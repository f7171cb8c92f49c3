// A news bulletin: its platform, validity and its entries per language code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/documents/instance_data.h"
#include "sim/json/json_declare.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

enum class NewsPlatform : int32_t { PC = 0, ANDROID = 1, IOS = 2, PS5 = 3 };
enum class NewsType : int32_t { STANDARD = 0, SOLVED = 1, ERROR = 2 };

class NewsInstanceData : public InstanceData {
 public:
  struct NewsEntry {
    friend bool operator==(const NewsEntry&, const NewsEntry&) = default;
    NewsType m_Type = NewsType::STANDARD;
    std::optional<std::string> m_Title;
    std::optional<std::string> m_Body;
  };

  NewsPlatform m_Platform = NewsPlatform::PC;
  int64_t m_InitialDate = 0;
  int64_t m_ExpirationDate = 0;
  // Entries per language code; null until a document fills it.
  std::optional<Raid::OrderedDictionary<std::string, std::vector<NewsEntry>>> m_News;
};

RAID_JSON_DECLARE(NewsInstanceData::NewsEntry)
RAID_JSON_DECLARE(NewsInstanceData)

}  // namespace Model
