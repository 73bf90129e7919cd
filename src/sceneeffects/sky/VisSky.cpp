/*
 * Runs a day and night sky over a rig of child objects. awake() finds the children and checks the
 * textures through wakeUp(); a failure is logged and the rig destroyed, and rig_removed_ keeps
 * start() and update() off half-found parts. start() scatters clouds and stars. update() advances
 * the clock, moves contrails and clouds, lets the weather change the cloud scale and reduces the
 * cloud cover to one number. That number and the time of day then set the gradient and the sun,
 * moon, star and ambient light.
 */
#include "sceneeffects/sky/VisSky.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/object_copy.h"
#include "platform/render/asset_fields.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "sceneeffects/sky/sky_rules.h"
#include "sceneeffects/sky/sky_tables.h"

namespace sceneeffects {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::Vec3;
using namespace sky_tables;

// Member pointers let wakeUp(), start() and describe() loop over the separate fields. The order
// matters: entry 0 is paired with child Clouds/cloud_01 and the state name cloud_01, entry 21 with
// cloud_22.
const std::array<engine::ObjectRef VisSky::*, 22> VisSky::kCloudTemplates = {
    &VisSky::cloud_01, &VisSky::cloud_02, &VisSky::cloud_03, &VisSky::cloud_04, &VisSky::cloud_05,
    &VisSky::cloud_06, &VisSky::cloud_07, &VisSky::cloud_08, &VisSky::cloud_09, &VisSky::cloud_10,
    &VisSky::cloud_11, &VisSky::cloud_12, &VisSky::cloud_13, &VisSky::cloud_14, &VisSky::cloud_15,
    &VisSky::cloud_16, &VisSky::cloud_17, &VisSky::cloud_18, &VisSky::cloud_19, &VisSky::cloud_20,
    &VisSky::cloud_21, &VisSky::cloud_22};

// The same scheme for stars: entry 0 is paired with Stars/star_01, whose material also serves as
// stars_material.
const std::array<engine::ObjectRef VisSky::*, 8> VisSky::kStarTemplates = {
    &VisSky::star_01, &VisSky::star_02, &VisSky::star_03, &VisSky::star_04,
    &VisSky::star_05, &VisSky::star_06, &VisSky::star_07, &VisSky::star_08};

namespace {

float random01() {
  return Engine::current().random().value();
}

// Array lengths come from settings that scripts may change later; a negative one means none.
std::size_t arrayLength(int wanted) {
  return static_cast<std::size_t>(std::max(wanted, 0));
}

// A loop bound from a setting, never past the array it walks.
int bounded(int wanted, std::size_t have) {
  // The arrays are sized once in awake(), so a setting raised later must not lead past them: 50
  // wanted with 40 present gives 40, and -3 gives 0.
  return std::clamp(wanted, 0, static_cast<int>(have));
}

}  // namespace

// ---- Set-up ----

bool VisSky::setupError(const std::string& what) {
  // The constant false lets a check in wakeUp() log and fail in one return statement.
  Engine::current().log().error(fmt::format("{}: {}", describeSelf(), what));
  return false;
}

GameObject* VisSky::child(std::string_view path) {
  GameObject* found = transform().find(path);
  if (!found) setupError(fmt::format("the sky rig has no child \"{}\"; the rig is removed", path));
  return found;
}

template <class T>
T* VisSky::part(GameObject* obj, std::string_view path, std::string_view what) {
  // A null object comes from a child() call that has already logged it, so staying quiet here
  // gives one message per missing child.
  if (!obj) return nullptr;
  T* found = obj->getComponent<T>();
  if (!found) setupError(fmt::format("\"{}\" has no {}; the rig is removed", path, what));
  return found;
}

engine::MaterialRef VisSky::sharedMaterial(GameObject* obj, std::string_view path) {
  auto* renderer = part<engine::Renderer>(obj, path, "Renderer");
  if (!renderer) return {};
  engine::MaterialRef m = renderer->sharedMaterial();
  if (!m) setupError(fmt::format("\"{}\" has no shared material; the rig is removed", path));
  return m;
}

bool VisSky::textureAtLeast(const engine::TextureRef& t, std::string_view field, int width,
                            int height) {
  // Checked once during wake-up because copyGradientColumn() and cloudCover() use fixed pixel
  // blocks without testing sizes again. A larger texture passes.
  const engine::Texture* tex = t.get();
  if (!tex) return setupError(fmt::format("{} is not set; the rig is removed", field));
  if (tex->width() < width || tex->height() < height) {
    const std::string named = tex->name().empty() ? "" : fmt::format(" \"{}\"", tex->name());
    return setupError(fmt::format("{}{} is {} x {}; it needs at least {} x {}; the rig is removed",
                                  field, named, tex->width(), tex->height(), width, height));
  }
  return true;
}

void VisSky::copyGradientColumn(int column) {
  // Column `column` of the source, 1 x 512 pixels from (column, 0), into columns 0 to 15.
  gradient_source->getPixels32({column, 0, 1, kGradientRows}, gradient_column_);
  // The target gets the same pixels in each of its first 16 columns, so across them the colour
  // varies only with the row. One apply() follows when all are written.
  engine::Texture& to = *gradient;
  for (int x = 0; x < kGradientCopies; ++x)
    to.setPixels32({x, 0, 1, kGradientRows}, gradient_column_);
  to.apply();
}

void VisSky::awake() {
  if (wakeUp()) return;
  // Destroying an object may not stop its callbacks at once, so the flag makes start() and
  // update() return early until it is gone.
  rig_removed_ = true;
  Engine::current().world().destroy(gameObject());
}

// Stops at the first thing missing and returns false. Later steps lean on earlier ones: cloud_01
// must be found before its material is read, and moon_plane before its renderer.
bool VisSky::wakeUp() {
  // 1. The viewer: required only to aim the sampling camera.
  if (!viewport_center_obj) {
    if (render_texture_mode)
      return setupError(
          "the viewport center camera or object is missing: assign a camera or an object that "
          "stands for the viewport center (player) position to viewport_center_obj in the "
          "component's settings; the script will be terminated");
  } else if (!render_texture_mode) {
    // Without sampling, nothing here uses the viewer, so the reference is dropped.
    viewport_center_obj = {};
  }

  // 2. The cloud templates.
  for (std::size_t i = 0; i < kCloudTemplates.size(); ++i) {
    GameObject* t = child(fmt::format("Clouds/cloud_{:02}", i + 1));
    if (!t) return false;
    this->*kCloudTemplates[i] = t;
  }

  // 3. The cloud field and the clock.
  const std::size_t clouds = arrayLength(MAX_CLOUDS);
  // The parallel arrays share one index per cloud, so they must keep the same length.
  clouds_xpos.assign(clouds, 0);
  clouds_ypos.assign(clouds, 0);
  clouds_zpos.assign(clouds, 0);
  clouds_scale.assign(clouds, 0);
  clouds_yrot.assign(clouds, 0);
  clouds_obj.assign(clouds, {});
  time_msecs = 0;
  time_seconds = 0;

  // 4. The sun.
  sun = child("Sun");
  if (!sun) return false;
  sun_light = part<engine::Light>(child("Sun/SunLight"), "Sun/SunLight", "Light");
  if (!sun_light) return false;
  if (!render_texture_mode) sun_light->shadows = engine::LightShadows::None;

  // 5. The moon.
  moon = child("Moon");
  if (!moon) return false;
  moon_light =
      part<engine::Light>(child("Moon/MoonPlane/MoonLight"), "Moon/MoonPlane/MoonLight", "Light");
  if (!moon_light) return false;
  // Not tested here: if it were null, part() below would return null for moonplane_renderer and
  // end the set-up there.
  moon_plane = child("Moon/MoonPlane");
  if (!moon_shadows) moon_light->shadows = engine::LightShadows::None;

  // 6. The sky dome, the flare, the moon plane and the clouds' shared material.
  sky = child("Skydome");
  if (!sky) return false;
  sun_flare = child("Sun/SunLight/SunFlare");
  if (!sun_flare) return false;
  sky_renderer = part<engine::Renderer>(sky.get(), "Skydome", "Renderer");
  if (!sky_renderer) return false;
  sunflare_renderer = part<engine::Renderer>(sun_flare.get(), "Sun/SunLight/SunFlare", "Renderer");
  if (!sunflare_renderer) return false;
  moonplane_renderer = part<engine::Renderer>(moon_plane.get(), "Moon/MoonPlane", "Renderer");
  if (!moonplane_renderer) return false;
  cloud_material = sharedMaterial(cloud_01.get(), "Clouds/cloud_01");
  if (!cloud_material) return false;

  // 7. The sampling camera, on only when it samples.
  cloudcam = part<engine::Camera>(child("CloudCam"), "CloudCam", "Camera");
  if (!cloudcam) return false;
  cloudcam->setEnabled(render_texture_mode);
  if (render_texture_mode &&
      !textureAtLeast(cloud_texture2d, "cloud_texture2d", kCloudSampleSize, kCloudSampleSize))
    return false;

  // 8. The first gradient column.
  if (!textureAtLeast(gradient_source, "gradient_source", kGradientColumns, kGradientRows) ||
      !textureAtLeast(gradient, "gradient", kGradientCopies, kGradientRows))
    return false;
  // The buffer needs its full length before the first copy. Column 0 is then on show, and
  // recording that lets showGradient() skip a repeat copy.
  gradient_column_.assign(kGradientRows, {});
  copyGradientColumn(0);
  last_frame_sky_gradient = 0;

  // 9. Contrail creators, planes and their template.
  const std::size_t creators = arrayLength(MAX_CONTRAIL_CREATORS);
  contrails_creator_active.assign(creators, false);
  contrails_creator_xpos.assign(creators, 0);
  contrails_creator_ypos.assign(creators, 0);
  contrails_creator_zpos.assign(creators, 0);
  contrails_creator_xadd.assign(creators, 0);
  contrails_creator_zadd.assign(creators, 0);
  contrails_creator_yrot.assign(creators, 0);
  contrails_creator_counter.assign(creators, 0);
  const std::size_t planes = arrayLength(MAX_CONTRAIL_PLANES);
  contrails_lifetime.assign(planes, 0);
  contrails_object.assign(planes, {});
  contrail_obj = child("Clouds/contrail");
  if (!contrail_obj) return false;
  contrail_material = sharedMaterial(contrail_obj.get(), "Clouds/contrail");
  if (!contrail_material) return false;

  // 10. The star templates and their shared material.
  for (std::size_t i = 0; i < kStarTemplates.size(); ++i) {
    GameObject* t = child(fmt::format("Stars/star_{:02}", i + 1));
    if (!t) return false;
    this->*kStarTemplates[i] = t;
  }
  stars_material = sharedMaterial(star_01.get(), "Stars/star_01");
  return static_cast<bool>(stars_material);
}

// Lowering MAX_CLOUDS after the start from 40 to 30 leaves the last 10 clouds in the scene but no
// longer moved; raising it adds none.
int VisSky::cloudCount() const {
  return bounded(MAX_CLOUDS, clouds_obj.size());
}

// ---- Start ----

void VisSky::start() {
  if (rig_removed_) return;
  // 1.
  cloud_scale_factor = 1;

  // 2. The cloud copies; the first frame places them.
  GameObject& rig = gameObject();
  const int clouds = cloudCount();
  for (int i = 0; i < clouds; ++i) {
    // Positions are kept as field coordinates from 0 up, not world ones; moveClouds() shifts them.
    // Height runs from 300 to 600 and base scale from 25 to 55, so draws of 0.5 give 450 and 40.
    clouds_xpos[i] = kCloudFieldSize * random01();
    clouds_ypos[i] = 300 + 300 * random01();
    clouds_zpos[i] = kCloudFieldSize * random01();
    clouds_scale[i] = 25 + 30 * random01();
    clouds_yrot[i] = 360 * random01();
    const int t = cloudTemplateIndex(random01());
    GameObject& copy = engine::copyObject(*(this->*kCloudTemplates[t]), &rig);
    copy.transform().setEulerAngles(Vec3(0, clouds_yrot[i], 0));
    const float s = clouds_scale[i] * cloud_scale_factor;
    copy.transform().setLocalScale(Vec3(s, 1, s));
    clouds_obj[i] = &copy;
  }

  // 3.
  weather_change_mode = 0;
  // A counter of 0 in mode 0 means that the first frame with time passing starts a weather change,
  // without the usual pause.
  weather_change_counter = 0;
  std::fill(contrails_creator_active.begin(), contrails_creator_active.end(), false);
  contrail_planes_active = 0;

  // 4. Stars stay where they are made; only their shared material changes.
  if (stars_active && MAX_STARS > 0) {
    const Vec3 centre = transform().position();
    for (int i = 0; i < MAX_STARS; ++i) {
      const int s = starTemplateIndex(random01());
      GameObject& star = engine::copyObject(*(this->*kStarTemplates[s]), &rig);
      // Drawn in separate statements because C++ leaves the order in which function arguments are
      // evaluated open; x takes the first draw. A draw of 0.25 gives -3500.
      const float r1 = random01();
      const float r2 = random01();
      engine::Transform& t = star.transform();
      t.setPosition(Vec3(14000 * r1 - 7000, 800, 14000 * r2 - 7000));
      t.setLocalScale(Vec3(10, 10, 10));
      t.setEulerAngles(Vec3(0, 0, 0));
      // Must follow setPosition(), since the direction to the rig's centre depends on where the
      // star stands.
      t.lookAt(centre);
    }
  }
}

// ---- Every frame ----

void VisSky::update() {
  if (rig_removed_) return;
  const float dt = Engine::current().time().deltaTime();
  // The order carries data: the clock is settled before anything reads the hour, clouds move
  // before their cover is sampled, and the cover feeds the gradient and the lights. A new cloud
  // scale from step 5 reaches the clouds in step 4 of the next frame.
  clampClock();                                   // 1
  advanceClock(dt);                               // 2
  if (contrails_active) moveContrails(dt);        // 3
  moveClouds(dt);                                 // 4
  if (dynamic_weather_change) changeWeather(dt);  // 5
  const float a = cloudCover();                   // 6
  showGradient(a);                                // 7
  turnSun();                                      // 8
  turnMoon();                                     // 9
  light(a);                                       // 10
}

void VisSky::clampClock() {
  // Scenes and scripts can set the time freely, so values outside the day go to the nearest end,
  // not round it: hour 24 becomes 23 and -1 becomes 0.
  if (time_minutes >= 60) time_minutes = 59;
  if (time_minutes < 0) time_minutes = 0;
  if (time_hour >= 24) time_hour = 23;
  if (time_hour < 0) time_hour = 0;
}

void VisSky::advanceClock(float dt) {
  time_msecs += dt * time_speed;
  carryClock(time_msecs, time_seconds, time_minutes, time_hour);
}

// Works in two passes. Creators are moving points that drop contrail planes behind them, and idle
// ones may start again by day; then the planes made so far grow, age and are removed.
void VisSky::moveContrails(float dt) {
  GameObject& rig = gameObject();
  const int creators = bounded(MAX_CONTRAIL_CREATORS, contrails_creator_active.size());
  for (int i = 0; i < creators; ++i) {
    if (contrails_creator_active[i]) {
      float& x = contrails_creator_xpos[i];
      float& z = contrails_creator_zpos[i];
      x += contrails_creator_xadd[i] * dt;
      z += contrails_creator_zadd[i] * dt;
      // Leaving the field on any side makes the creator idle; its slot can start a new trail in a
      // later frame.
      if (x <= -7500 || x >= 7500 || z <= -7500 || z >= 7500) {
        contrails_creator_active[i] = false;
        continue;
      }
      // Grows by 4 a second, so a plane is due about every quarter second. With frames of 0.1 s
      // the counter goes 0.4, 0.8, 1.2, and the third frame makes one.
      contrails_creator_counter[i] += 4 * dt;
      if (contrails_creator_counter[i] < 1) continue;
      contrails_creator_counter[i] = 0;
      // The counter is already reset, so when no slot is free this plane is skipped, not queued.
      // The limit is tested against the array too, because MAX_CONTRAIL_PLANES may have been
      // raised since awake().
      const int slot = contrail_planes_active;
      if (slot >= MAX_CONTRAIL_PLANES || slot >= static_cast<int>(contrails_object.size()))
        continue;
      GameObject& plane = engine::copyObject(*contrail_obj, &rig);
      plane.transform().setPosition(Vec3(x, contrails_creator_ypos[i], z));
      plane.transform().setEulerAngles(Vec3(0, contrails_creator_yrot[i] - 90, 0));
      plane.transform().setLocalScale(Vec3(5 + 3 * random01()));
      contrails_lifetime[slot] = 120 + 80 * random01();
      contrails_object[slot] = &plane;
      contrail_planes_active += 1;
    } else if (time_hour >= 6 && time_hour <= 18 && 10 * random01() <= 5) {
      // The chance is taken in each frame from hour 6 through 18, at about one in two, so an idle
      // creator rarely waits long.
      contrails_creator_active[i] = true;
      contrails_creator_ypos[i] = 800 + 400 * random01();
      // Truncation picks an edge: a draw of 0.6 gives 2.4, so 2. A draw of exactly 1 would give 4,
      // which the last branch also takes.
      const int e = static_cast<int>(4 * random01());
      float& x = contrails_creator_xpos[i];
      float& z = contrails_creator_zpos[i];
      // Starts lie at 7450, just inside the limit of 7500 tested above; a start on the limit could
      // be ended in the next frame. The other coordinate falls between -4000 and 4000.
      if (e == 0) {
        z = -7450;
        x = 8000 * random01() - 4000;
      } else if (e == 1) {
        z = 7450;
        x = 8000 * random01() - 4000;
      } else if (e == 2) {
        x = -7450;
        z = 8000 * random01() - 4000;
      } else {
        x = 7450;
        z = 8000 * random01() - 4000;
      }
      contrails_creator_yrot[i] = 360 * random01();
      const float heading = glm::radians(contrails_creator_yrot[i]);
      // Sine goes to x and cosine to z because a yaw of 0 heads along +z and 90 along +x; the
      // speed is 120 units per second either way.
      contrails_creator_xadd[i] = 120 * std::sin(heading);
      contrails_creator_zadd[i] = 120 * std::cos(heading);
    }
  }

  // Live planes fill slots 0 to contrail_planes_active - 1; a dead one takes the last.
  engine::World& world = Engine::current().world();
  int i = 0;
  while (i < contrail_planes_active) {
    if (GameObject* plane = contrails_object[i].get()) {
      engine::Transform& t = plane->transform();
      // Only x is read, and one value is written to all axes, so the plane stays evenly scaled
      // while it grows by up to 4 units per second.
      t.setLocalScale(Vec3(t.localScale().x + dt * 4 * random01()));
    }
    // Lifetimes start between 120 and 200 and fall by 5 a second, so a plane lasts about 24 to 40
    // s.
    contrails_lifetime[i] -= 5 * dt;
    if (contrails_lifetime[i] >= 0) {
      ++i;
      continue;
    }
    if (GameObject* plane = contrails_object[i].get()) world.destroy(*plane);
    const int last = contrail_planes_active - 1;
    if (i == last) {
      contrail_planes_active = i;
      break;
    }
    // With 5 live planes and slot 2 dead, slot 4 moves into slot 2 and 4 remain. The index stays
    // put so that the moved plane is still aged in this pass.
    contrails_object[i] = contrails_object[last];
    contrails_lifetime[i] = contrails_lifetime[last];
    contrail_planes_active -= 1;
  }
}

void VisSky::moveClouds(float dt) {
  const int clouds = cloudCount();
  const float half = kCloudFieldSize / 2;
  for (int i = 0; i < clouds; ++i) {
    clouds_xpos[i] = wrapField(clouds_xpos[i] + wind_xspeed * dt);
    clouds_zpos[i] = wrapField(clouds_zpos[i] + wind_zspeed * dt);
    // A cloud destroyed by other code is passed over, while its stored position drifts on.
    GameObject* cloud = clouds_obj[i].get();
    if (!cloud) continue;
    engine::Transform& t = cloud->transform();
    // Subtracting half the field centres it on the world origin: a stored 0 lies at -half.
    t.setPosition(Vec3(clouds_xpos[i] - half, clouds_ypos[i], clouds_zpos[i] - half));
    // With steady weather the scale set in start() still holds. The y scale stays 1, so clouds
    // spread or shrink sideways without getting thicker.
    if (dynamic_weather_change) {
      const float s = clouds_scale[i] * cloud_scale_factor;
      t.setLocalScale(Vec3(s, 1, s));
    }
  }
}

// Alternates between a pause, mode 0, and a slow move of cloud_scale_factor towards a random
// target, mode 1. One counter serves both: it counts down in the pause and up in the move.
void VisSky::changeWeather(float dt) {
  if (weather_change_mode == 0) {
    weather_change_counter -= dt;
    if (weather_change_counter < 0) {
      weather_change_mode = 1;
      weather_change_counter = 0;
      // The target lies between 0.2 and 1; a draw of 0.5 gives 0.6.
      cloud_dest_scale_factor = 0.2f + 0.8f * random01();
    }
  }
  // A separate test and not an else, so a change begun just above already counts this frame.
  if (weather_change_mode == 1) {
    weather_change_counter += dt;
    if (weather_change_counter >= 2) {
      // The margin lets the move end although its steps seldom hit the target exactly. From 1 to
      // 0.5 the scale has to reach 0.55, which takes 45 s at 0.01 per second, after the 2 s wait.
      if (std::fabs(cloud_dest_scale_factor - cloud_scale_factor) <= 0.05f) {
        weather_change_mode = 0;
        weather_change_counter = 10 + 20 * random01();
      } else if (cloud_scale_factor < cloud_dest_scale_factor) {
        cloud_scale_factor += 0.01f * dt;
      } else {
        cloud_scale_factor -= 0.01f * dt;
      }
    }
  }
}

float VisSky::cloudCover() {
  // Without the sampling camera the cover is estimated from the number of clouds alone, so wind
  // and weather do not affect it.
  if (!render_texture_mode) return clampCover(estimatedCover(MAX_CLOUDS));
  engine::Camera& cam = *cloudcam;
  cam.transform().setPosition(viewport_center_obj->transform().position());
  // The camera looks from the viewer towards whichever light matters, so the cover tells how far
  // clouds hide the sun, or the moon outside hours 7 to 21.
  const bool day = time_hour >= 7 && time_hour <= 21;
  cam.transform().lookAt((day ? sun_light : moon_light)->transform().position());
  // A fixed tint keeps the measurement independent of the time of day; light() sets the real one
  // later in the same frame.
  cloud_material->setColor("_TintColor", Color(0.83f, 0.83f, 0.83f, 0.25f));
  // The after-render step of CloudCam reads the target back into cloud_texture2d.
  cam.render();
  const engine::Texture& sample = *cloud_texture2d;
  // Averages the 4 x 4 pixels in the middle of the sample; 0.0625 is 1/16, so a sum of 8 gives a
  // cover of 0.5.
  float sum = 0;
  for (int y = 6; y <= 9; ++y)
    for (int x = 6; x <= 9; ++x) sum += luma(sample.getPixel(x, y));
  return clampCover(sum * 0.0625f);
}

void VisSky::showGradient(float a) {
  const int column = gradientColumn(a);
  // The copy touches 16 columns of 512 pixels, so it is made only when the cover has moved to
  // another column.
  if (column == last_frame_sky_gradient) return;
  copyGradientColumn(column);
  last_frame_sky_gradient = column;
}

void VisSky::turnSun() {
  // Outside these hours the sun keeps its last angle.
  if (time_hour < 5 || time_hour > 22) return;
  sun->transform().setLocalEulerAngles(Vec3(sunPitch(time_hour, time_minutes, time_seconds), 0, 0));
}

void VisSky::turnMoon() {
  // From hour 6 through 17 the moon stays where it was. Otherwise its height follows the yaw: 0
  // degrees gives 1500, 30 gives 750 and 90 gives 0.
  if (time_hour > 5 && time_hour < 18) return;
  const float yaw = moonYaw(time_hour, time_minutes, time_seconds);
  engine::Transform& t = moon->transform();
  t.setLocalEulerAngles(Vec3(0, yaw, 0));
  t.setLocalPosition(Vec3(0, 1500 - 1500 * std::sin(glm::radians(yaw)), 0));
}

void VisSky::light(float a) {
  // The clock is turned into one blend that serves all the tables below, so every colour and
  // strength belongs to the same moment. The cover then dims most of them.
  const HalfHourBlend L = halfHourBlend(time_hour, time_minutes, time_seconds);

  engine::Light& sunLight = *sun_light;
  // A cover of 0.5 leaves a factor of 0.55. At a cover of 1 the product is exactly 0, and the next
  // line switches the light off.
  sunLight.intensity = (1.1f - 1.1f * a) * L.of(sun_intensity_table);
  sunLight.setEnabled(sunLight.intensity != 0);
  sunLight.shadowStrength = (1 - a) * L.of(sun_shadow_intensity_table) * 0.86f;
  sunLight.color = Color(L.of(sun_color_table), 1);

  sunflare_renderer->material()->setColor(
      "_TintColor",
      Color(L.of(sun_flare_color_table), L.of(sun_flare_intensity_table) * 0.45f * (1 - a)));
  // Cover shrinks the flare to half its size at most, while its alpha above fades out completely
  // at a cover of 1.
  sun_flare->transform().setLocalScale(Vec3((1 - 0.5f * a) * L.of(sun_flare_scale_table) * 1500));

  const Color skyColor(L.of(sky_color_table), 1);
  sky_renderer->material()->setColor("_Color", skyColor);
  const Color cloudBase(skyColor.x, skyColor.y, skyColor.z, 0.25f);
  cloud_material->setColor("_TintColor", (1 - 0.5f * a) * cloudBase);
  // This factor is a quarter of the clouds' own, whatever the cover: at 0.5 it is 0.1875 against
  // 0.75.
  contrail_material->setColor("_TintColor", (0.25f - 0.125f * a) * cloudBase);

  // Ambient light gains from cover where the direct lights lose: an intensity of 0.4 at cover 0.6
  // becomes 0.7, so an overcast scene does not go dark.
  engine::graphics().settings().setAmbientLight(
      Color(L.of(ambient_color_table) * (0.5f * a + L.of(ambient_intensity_table)), 1));

  engine::Light& moonLight = *moon_light;
  moonLight.intensity = (1 - a) * L.of(moon_intensity_table) * 0.95f;
  moonLight.shadowStrength = (1 - a) * L.of(moon_shadow_intensity_table) * 0.4f;
  moonplane_renderer->material()->setColor(
      "_TintColor", Color(0.8f, 0.8f, 0.8f, (1 - a) * L.of(moon_plane_intensity_table) * 0.4f));
  // The stars share this material, so one write fades them all, through alpha only.
  stars_material->setColor("_TintColor", Color(1, 1, 1, (1 - a) * L.of(stars_intensity_table)));
  moonLight.setEnabled(moonLight.intensity != 0);
}

// ---- Registration ----

void VisSky::describe(engine::TypeBuilder<VisSky>& t) {
  // The limits for clouds and contrails size arrays in awake() and MAX_STARS is read in start(),
  // so these values have to be in place before then.
  t.name("VisSky")
      .field("render_texture_mode", &VisSky::render_texture_mode)
      .field("time_speed", &VisSky::time_speed)
      .field("time_hour", &VisSky::time_hour)
      .field("time_minutes", &VisSky::time_minutes)
      .field("dynamic_weather_change", &VisSky::dynamic_weather_change)
      .field("MAX_CLOUDS", &VisSky::MAX_CLOUDS)
      .field("wind_xspeed", &VisSky::wind_xspeed)
      .field("wind_zspeed", &VisSky::wind_zspeed)
      .field("cloud_texture2d", &VisSky::cloud_texture2d)
      .field("gradient_source", &VisSky::gradient_source)
      .field("gradient", &VisSky::gradient)
      .field("viewport_center_obj", &VisSky::viewport_center_obj)
      .field("stars_active", &VisSky::stars_active)
      .field("MAX_STARS", &VisSky::MAX_STARS)
      .field("contrails_active", &VisSky::contrails_active)
      .field("MAX_CONTRAIL_CREATORS", &VisSky::MAX_CONTRAIL_CREATORS)
      .field("MAX_CONTRAIL_PLANES", &VisSky::MAX_CONTRAIL_PLANES)
      .field("moon_shadows", &VisSky::moon_shadows);
  // What wake-up finds and what the frames keep: readable by scripts, never set by scenes.
  for (std::size_t i = 0; i < kCloudTemplates.size(); ++i)
    t.state(fmt::format("cloud_{:02}", i + 1), kCloudTemplates[i]);
  t.state("sky", &VisSky::sky)
      .state("sky_renderer", &VisSky::sky_renderer)
      .state("sunflare_renderer", &VisSky::sunflare_renderer)
      .state("moonplane_renderer", &VisSky::moonplane_renderer)
      .state("cloud_material", &VisSky::cloud_material)
      .state("contrail_obj", &VisSky::contrail_obj)
      .state("contrail_material", &VisSky::contrail_material);
  // The names come from the same index as the child paths in wakeUp(), so both follow the order of
  // kStarTemplates.
  for (std::size_t i = 0; i < kStarTemplates.size(); ++i)
    t.state(fmt::format("star_{:02}", i + 1), kStarTemplates[i]);
  // rig_removed_ and gradient_column_ have no entry here; they serve only the methods above.
  t.state("stars_material", &VisSky::stars_material)
      .state("sun", &VisSky::sun)
      .state("sun_light", &VisSky::sun_light)
      .state("sun_flare", &VisSky::sun_flare)
      .state("moon", &VisSky::moon)
      .state("moon_light", &VisSky::moon_light)
      .state("moon_plane", &VisSky::moon_plane)
      .state("cloudcam", &VisSky::cloudcam)
      .state("clouds_xpos", &VisSky::clouds_xpos)
      .state("clouds_ypos", &VisSky::clouds_ypos)
      .state("clouds_zpos", &VisSky::clouds_zpos)
      .state("clouds_scale", &VisSky::clouds_scale)
      .state("clouds_yrot", &VisSky::clouds_yrot)
      .state("clouds_obj", &VisSky::clouds_obj)
      .state("cloud_scale_factor", &VisSky::cloud_scale_factor)
      .state("cloud_dest_scale_factor", &VisSky::cloud_dest_scale_factor)
      .state("weather_change_mode", &VisSky::weather_change_mode)
      .state("weather_change_counter", &VisSky::weather_change_counter)
      .state("contrails_creator_active", &VisSky::contrails_creator_active)
      .state("contrails_creator_xpos", &VisSky::contrails_creator_xpos)
      .state("contrails_creator_ypos", &VisSky::contrails_creator_ypos)
      .state("contrails_creator_zpos", &VisSky::contrails_creator_zpos)
      .state("contrails_creator_xadd", &VisSky::contrails_creator_xadd)
      .state("contrails_creator_zadd", &VisSky::contrails_creator_zadd)
      .state("contrails_creator_yrot", &VisSky::contrails_creator_yrot)
      .state("contrails_creator_counter", &VisSky::contrails_creator_counter)
      .state("contrails_lifetime", &VisSky::contrails_lifetime)
      .state("contrails_object", &VisSky::contrails_object)
      .state("contrail_planes_active", &VisSky::contrail_planes_active)
      .state("time_msecs", &VisSky::time_msecs)
      .state("time_seconds", &VisSky::time_seconds)
      .state("last_frame_sky_gradient", &VisSky::last_frame_sky_gradient);
}

}  // namespace sceneeffects
