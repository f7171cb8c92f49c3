// The references between definitions that their kinds keep as plain ids:
// for each kind, which field names which kind. The database checks them
// once every label has loaded; a kind that holds `DefLink`s declares its
// own LinkFields beside its class instead.
#pragma once

#include "content/database/def_link.h"

class RarityDef;

void LinkFields(DefLinker& link, const RarityDef& def);
