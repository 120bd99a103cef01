/*
 * Lays out two small scenes, the workbench and the shelf, from shared parts and data-driven
 * behaviours, and lists them under the names their buttons load. Each builder only creates objects
 * and fills in fields; the dragging, clicking and scene changes happen later in the components.
 */
#include "tests/kit/workbench/workbench.h"

#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/kit/workbench/draggable.h"
#include "tests/kit/workbench/workbench_button.h"
#include "tests/kit/workbench/workbench_parts.h"

namespace workbench {

void BuildWorkbench(engine::Engine& engine) {
  AddCamera(engine);

  auto& tray = engine.CreateObject("Tray");
  tray.localPosition = {4, -2, 0};
  tray.AddComponent<engine::Image>("tray").size = {3, 2};
  tray.AddComponent<engine::TouchArea>(engine::Vec2{3, 2});

  auto& box = engine.CreateObject("Box");
  box.localPosition = {-4, -2, 0};
  box.AddComponent<engine::Image>("box").size = {1.5f, 1.5f};
  // The centres are 8 units apart and the half widths are 0.75 and 1.5, so the box has to travel
  // about 5.75 units right before the two areas overlap and a drop counts.
  box.AddComponent<engine::TouchArea>(engine::Vec2{1.5f, 1.5f});
  auto& draggable = box.AddComponent<Draggable>();
  draggable.dropTarget = &tray;
  draggable.dropEvent = "BoxOnTray";
  draggable.dropPreference = "BoxOnTray";

  auto& lamp = engine.CreateObject("Lamp");
  lamp.localPosition = {0, 1.5f, 0};
  auto& bulb = lamp.AddComponent<engine::Image>("lamp");
  bulb.size = {1, 1};
  bulb.raycastTarget = false;  // decoration: touches pass through to whatever lies beneath

  auto& canvas = AddCanvas(engine);
  auto& title = engine.CreateObject("Title", &canvas);
  title.localPosition = {0, 400, 0};
  auto& text = title.AddComponent<engine::Text>("Tiny Kitchen");
  text.size = {1200, 120};
  text.fontSize = 96;

  auto& lampButton = AddButtonPicture(engine, canvas, "LampButton", {-300, -420, 0}, "Lamp")
                         .AddComponent<WorkbenchButton>();
  // The button holds a reference to the lamp, so the lamp has to be created before this point.
  lampButton.toggles = &lamp;
  lampButton.event = "LampToggled";
  lampButton.countPreference = "LampToggles";

  auto& shelfButton = AddButtonPicture(engine, canvas, "ShelfButton", {300, -420, 0}, "Shelf")
                          .AddComponent<WorkbenchButton>();
  shelfButton.loadsScene = "Shelf";
  shelfButton.event = "ShelfOpened";
}

void BuildShelf(engine::Engine& engine) {
  AddCamera(engine);

  auto& jar = engine.CreateObject("Jar");
  jar.AddComponent<engine::Image>("jar").size = {1.5f, 2};
  jar.AddComponent<engine::TouchArea>(engine::Vec2{1.5f, 2});

  auto& canvas = AddCanvas(engine);
  auto& back = AddButtonPicture(engine, canvas, "BackButton", {0, -420, 0}, "Back")
                   .AddComponent<WorkbenchButton>();
  back.loadsScene = "Workbench";
  // The back key and a tap both end in the same click, which here only loads the workbench, as no
  // toggle, event or count is set.
  back.answersBackKey = true;
}

// These names have to match the loadsScene strings set above, or a button would ask for a scene
// that is not in the list.
engine::BuildList WorkbenchBuildList() {
  engine::BuildList list;
  list.Add("Workbench", BuildWorkbench);
  list.Add("Shelf", BuildShelf);
  return list;
}

}  // namespace workbench
