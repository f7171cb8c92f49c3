/*
 * Looks up a material's properties and keywords by name, and writes the stencil properties that
 * are set as one line of text.
 */
#include "engine/ui_material.h"

namespace engine {

std::optional<int> UiMaterial::GetInt(std::string_view name) const {
  auto it = ints_.find(name);
  if (it == ints_.end()) return std::nullopt;
  return it->second;
}

std::optional<float> UiMaterial::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  if (it == floats_.end()) return std::nullopt;
  return it->second;
}

void UiMaterial::DisableKeyword(std::string_view keyword) {
  auto it = keywords_.find(keyword);
  // Disabling a keyword that is not set does nothing.
  if (it != keywords_.end()) keywords_.erase(it);
}

bool UiMaterial::IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

std::string UiMaterial::StencilText() const {
  std::string text;
  for (const char* name : kStencilProperties) {
    // Tests that the property is set, not that it is nonzero: a value of 0 is written as
    // "_Stencil=0".
    if (auto value = GetInt(name)) {
      if (!text.empty()) text += ' ';
      text += name;
      text += '=';
      text += std::to_string(*value);
    }
  }
  return text;
}

}  // namespace engine
