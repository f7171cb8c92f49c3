#include "content/catalogue/content_readers.h"

#include "content/catalogue/placeholder_readers.h"
#include "content/defs/def_reader.h"

void RegisterContentReaders(engine::Assets& assets) {
  RegisterPlaceholderReaders(assets);
}
