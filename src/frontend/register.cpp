/*
 * Hands the engine's type registry the front end's types, one call for each, so that the names,
 * fields, methods and timed steps given in their `describe` functions can become known to it. A
 * component added to the front end needs its own line here.
 */
#include "frontend/register.h"

#include "frontend/ads/ADManager.h"
#include "frontend/ads/watchad.h"
#include "frontend/levels/levelSelectionis.h"
#include "frontend/levels/lvl.h"
#include "frontend/menus/levelsel.h"
#include "frontend/menus/lodingcntrl.h"
#include "frontend/menus/mainmenucntrl.h"
#include "frontend/menus/mainmenuscrpt.h"
#include "frontend/screens/loadingcontroler.h"
#include "frontend/screens/main_menucontrol.h"
#include "frontend/screens/splashloded.h"
#include "frontend/showroom/GameManager.h"
#include "frontend/showroom/carselection.h"
#include "frontend/showroom/dancecar.h"
#include "frontend/showroom/selectcar.h"
#include "frontend/showroom/selectcar10.h"

namespace frontend {

void registerTypes(engine::TypeRegistry& types) {
  types.add<levelSelectionis>();
  types.add<lvl>();
  types.add<lodingcntrl>();
  types.add<levelsel>();
  types.add<mainmenuscrpt>();
  types.add<mainmenucntrl>();
  types.add<splashloded>();
  types.add<main_menucontrol>();
  types.add<loadingcontroler>();
  types.add<ADManager>();
  types.add<watchad>();
  types.add<selectcar>();
  types.add<selectcar10>();
  types.add<carselection>();
  types.add<dancecar>();
  // Goes in as a record because GameManager is no engine component: its `describe` takes a
  // RecordBuilder, not a TypeBuilder.
  types.addRecord<GameManager>();
}

}  // namespace frontend
