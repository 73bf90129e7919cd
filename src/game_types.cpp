/*
 * Assembles the engine in one pass, installing its modules first and then handing its type
 * registry to the level, frontend and scene-effect code.
 */
#include "game_types.h"

#include "frontend/register.h"
#include "levelplay/register.h"
#include "platform/audio/install.h"
#include "platform/input/install.h"
#include "platform/packages/ads/install.h"
#include "platform/packages/firstperson/install.h"
#include "platform/packages/touchcontrols/install.h"
#include "platform/packages/tween/install.h"
#include "platform/packages/uidraw/install.h"
#include "platform/physics/install.h"
#include "platform/render/install.h"
#include "platform/ui/install.h"
#include "sceneeffects/register.h"

void setupGame(engine::Engine& engine) {
  // Input first: its module samples the frame's input before anything reads it.
  engine::installInput(engine);
  engine::installTouchControls(engine);
  engine::installUi(engine);
  engine::installAudio(engine);
  engine::installPhysics(engine);
  engine::installRender(engine);
  engine::installUiDrawing(engine);
  engine::installTween(engine);
  engine::installFirstPerson(engine);
  engine::installAds(engine);
  // Registered last because game components link to classes of the modules, for instance the
  // sliders and texts of the UI and the weapons of the first-person package.
  levelplay::registerTypes(engine.types());
  frontend::registerTypes(engine.types());
  sceneeffects::registerTypes(engine.types());
}
