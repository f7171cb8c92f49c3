/*
 * Pairs JSON keys with fields for the statistic visuals: one list for the image and label of a
 * single statistic, one for the dictionary that holds them.
 */
#include "content/presentation/tracking_data_configuration.h"

namespace {

template <class V, class R>
void TrackingDataFields(V& visit, R& r) {
  visit("m_Image", r.m_Image);
  visit("m_Tid", r.m_Tid);
}

template <class V, class R>
void TrackingDataConfigurationFields(V& visit, R& r) {
  visit("m_TrackingVisuals", r.m_TrackingVisuals);
}

}  // namespace

CONTENT_JSON_RECORD(TrackingDataConfiguration::TrackingData, TrackingDataFields)
CONTENT_JSON_RECORD(TrackingDataConfiguration, TrackingDataConfigurationFields)
