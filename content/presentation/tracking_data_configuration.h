// `TrackingDataConfiguration`: the picture (sprite address) and label text
// id of each tracked fight statistic, for the hero and skill statistics
// panels; every statistic a panel shows needs an entry. Read from the
// catalogue entry of type "TrackingDataConfiguration".
#pragma once

#include <string>

#include "content/defs/def_reader.h"
#include "content/defs/dictionary_json.h"
#include "sim/records/enums.h"

class TrackingDataConfiguration {
 public:
  class TrackingData {
   public:
    friend bool operator==(const TrackingData&, const TrackingData&) = default;

    std::string m_Image;
    std::string m_Tid;
  };

  using TrackingDataDictionary = SerializedDictionary<Raid::TrackingStat, TrackingData>;

  TrackingDataDictionary m_TrackingVisuals;
};

CONTENT_JSON_DECLARE(TrackingDataConfiguration::TrackingData)
CONTENT_JSON_DECLARE(TrackingDataConfiguration)
