#pragma once
// A material: a shader kind, named colour and texture properties, and a draw order.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/enum_field.h"
#include "platform/core/math.h"
#include "platform/render/asset_ref.h"

namespace engine {

/// How a material is drawn: without light, lit by the scene's lights, or blended over the scene.
enum class ShaderKind { Unlit, Lit, Transparent };

template <>
struct EnumNames<ShaderKind> {
  static constexpr const char* type = "shader";
  static constexpr std::array<std::pair<ShaderKind, const char*>, 3> items{{
      {ShaderKind::Unlit, "unlit"},
      {ShaderKind::Lit, "lit"},
      {ShaderKind::Transparent, "transparent"},
  }};
};

/// Render queues: opaque materials draw at 2000, transparent ones at 3000, lower queues first.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

/// A named colour property ("_Color", "_TintColor", ...).
struct ColorProperty {
  std::string name;
  Color value{0, 0, 0, 0};
};

/// A named texture property ("_MainTex", "_Cube", ...): a texture or a render texture, placed by
/// an offset and a scale of its coordinates.
struct TextureProperty {
  std::string name;
  TextureRef texture;
  RenderTextureRef renderTexture;
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
};

class Material : public Asset {
 public:
  /// A material of `shader` with a white "_Color" and the shader's render queue.
  explicit Material(ShaderKind shader = ShaderKind::Lit);

  /// The shader kind.
  ShaderKind shader() const { return shader_; }
  /// Changes the shader kind (a queue left at the shader's default follows it).
  void setShader(ShaderKind shader);

  /// The main colour: the "_Color" property.
  Color color() const { return getColor("_Color"); }
  /// Sets the main colour ("_Color").
  void setColor(const Color& c) { setColor("_Color", c); }
  /// A colour property; (0, 0, 0, 0) when the material has none of that name.
  Color getColor(std::string_view name) const;
  /// Sets (or adds) a colour property.
  void setColor(std::string_view name, const Color& c);
  /// True when the material has a colour property of that name.
  bool hasColor(std::string_view name) const { return findColor(name) != nullptr; }
  /// The colour properties in the order they were added.
  const std::vector<ColorProperty>& colors() const { return colors_; }

  /// The texture of a property; unset when there is none or it was destroyed.
  TextureRef getTexture(std::string_view name) const;
  /// The render texture of a property; unset when there is none or it was destroyed.
  RenderTextureRef getRenderTexture(std::string_view name) const;
  /// Sets a property's texture (it no longer holds a render texture).
  void setTexture(std::string_view name, TextureRef texture);
  /// Sets a property's render texture (it no longer holds a texture).
  void setTexture(std::string_view name, RenderTextureRef texture);
  /// Offset of a property's texture coordinates; (0, 0) when there is no such property.
  Vec2 getTextureOffset(std::string_view name) const;
  /// Sets the offset (adding the property when missing).
  void setTextureOffset(std::string_view name, const Vec2& offset);
  /// Scale of a property's texture coordinates; (1, 1) when there is no such property.
  Vec2 getTextureScale(std::string_view name) const;
  /// Sets the scale (adding the property when missing).
  void setTextureScale(std::string_view name, const Vec2& scale);
  /// The main texture: "_MainTex".
  TextureRef mainTexture() const { return getTexture("_MainTex"); }
  /// The texture properties in the order they were added.
  const std::vector<TextureProperty>& textures() const { return textures_; }

  /// Draw order: lower queues draw first; the shader's default unless set.
  int renderQueue() const;
  /// Sets the render queue; -1 returns to the shader's default.
  void setRenderQueue(int queue);

  /// Counts the changes: the drawing code refreshes its copy when it differs.
  std::uint64_t version() const { return version_; }
  /// A new material with the same shader, properties and queue (not yet in a pool).
  std::unique_ptr<Material> clone() const;

 private:
  const ColorProperty* findColor(std::string_view name) const;
  const TextureProperty* findTexture(std::string_view name) const;
  TextureProperty& textureSlot(std::string_view name);
  ShaderKind shader_;
  int renderQueue_ = -1;
  std::vector<ColorProperty> colors_;
  std::vector<TextureProperty> textures_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
