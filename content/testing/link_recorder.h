// `LinkRecorder`: a linker for tests of a kind's LinkFields: it records
// each reference named ("field=id", empty ids left out) and resolves none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/defs/def_link.h"

namespace content_testing {

class LinkRecorder : public DefLinker {
 public:
  std::vector<std::string> named;

 protected:
  const void* Check(const void*, std::string_view field, const std::string& id) override {
    if (!id.empty()) named.push_back(std::string(field) + "=" + id);
    return nullptr;
  }
};

}  // namespace content_testing
