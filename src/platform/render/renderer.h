#pragma once
// A renderer: whether its object is drawn (enabled) and with which materials. Its shared
// materials are assets others use too; its own materials are copies made on first access.

#include <cstddef>
#include <vector>

#include "platform/core/enabled_field.h"
#include "platform/core/engine.h"
#include "platform/render/asset_ref.h"

namespace engine {

class Renderer;

/// The field "material": slot 0 of a renderer's shared materials.
class FirstMaterialField {
 public:
  explicit FirstMaterialField(Renderer& owner) : owner_(&owner) {}
  FirstMaterialField(const FirstMaterialField&) = delete;
  FirstMaterialField& operator=(const FirstMaterialField&) = delete;
  /// The shared material of slot 0 (unset when there is none).
  MaterialRef get() const;
  /// Makes `m` the shared material of slot 0.
  void set(MaterialRef m);

 private:
  Renderer* owner_;
};

class Renderer : public Component {
 public:
  /// The shared materials, slot by slot: editing one reaches every renderer that uses it.
  std::vector<MaterialRef> sharedMaterials;

  /// Number of material slots.
  std::size_t materialCount() const { return sharedMaterials.size(); }
  /// The shared material of a slot (unset past the last slot).
  MaterialRef sharedMaterial(std::size_t slot = 0) const;
  /// Makes `m` the shared material of a slot (adding slots up to it); the slot's own copy, if
  /// any, is destroyed.
  void setSharedMaterial(MaterialRef m, std::size_t slot = 0);
  /// This renderer's own material of a slot: a copy of the shared one made on first access
  /// (a lit default when the slot is empty). Changes to it reach no other renderer, and later
  /// changes to the shared one do not reach it.
  MaterialRef material(std::size_t slot = 0);
  /// Own copies of every slot, made where missing.
  std::vector<MaterialRef> materials();
  /// The own copy of a slot if one was made, else unset; never makes one.
  MaterialRef ownMaterial(std::size_t slot = 0) const;
  /// What the slot draws with: its own copy when made, else the shared material.
  MaterialRef drawnMaterial(std::size_t slot = 0) const;

  ~Renderer() override;
  void onEnable() override;
  void onDisable() override;
  void onCopied(const Component& original) override;
  static void describe(TypeBuilder<Renderer>& t);

 private:
  EnabledField enabledField_{*this};
  FirstMaterialField materialField_{*this};
  std::vector<MaterialRef> own_;  // own copies by slot
};

}  // namespace engine
