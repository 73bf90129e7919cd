/*
 * Keeps the enabled render components as lists of ids, looks the ids up in the world when they are
 * used, and passes the drawing to the backend. Components put themselves on these lists and take
 * themselves off. A render sets target_ and targetFace_, draws, runs the object's hooks and then
 * restores both, so readPixels called from a hook copies from what was just drawn. A screen
 * capture gathers and sorts its own camera list, then adds the painters' overlay on top.
 */
#include "platform/render/graphics.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/scene_section.h"
#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace engine {

// The scene file's "render" key: settings, and the end of the replaced scene's inline assets.
class Graphics::Section : public SceneSection {
 public:
  explicit Section(Graphics& g) : g_(g) {}
  void check(const nlohmann::json& value, const std::string& file,
             std::vector<LoadError>& errors) override {
    RenderSettings::check(value, file, errors);
  }
  void apply(const nlohmann::json* value) override {
    g_.assets_.dropSceneAssets(g_.engine_.scenes().loadCount());
    g_.settings_.apply(value);
  }

 private:
  Graphics& g_;
};

// Members initialise in declaration order, so the backend receives this object when engine_,
// assets_ and settings_ are ready but section_ and the lists are not.
Graphics::Graphics(Engine& engine)
    : engine_(engine),
      assets_(engine),
      backend_(makeDefaultBackend(*this, engine)),
      section_(std::make_unique<Section>(*this)) {
  engine.scenes().content().addSection("render", *section_);
}

Graphics::~Graphics() {
  // The scene content was handed a reference while section_ keeps ownership, so the entry has to
  // go before the members are destroyed.
  engine_.scenes().content().removeSection("render");
}

namespace {
// Erases the first match and keeps the order of the rest, which decides ties between cameras of
// equal depth; an id not in the list changes nothing.
void remove(std::vector<ComponentId>& list, ComponentId id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}
}  // namespace

void Graphics::enlist(Camera& c) {
  cameras_.push_back(c.id());
}
void Graphics::delist(Camera& c) {
  remove(cameras_, c.id());
}
void Graphics::enlist(Light& l) {
  lights_.push_back(l.id());
}
void Graphics::delist(Light& l) {
  remove(lights_, l.id());
}
void Graphics::enlist(ParticleSystem& p) {
  particles_.push_back(p.id());
}
void Graphics::delist(ParticleSystem& p) {
  remove(particles_, p.id());
}
void Graphics::enlist(Animation& a) {
  animations_.push_back(a.id());
}
void Graphics::delist(Animation& a) {
  remove(animations_, a.id());
}
void Graphics::enlist(Renderer& r) {
  renderers_.push_back(r.id());
  ++renderersStamp_;
}
void Graphics::delist(Renderer& r) {
  remove(renderers_, r.id());
  ++renderersStamp_;
}

// Ids whose component is gone are skipped. The unchecked cast holds because an id enters a list
// only through the enlist overload for that list's type.
template <class T>
std::vector<T*> Graphics::live(const std::vector<ComponentId>& ids) const {
  std::vector<T*> out;
  for (ComponentId id : ids)
    if (Component* c = engine_.world().get(id)) out.push_back(static_cast<T*>(c));
  return out;
}

std::vector<Camera*> Graphics::cameras() const {
  return live<Camera>(cameras_);
}

std::vector<Light*> Graphics::lights() const {
  return live<Light>(lights_);
}

Camera* Graphics::mainCamera() const {
  for (GameObject* o : engine_.world().findAllWithTag("MainCamera"))
    if (Camera* c = o->getComponent<Camera>(); c && c->enabled()) return c;
  return nullptr;
}

void Graphics::afterRender(Camera& camera) {
  GameObject& obj = camera.gameObject();
  engine_.world().dispatch(obj, [](Component& c) { c.onPostRender(); });
}

// Hooks may start another render from inside this one, so the outer target and face are kept in
// locals and put back at the end. A null target means the screen, and face -1 means no cube face.
void Graphics::renderCamera(Camera& camera, bool onDemand) {
  RenderTexture* target = camera.targetTexture.get();
  RenderTexture* const outerTarget = target_;
  const int outerFace = targetFace_;
  target_ = target;
  targetFace_ = -1;
  backend_->draw(camera, target, -1);
  if (target) target->markRendered(0);
  camera.countRender();
  if (onDemand) engine_.timeline().record("render", camera.gameObject().path());
  // The target stays current for the hooks: they read back what the camera drew.
  afterRender(camera);
  target_ = outerTarget;
  targetFace_ = outerFace;
}

void Graphics::renderCubemap(Camera& camera, RenderTexture& cube, int faceMask) {
  RenderTexture* const outerTarget = target_;
  const int outerFace = targetFace_;
  target_ = &cube;
  backend_->drawCubemap(camera, cube, faceMask);
  // Bit n of the mask stands for face n: mask 5 marks faces 0 and 2 and leaves targetFace_ at 2
  // for the hooks.
  for (int face = 0; face < 6; ++face) {
    if (!(faceMask & (1 << face))) continue;
    targetFace_ = face;  // the hooks read the last face drawn
    cube.markRendered(face);
  }
  camera.countRender();
  // Masking with 63 keeps the six face bits, so a mask of 255 is recorded as 63.
  engine_.timeline().record("render", fmt::format("{} into cube map faces {}",
                                                  camera.gameObject().path(), faceMask & 63));
  afterRender(camera);
  target_ = outerTarget;
  targetFace_ = outerFace;
}

bool Graphics::readPixels(const RectInt& source, Texture& dest, int dx, int dy) {
  return backend_->readPixels(target_, targetFace_, source, dest, dx, dy);
}

Camera* Graphics::screenCamera(ComponentId id) const {
  auto* c = static_cast<Camera*>(engine_.world().get(id));
  return c && c->isActiveAndEnabled() && !c->targetTexture.get() ? c : nullptr;
}

Camera* Graphics::frontScreenCamera() const {
  // The order sortByDepth gives: the last of the highest depth draws over the rest.
  Camera* front = nullptr;
  // The >= lets a later camera win a tie: with depths 0, 1, 1 the third is returned.
  for (ComponentId id : cameras_)
    if (Camera* c = screenCamera(id); c && (!front || c->depth >= front->depth)) front = c;
  return front;
}

bool Graphics::captureScreen(int width, int height, std::vector<Color32>& pixels,
                             std::string& error, EmptyScreen empty) {
  // Its own list: a capture may be asked for while the frame's renders walk theirs.
  captureOrder_.clear();
  // Filtering comes before sorting because sortByDepth and the cast below use the looked-up
  // cameras without a null check.
  for (ComponentId id : cameras_)
    if (screenCamera(id)) captureOrder_.push_back(id);
  // On failure error already holds the backend's reason, which is then put behind the general
  // message.
  if (!drawsPixels(error)) {
    error = "drawing needs OpenGL, which is not available: " + error;
    return false;
  }
  if (captureOrder_.empty() && empty == EmptyScreen::Refuse) {
    error = "no camera draws to the screen";
    return false;
  }
  sortByDepth(captureOrder_);
  std::vector<const Camera*> screen;
  for (ComponentId id : captureOrder_)
    screen.push_back(static_cast<Camera*>(engine_.world().get(id)));
  overlay_.begin(width, height);
  for (std::size_t i = 0; i < painters_.size(); ++i) painters_[i].second(overlay_);
  return backend_->captureScreen(screen, overlay_, width, height, pixels, error);
}

int Graphics::addOverlayPainter(OverlayPainter painter) {
  // Ids start at 1 and are not handed out again after a removal, so an old id can't remove a newer
  // painter.
  painters_.emplace_back(nextPainter_, std::move(painter));
  return nextPainter_++;
}

void Graphics::removeOverlayPainter(int id) {
  std::erase_if(painters_, [id](const auto& p) { return p.first == id; });
}

Graphics& graphics() {
  Engine& e = Engine::current();
  if (Graphics* g = e.module<Graphics>()) return *g;
  return e.addModule(std::make_unique<Graphics>(e));
}

}  // namespace engine
