#pragma once
// The dynamic sky: a game clock, a field of wind-driven cloud copies, contrails, slow weather
// changes of the cloud size, the cloud cover (sampled or estimated), the sun and moon, and the
// lights, sky, flare, clouds, contrails, stars, moon plane and ambient light from half-hour
// tables dimmed by the cover.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/asset_ref.h"
#include "platform/render/color32.h"

namespace engine {
class Camera;
class Light;
class Renderer;
}  // namespace engine

namespace sceneeffects {

class VisSky : public engine::Component {
 public:
  bool render_texture_mode = true;
  float time_speed = 1.0f;
  int time_hour = 13;
  int time_minutes = 0;
  bool dynamic_weather_change = false;
  int MAX_CLOUDS = 1000;
  float wind_xspeed = 10;
  float wind_zspeed = 10;
  engine::TextureRef cloud_texture2d;
  engine::TextureRef gradient_source;
  engine::TextureRef gradient;
  engine::ObjectRef viewport_center_obj;
  bool stars_active = false;
  int MAX_STARS = 100;
  bool contrails_active = false;
  int MAX_CONTRAIL_CREATORS = 1;
  int MAX_CONTRAIL_PLANES = 1000;
  bool moon_shadows = false;

  void awake() override;
  void start() override;
  void update() override;
  static void describe(engine::TypeBuilder<VisSky>& t);

 private:
  // Wake-up; false once it has reported a set-up error.
  bool wakeUp();
  // The frame steps, in their order.
  void clampClock();
  void advanceClock(float dt);
  void moveContrails(float dt);
  void moveClouds(float dt);
  void changeWeather(float dt);
  float cloudCover();
  void showGradient(float a);
  void turnSun();
  void turnMoon();
  void light(float a);

  // Set-up helpers: each reports what is missing and answers null.
  engine::GameObject* child(std::string_view path);
  template <class T>
  T* part(engine::GameObject* obj, std::string_view path, std::string_view what);
  engine::MaterialRef sharedMaterial(engine::GameObject* obj, std::string_view path);
  bool textureAtLeast(const engine::TextureRef& t, std::string_view field, int width, int height);
  bool setupError(const std::string& what);
  void copyGradientColumn(int column);
  int cloudCount() const;

  // The template fields, by number.
  static const std::array<engine::ObjectRef VisSky::*, 22> kCloudTemplates;
  static const std::array<engine::ObjectRef VisSky::*, 8> kStarTemplates;

  engine::ObjectRef cloud_01, cloud_02, cloud_03, cloud_04, cloud_05, cloud_06, cloud_07, cloud_08,
      cloud_09, cloud_10, cloud_11, cloud_12, cloud_13, cloud_14, cloud_15, cloud_16, cloud_17,
      cloud_18, cloud_19, cloud_20, cloud_21, cloud_22;
  engine::ObjectRef sky;
  engine::Ref<engine::Renderer> sky_renderer;
  engine::Ref<engine::Renderer> sunflare_renderer;
  engine::Ref<engine::Renderer> moonplane_renderer;
  engine::MaterialRef cloud_material;
  engine::ObjectRef contrail_obj;
  engine::MaterialRef contrail_material;
  engine::ObjectRef star_01, star_02, star_03, star_04, star_05, star_06, star_07, star_08;
  engine::MaterialRef stars_material;
  engine::ObjectRef sun;
  engine::Ref<engine::Light> sun_light;
  engine::ObjectRef sun_flare;
  engine::ObjectRef moon;
  engine::Ref<engine::Light> moon_light;
  engine::ObjectRef moon_plane;
  engine::Ref<engine::Camera> cloudcam;

  std::vector<float> clouds_xpos;
  std::vector<float> clouds_ypos;
  std::vector<float> clouds_zpos;
  std::vector<float> clouds_scale;
  std::vector<float> clouds_yrot;
  std::vector<engine::ObjectRef> clouds_obj;

  float cloud_scale_factor = 1;
  float cloud_dest_scale_factor = 0;
  int weather_change_mode = 0;
  float weather_change_counter = 0;

  std::vector<bool> contrails_creator_active;
  std::vector<float> contrails_creator_xpos;
  std::vector<float> contrails_creator_ypos;
  std::vector<float> contrails_creator_zpos;
  std::vector<float> contrails_creator_xadd;
  std::vector<float> contrails_creator_zadd;
  std::vector<float> contrails_creator_yrot;
  std::vector<float> contrails_creator_counter;
  std::vector<float> contrails_lifetime;
  std::vector<engine::ObjectRef> contrails_object;
  int contrail_planes_active = 0;

  float time_msecs = 0;
  int time_seconds = 0;
  int last_frame_sky_gradient = 0;

  bool rig_removed_ = false;                      // set-up failed: the rig goes, nothing runs
  std::vector<engine::Color32> gradient_column_;  // one column of the source, reused
};

}  // namespace sceneeffects
