/*
 * Gives the plain replies their JSON form; the news reply visits the code and message of its base
 * first, then its own list.
 */
#include "model/replies/generic_responses.h"

namespace Model {
namespace {

template <class V, class R>
void GetNewsFields(V& visit, R& r) {
  GenericResponseFields(visit, r);
  visit("m_News", r.m_News);
}

template <class V, class R>
void ErrorResponseFields(V& visit, R& r) {
  visit("message", r.message);
}

}  // namespace

RAID_JSON_RECORD(GenericResponse, GenericResponseFields)
RAID_JSON_RECORD(GetNewsResponse, GetNewsFields)
RAID_JSON_RECORD(ErrorResponse, ErrorResponseFields)

}  // namespace Model
