#include "scenes/build_list.h"

#include "scenes/workbench/workbench.h"

namespace scenes {

engine::BuildList GameBuildList() {
  engine::BuildList list;
  // Until the game's own scenes arrive, the build holds the engine's workbench scene so that the
  // hosts have something real to show and drive.
  list.Add("Workbench", BuildWorkbench);
  return list;
}

}  // namespace scenes
