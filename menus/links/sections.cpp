/*
 * Maps a section to its list name through a switch generated from the shared list; a value without
 * a case drops out of it.
 */
#include "menus/links/sections.h"

namespace menus {

std::string_view SectionName(SECTIONS section) {
  switch (section) {
#define MENUS_SECTION_NAME(name, value) \
  case SECTIONS::name:                  \
    return #name;
    MENUS_SECTIONS(MENUS_SECTION_NAME)
#undef MENUS_SECTION_NAME
  }
  return "UNDEFINED";
}

}  // namespace menus
