/*
 * Stores a material's colours and textures in small lists searched by name, so properties stay in
 * the order they were added. Getters fall back to a neutral value when a name is missing, while
 * setters add the property. Changes raise version_, which lets a holder of a copy notice that it
 * is stale.
 */
#include "platform/render/material.h"

namespace engine {

Material::Material(ShaderKind shader) : shader_(shader) {
  // Without this entry color() would return the transparent black used for missing names.
  colors_.push_back({"_Color", Color(1, 1, 1, 1)});
}

void Material::setShader(ShaderKind shader) {
  shader_ = shader;
  ++version_;
}

const ColorProperty* Material::findColor(std::string_view name) const {
  for (const ColorProperty& p : colors_)
    if (p.name == name) return &p;
  return nullptr;
}

Color Material::getColor(std::string_view name) const {
  const ColorProperty* p = findColor(name);
  return p ? p->value : Color(0, 0, 0, 0);
}

void Material::setColor(std::string_view name, const Color& c) {
  // Counted even when the new value equals the old one.
  ++version_;
  for (ColorProperty& p : colors_)
    if (p.name == name) {
      p.value = c;
      return;
    }
  colors_.push_back({std::string(name), c});
}

const TextureProperty* Material::findTexture(std::string_view name) const {
  for (const TextureProperty& p : textures_)
    if (p.name == name) return &p;
  return nullptr;
}

// Raises the version before handing out a writable slot, so the setters built on it need not. The
// reference lasts until another property is added, which may move the list.
TextureProperty& Material::textureSlot(std::string_view name) {
  ++version_;
  for (TextureProperty& p : textures_)
    if (p.name == name) return p;
  textures_.push_back({std::string(name), {}, {}, Vec2(0), Vec2(1)});
  return textures_.back();
}

TextureRef Material::getTexture(std::string_view name) const {
  const TextureProperty* p = findTexture(name);
  return p ? p->texture : TextureRef();
}

RenderTextureRef Material::getRenderTexture(std::string_view name) const {
  const TextureProperty* p = findTexture(name);
  return p ? p->renderTexture : RenderTextureRef();
}

void Material::setTexture(std::string_view name, TextureRef texture) {
  TextureProperty& p = textureSlot(name);
  p.texture = texture;
  // A slot holds one kind of texture at a time; offset and scale stay as they were.
  p.renderTexture = {};
}

void Material::setTexture(std::string_view name, RenderTextureRef texture) {
  TextureProperty& p = textureSlot(name);
  p.renderTexture = texture;
  p.texture = {};
}

Vec2 Material::getTextureOffset(std::string_view name) const {
  const TextureProperty* p = findTexture(name);
  return p ? p->offset : Vec2(0);
}

void Material::setTextureOffset(std::string_view name, const Vec2& offset) {
  textureSlot(name).offset = offset;
}

Vec2 Material::getTextureScale(std::string_view name) const {
  const TextureProperty* p = findTexture(name);
  return p ? p->scale : Vec2(1);
}

void Material::setTextureScale(std::string_view name, const Vec2& scale) {
  textureSlot(name).scale = scale;
}

int Material::renderQueue() const {
  // Queue 0 is a real setting; only the stored -1 falls through. An unset transparent material
  // gives 3000, and 2000 after setShader(Lit).
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ == ShaderKind::Transparent ? kTransparentQueue : kOpaqueQueue;
}

void Material::setRenderQueue(int queue) {
  renderQueue_ = queue < 0 ? -1 : queue;
  ++version_;
}

std::unique_ptr<Material> Material::clone() const {
  auto m = std::make_unique<Material>(*this);
  // The copy also takes the source's version and scene load number, so both are reset.
  m->version_ = 0;
  m->setSceneLoad(0);
  return m;
}

}  // namespace engine
