/*
 * Gives HeroData its JSON form, whose one field is the selected variant.
 */
#include "model/player/hero_data.h"

#include "sim/json/json_fields.h"

namespace Model {
namespace {

template <class V, class R>
void HeroDataFields(V& visit, R& r) {
  visit("m_Selected", r.m_Selected);
}

}  // namespace

RAID_JSON_RECORD(HeroData, HeroDataFields)

}  // namespace Model
