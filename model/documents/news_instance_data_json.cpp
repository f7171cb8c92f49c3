/*
 * Pairs the members of a news bulletin and its entries with their JSON names, visiting the shared
 * document fields before the bulletin's own.
 */
#include "model/documents/news_instance_data.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

template <class V, class R>
void NewsEntryFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_Title", r.m_Title);
  visit("m_Body", r.m_Body);
}

template <class V, class R>
void NewsFields(V& visit, R& r) {
  InstanceDataFields(visit, r);
  visit("m_Platform", r.m_Platform);
  visit("m_InitialDate", r.m_InitialDate);
  visit("m_ExpirationDate", r.m_ExpirationDate);
  // The entries inside this dictionary are written through NewsEntryFields, so both records must
  // be registered.
  visit("m_News", r.m_News);
}

}  // namespace

RAID_JSON_RECORD(NewsInstanceData::NewsEntry, NewsEntryFields)
RAID_JSON_RECORD(NewsInstanceData, NewsFields)

}  // namespace Model
