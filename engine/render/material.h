// Shaders, materials, textures and renderers, recorded rather than drawn.
// `ShaderLibrary` (per engine) answers Shader::Find; a material keeps its
// properties by name or by the process-wide id of that name, and its
// keywords. A renderer's own material is a copy made on first use; its shared
// material stays shared.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/quat.h"

namespace engine {

class Engine;

struct Shader {
  std::string name;
  // Tags of its passes ("DepthOnly", ...): what draws with a pass tag pick.
  std::vector<std::string> passTags;
  int renderQueue = 2000;  // opaque up to 2500
};

using ShaderRef = std::shared_ptr<const Shader>;

class ShaderLibrary {
 public:
  explicit ShaderLibrary(Engine& engine);

  void Register(Shader shader);
  // Absent when unknown.
  ShaderRef Find(std::string_view name) const;

 private:
  std::vector<ShaderRef> shaders_;
};

// The engine's built-in shaders, always there: depth-normals, the UI's
// default and the UI's text.
inline constexpr const char* kDepthNormalsShader = "Hidden/Internal-DepthNormalsTexture";
inline constexpr const char* kUiDefaultShader = "UI/Default";
inline constexpr const char* kUiTextShader = "UI/Text";

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;  // rows from the bottom, width × height

  Texture() = default;
  Texture(std::string textureName, int w, int h)
      : name(std::move(textureName)),
        width(w),
        height(h),
        pixels(static_cast<std::size_t>(w > 0 && h > 0 ? w * h : 0)) {}
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 c);
};

using TextureRef = std::shared_ptr<Texture>;
using MaterialValue = std::variant<float, int, Color, TextureRef, Mat4>;

class Material {
 public:
  explicit Material(ShaderRef shader, std::string name = {});
  // A copy with its own properties and keywords.
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  // The process-wide id of a property name; the same name gives the same id.
  static int PropertyToId(std::string_view name);
  static const std::string& PropertyName(int id);

  const std::string& Name() const { return name_; }
  const ShaderRef& GetShader() const { return shader_; }
  void SetShader(ShaderRef shader) { shader_ = std::move(shader); }
  int RenderQueue() const { return shader_ ? shader_->renderQueue : 2000; }

  void SetFloat(std::string_view name, float v) { Set(PropertyToId(name), v); }
  void SetFloat(int id, float v) { Set(id, v); }
  void SetInt(std::string_view name, int v) { Set(PropertyToId(name), v); }
  void SetInt(int id, int v) { Set(id, v); }
  void SetColor(std::string_view name, Color v) { Set(PropertyToId(name), v); }
  void SetColor(int id, Color v) { Set(id, v); }
  void SetTexture(std::string_view name, TextureRef v) { Set(PropertyToId(name), std::move(v)); }
  void SetMatrix(std::string_view name, const Mat4& v) { Set(PropertyToId(name), v); }
  void SetMatrix(int id, const Mat4& v) { Set(id, v); }

  // Zero (or none) when unset or of another kind.
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  TextureRef GetTexture(std::string_view name) const;
  std::optional<Mat4> GetMatrix(std::string_view name) const;
  bool HasProperty(std::string_view name) const;
  // The stored value, of whatever kind; null when unset.
  const MaterialValue* Property(std::string_view name) const;
  // The colour most shaders tint with (the "_Color" property).
  Color GetMainColor() const { return GetColor(kMainColor); }
  void SetMainColor(Color v) { SetColor(kMainColor, v); }
  static constexpr std::string_view kMainColor = "_Color";

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  // In the order they were enabled.
  const std::vector<std::string>& Keywords() const { return keywords_; }

 private:
  void Set(int id, MaterialValue v) { values_[id] = std::move(v); }

  ShaderRef shader_;
  std::string name_;
  std::map<int, MaterialValue> values_;
  std::vector<std::string> keywords_;
};

using MaterialRef = std::shared_ptr<Material>;

struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<int> indices;
};

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);

  bool visible = true;
  std::shared_ptr<const Mesh> mesh;

  const MaterialRef& SharedMaterial() const { return shared_; }
  void SetSharedMaterial(MaterialRef material);
  // This renderer's own copy of the shared material, made on first use.
  const MaterialRef& GetMaterial();
  void SetMaterial(MaterialRef material);
  // What draws: the own copy when there is one, else the shared material.
  const MaterialRef& DrawnMaterial() const { return own_ ? own_ : shared_; }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  MaterialRef shared_;
  MaterialRef own_;
};

}  // namespace engine
