// `UiMaterial`: what the UI records of a graphic's material: its name and
// shader, the main texture, integer and float properties by name (the UI
// shader's stencil properties among them) and shader keywords ("GLOW_ON").
// Graphics share a material by pointer; `Copy` makes an instance of one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The UI shader's stencil properties, in the order the draw list shows them.
inline constexpr const char* kStencilProperties[] = {
    "_Stencil", "_StencilComp", "_StencilOp", "_StencilReadMask", "_StencilWriteMask", "_ColorMask"};

class UiMaterial {
 public:
  explicit UiMaterial(std::string name = "Default UI Material", std::string shader = "UI/Default")
      : name_(std::move(name)), shader_(std::move(shader)) {}

  std::shared_ptr<UiMaterial> Copy() const { return std::make_shared<UiMaterial>(*this); }

  const std::string& Name() const { return name_; }
  const std::string& Shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }
  const std::string& MainTexture() const { return mainTexture_; }
  void SetMainTexture(std::string texture) { mainTexture_ = std::move(texture); }

  void SetInt(std::string_view name, int value) { ints_[std::string(name)] = value; }
  std::optional<int> GetInt(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  std::optional<float> GetFloat(std::string_view name) const;

  void EnableKeyword(std::string_view keyword) { keywords_.insert(std::string(keyword)); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::set<std::string, std::less<>>& Keywords() const { return keywords_; }

  // "_Stencil=1 _StencilComp=8 ..." for the stencil properties it has set.
  std::string StencilText() const;

 private:
  std::string name_;
  std::string shader_;
  std::string mainTexture_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
