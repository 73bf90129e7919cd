// Drawing with OpenGL against bare OpenGL programs doing the same draws, interleaved in one run:
// (a) a frame of 1,000 transparent quads into a 16 x 16 target with its centre 4 x 4 read back
// by an after-render hook, as the sky samples its clouds (goal: ratio at most 1.5); (b) a
// 1280 x 720 capture of level 1, the shot without its PNG file, against the same scene's
// triangles drawn and read back by a bare program (goal: ratio at most 1.5), as the level is and
// with 300 boxes added.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bare_gl.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/install.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "ratio_counters.h"
#include "shipped_engine.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Color;
using engine::Vec3;

void report(benchmark::State& state, Clock::duration engineTime, Clock::duration bareTime) {
  benchsupport::reportRatio(state, engineTime, bareTime, "engine", "bare");
}

bool needGl(benchmark::State& state) {
  std::string why;
  if (bare::openGl(why)) return true;
  state.SkipWithError(("no OpenGL: " + why).c_str());
  return false;
}

// The camera's view and projection, worked out by the bare side on its own.
glm::mat4 viewProjection(const engine::Camera& c, float aspect) {
  const engine::Transform& t = c.transform();
  const glm::mat4 world = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::perspectiveLH_NO(glm::radians(c.fieldOfView), aspect, c.nearClipPlane,
                               c.farClipPlane) *
         glm::inverse(world);
}

// Reads the centre 4 x 4 of what its camera drew, as the sky's sampling camera does.
struct CentreReader : engine::Component {
  engine::Texture* into = nullptr;
  void onPostRender() override {
    into->readPixels({6, 6, 4, 4}, 0, 0, false);
    into->apply(false);
  }
  static void describe(engine::TypeBuilder<CentreReader>& t) { t.name("CentreReader"); }
};

void BM_ThousandTransparentQuads16x16(benchmark::State& state) {
  engine::Engine e;
  engine::installRender(e);
  if (!needGl(state)) return;
  engine::Graphics& g = engine::graphics();
  auto material =
      g.assets().add(std::make_unique<engine::Material>(engine::ShaderKind::Transparent));
  material->setColor(Color(1, 1, 1, 0.1f));
  std::string err;
  const engine::MeshRef quad = g.assets().mesh("quad", err);
  const auto target = g.assets().add(std::make_unique<engine::RenderTexture>(16, 16, 24));
  engine::Texture sample(4, 4);

  engine::GameObject& eye = e.world().createObject("CloudCam");
  eye.transform().setPosition(Vec3(0, 0, -1));
  auto& cam = eye.addComponent<engine::Camera>();
  cam.setEnabled(false);
  cam.fieldOfView = 60;
  cam.targetTexture = target;
  cam.clearFlags = engine::CameraClearFlags::SolidColor;
  cam.backgroundColor = Color(0, 0, 0, 1);
  eye.addComponent<CentreReader>().into = &sample;

  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<bare::QuadProgram::Quad> quads;
  for (int i = 0; i < 1000; ++i) {
    const Vec3 p(unit(rng) * 2 - 1, unit(rng) * 2 - 1, 0.5f + unit(rng) * 2.5f);
    const float size = 0.3f + unit(rng) * 0.5f;
    engine::GameObject& o = e.world().createObject("cloud");
    o.transform().setPosition(p);
    o.transform().setLocalScale(Vec3(size));
    o.addComponent<engine::MeshFilter>().sharedMesh = quad;
    o.addComponent<engine::Renderer>().setSharedMaterial(material);
    quads.push_back({p, size, Color(1, 1, 1, 0.1f)});
  }
  bare::QuadProgram bareProgram(16, 16);
  const glm::mat4 vp = viewProjection(cam, 1);
  std::uint8_t bareOut[4 * 4 * 4];

  // Both draw the same picture.
  cam.render();
  bareProgram.frame(quads, vp, eye.transform().position(), cam.backgroundColor, 6, 6, 4, 4,
                    bareOut);
  int worst = 0;
  for (int i = 0; i < 16; ++i)
    worst = std::max(worst, std::abs(sample.pixels32()[i].r - bareOut[i * 4]));
  state.counters["pixel_diff"] = worst;

  Clock::duration engineTime{}, bareTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    cam.render();
    const auto t1 = Clock::now();
    bareProgram.frame(quads, vp, eye.transform().position(), cam.backgroundColor, 6, 6, 4, 4,
                      bareOut);
    const auto t2 = Clock::now();
    engineTime += t1 - t0;
    bareTime += t2 - t1;
  }
  report(state, engineTime, bareTime);
  state.counters["draws_per_frame"] =
      static_cast<double>(g.drawStats().drawCalls) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_ThousandTransparentQuads16x16)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

// The world-space triangles a camera sees, with their material's colour: what the bare program
// draws of a scene. A lit material's colour is lit here, per vertex, by the scene's ambient
// colour and its directional lights, so that the bare program draws the same picture without
// lighting anything itself.
std::vector<float> trianglesOf(engine::Engine& e, const engine::Camera& cam, int& meshes) {
  std::vector<float> out;
  meshes = 0;
  engine::World& world = e.world();
  std::vector<std::pair<glm::vec3, glm::vec3>> lights;  // the way to the light, its colour
  for (const engine::Light* l : engine::graphics().lights())
    if (l->type == engine::LightType::Directional && lights.size() < 8)
      lights.emplace_back(-l->transform().forward(), Vec3(l->color) * l->intensity);
  const glm::vec3 ambient = Vec3(engine::graphics().settings().ambientLight());
  for (engine::ComponentId id : engine::graphics().rendererIds()) {
    auto* r = static_cast<engine::Renderer*>(world.get(id));
    if (!r || !r->isActiveAndEnabled() || !cam.cullingMask.contains(r->gameObject().layer()))
      continue;
    const auto* mf = r->gameObject().getComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = mf ? mf->drawnMesh().get() : nullptr;
    const engine::Material* m = r->drawnMaterial().get();
    if (!mesh || !m) continue;
    ++meshes;
    const engine::Transform& t = r->transform();
    const glm::mat4 world4 = glm::translate(glm::mat4(1), t.position()) *
                             glm::mat4_cast(t.rotation()) *
                             glm::scale(glm::mat4(1), t.lossyScale());
    const Color c = m->color();
    const bool lit =
        m->shader() == engine::ShaderKind::Lit && mesh->normals().size() == mesh->vertices().size();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world4)));
    for (int i : mesh->triangles()) {
      const glm::vec4 p = world4 * glm::vec4(mesh->vertices()[i], 1);
      glm::vec3 rgb(c.x, c.y, c.z);
      if (lit) {
        const glm::vec3 n = glm::normalize(normalMatrix * mesh->normals()[i]);
        glm::vec3 light = ambient;
        for (const auto& [way, colour] : lights) light += colour * std::max(glm::dot(n, way), 0.0f);
        rgb *= light;
      }
      out.insert(out.end(), {p.x, p.y, p.z, rgb.x, rgb.y, rgb.z, c.w});
    }
  }
  return out;
}

// Level 1 as it shows while driving, with `boxes` unlit boxes of their own colours added in
// front of the camera seen.
void BM_Level1Shot1280x720(benchmark::State& state) {
  auto e = benchsupport::shippedEngine();
  if (!needGl(state)) return;
  benchsupport::startLevel(*e, 1);
  benchsupport::frames(*e, 60);
  // What the shot draws: the cameras drawing to the screen, by depth (level 1 has two: the
  // on-foot player's, and its car camera over it).
  std::vector<const engine::Camera*> screen;
  for (const engine::Camera* c : engine::graphics().cameras())
    if (!c->targetTexture.get()) screen.push_back(c);
  std::stable_sort(
      screen.begin(), screen.end(),
      [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
  if (screen.empty()) {
    state.SkipWithError("level 1 has no camera drawing to the screen");
    return;
  }
  const engine::Camera* cam = screen.back();  // the one whose view is seen
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> unit(0, 1);
  std::string meshErr;
  const engine::MeshRef box = engine::graphics().assets().mesh("box", meshErr);
  const engine::Transform& view = cam->transform();
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& o = e->world().createObject("box");
    o.transform().setPosition(view.position() + view.forward() * (8 + unit(rng) * 30) +
                              view.right() * (unit(rng) * 20 - 10) +
                              view.up() * (unit(rng) * 10 - 5));
    o.transform().setEulerAngles(Vec3(unit(rng) * 90, unit(rng) * 90, 0));
    o.addComponent<engine::MeshFilter>().sharedMesh = box;
    auto& r = o.addComponent<engine::Renderer>();
    r.setSharedMaterial(engine::graphics().assets().add(
        std::make_unique<engine::Material>(engine::ShaderKind::Unlit)));
    r.sharedMaterial()->setColor(Color(unit(rng), unit(rng), unit(rng), 1));
  }
  int meshes = 0;
  const std::vector<float> triangles = trianglesOf(*e, *cam, meshes);
  bare::TriangleProgram bareProgram(1280, 720, triangles);
  std::vector<bare::TriangleProgram::View> views;
  for (const engine::Camera* c : screen) {
    const bool clears = c->clearFlags == engine::CameraClearFlags::SolidColor ||
                        c->clearFlags == engine::CameraClearFlags::Skybox;
    views.push_back({viewProjection(*c, 1280.0f / 720.0f),
                     clears ? c->backgroundColor : glm::vec4(0, 0, 0, -1)});
  }
  std::vector<engine::Color32> pixels;
  std::vector<std::uint8_t> bareOut(1280 * 720 * 4);
  std::string err;

  Clock::duration engineTime{}, bareTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    if (!engine::graphics().captureScreen(1280, 720, pixels, err)) {
      state.SkipWithError(err.c_str());
      return;
    }
    const auto t1 = Clock::now();
    bareProgram.frame(views, bareOut.data());
    const auto t2 = Clock::now();
    engineTime += t1 - t0;
    bareTime += t2 - t1;
  }
  report(state, engineTime, bareTime);
  // Both drew the same picture: the share of pixels that differ by more than rounding.
  std::size_t differ = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i)
    differ += std::abs(pixels[i].r - bareOut[i * 4]) > 2 ||
              std::abs(pixels[i].g - bareOut[i * 4 + 1]) > 2;
  state.counters["pixels_differ"] =
      static_cast<double>(differ) / static_cast<double>(pixels.size());
  state.counters["meshes"] = meshes;
  state.counters["cameras"] = static_cast<double>(screen.size());
  state.counters["triangles"] = static_cast<double>(triangles.size() / 21);
  // What the shot adds: its PNG file.
  const auto t0 = Clock::now();
  engine::writePng("/dev/null", 1280, 720, pixels, err);
  state.counters["png_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}
BENCHMARK(BM_Level1Shot1280x720)->Arg(0)->Arg(300)->MinTime(1.0)->Unit(benchmark::kMillisecond);

}  // namespace
