/*
 * Implements shader lookup, pixel access, material properties and the renderer's choice of
 * material. Property names become process-wide integer ids, and a material maps those ids to typed
 * values, so its getters go through one lookup and then check the type. A renderer holds a shared
 * material and perhaps its own copy, which wins when drawing. It is registered with the render
 * pipeline while enabled.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <mutex>

#include "engine/core/engine.h"
#include "engine/render/render_pipeline.h"

namespace engine {

namespace {

struct PropertyIds {
  std::mutex mutex;
  std::vector<std::string> names;
};

// A function-local static is built on first use, so ids can be asked for during static
// initialisation too.
PropertyIds& Ids() {
  static PropertyIds ids;
  return ids;
}

}  // namespace

ShaderLibrary::ShaderLibrary(Engine& /*engine*/) {
  Register(Shader{kDepthNormalsShader, {"DepthOnly"}, 2000});
  Register(Shader{kUiDefaultShader, {}, 3000});
  Register(Shader{kUiTextShader, {}, 3000});
}

void ShaderLibrary::Register(Shader shader) {
  // A shader of the same name is replaced, so Find has one answer per name. Materials that hold
  // the old one keep it alive through their pointer.
  std::erase_if(shaders_, [&](const ShaderRef& s) { return s->name == shader.name; });
  shaders_.push_back(std::make_shared<const Shader>(std::move(shader)));
}

ShaderRef ShaderLibrary::Find(std::string_view name) const {
  for (const ShaderRef& s : shaders_) {
    if (s->name == name) return s;
  }
  return nullptr;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  // Pixels are stored row by row: at width 4, pixel (1, 2) is at index 2 * 4 + 1 = 9.
  return pixels[static_cast<std::size_t>(y * width + x)];
}

void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  pixels[static_cast<std::size_t>(y * width + x)] = c;
}

Material::Material(ShaderRef shader, std::string name) : shader_(std::move(shader)), name_(std::move(name)) {}

int Material::PropertyToId(std::string_view name) {
  PropertyIds& ids = Ids();
  std::lock_guard<std::mutex> lock(ids.mutex);
  // An id is the name's index in the list, so names must never be removed or reordered. The search
  // and the append share one lock; otherwise two threads could add the same name twice.
  for (std::size_t i = 0; i < ids.names.size(); ++i) {
    if (ids.names[i] == name) return static_cast<int>(i);
  }
  ids.names.emplace_back(name);
  return static_cast<int>(ids.names.size() - 1);
}

const std::string& Material::PropertyName(int id) {
  static const std::string none;
  PropertyIds& ids = Ids();
  std::lock_guard<std::mutex> lock(ids.mutex);
  return id >= 0 && static_cast<std::size_t>(id) < ids.names.size() ? ids.names[static_cast<std::size_t>(id)] : none;
}

const MaterialValue* Material::Property(std::string_view name) const {
  // Even a mere query gives an unknown name an id, but it adds no value to the material.
  auto at = values_.find(PropertyToId(name));
  return at != values_.end() ? &at->second : nullptr;
}

float Material::GetFloat(std::string_view name) const {
  const MaterialValue* v = Property(name);
  // The stored type must match exactly, with no conversion: 1.0f stored as a float reads as 0
  // through GetInt.
  const float* f = v != nullptr ? std::get_if<float>(v) : nullptr;
  return f != nullptr ? *f : 0.0f;
}

int Material::GetInt(std::string_view name) const {
  const MaterialValue* v = Property(name);
  const int* i = v != nullptr ? std::get_if<int>(v) : nullptr;
  return i != nullptr ? *i : 0;
}

Color Material::GetColor(std::string_view name) const {
  const MaterialValue* v = Property(name);
  const Color* c = v != nullptr ? std::get_if<Color>(v) : nullptr;
  return c != nullptr ? *c : Color::Clear();
}

TextureRef Material::GetTexture(std::string_view name) const {
  const MaterialValue* v = Property(name);
  const TextureRef* t = v != nullptr ? std::get_if<TextureRef>(v) : nullptr;
  return t != nullptr ? *t : nullptr;
}

std::optional<Mat4> Material::GetMatrix(std::string_view name) const {
  const MaterialValue* v = Property(name);
  const Mat4* m = v != nullptr ? std::get_if<Mat4>(v) : nullptr;
  // A missing matrix is reported as such, so the caller can tell it from a stored one.
  if (m == nullptr) return std::nullopt;
  return *m;
}

bool Material::HasProperty(std::string_view name) const { return Property(name) != nullptr; }

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// Copies the own material deeply, so that changing the new renderer's colour leaves the source
// alone. The shared material and the mesh stay shared.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      visible(other.visible),
      mesh(other.mesh),
      shared_(other.shared_),
      own_(other.own_ ? std::make_shared<Material>(*other.own_) : nullptr) {}

void Renderer::SetSharedMaterial(MaterialRef material) {
  shared_ = std::move(material);
  // Without dropping the own copy, DrawnMaterial would go on returning it and the new shared
  // material would not show.
  own_.reset();
}

const MaterialRef& Renderer::GetMaterial() {
  // Copies once; later calls return the same copy, so edits add up. With neither material set the
  // result is null.
  if (!own_ && shared_) own_ = std::make_shared<Material>(*shared_);
  return own_;
}

// Takes the material as given, without copying it. Null makes DrawnMaterial fall back to the
// shared one.
void Renderer::SetMaterial(MaterialRef material) { own_ = std::move(material); }

void Renderer::OnEnabled() { GetEngine().Facility<RenderPipeline>().AddRenderer(*this); }

void Renderer::OnDisabled() { GetEngine().Facility<RenderPipeline>().RemoveRenderer(*this); }

}  // namespace engine
