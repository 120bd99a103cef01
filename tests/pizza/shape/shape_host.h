#pragma once

#include "core/game_manager.h"
#include "pizza/shape/shape_selection.h"
#include "pizza/shape/shape_selection_layout.h"
#include "pizza/shape/shape_selection_names.h"
#include "tests/kit/game_host.h"

namespace shape_test {

namespace names = shape::names;

// The real "6ShapeSelection", loaded and started, beside empty scenes under the names it leaves
// for. The shape chosen is put back as a new pizza finds it when the host goes.
inline engine::BuildList ShapeScenes() {
  return kit::SceneBeside(names::kScene, BuildShapeSelectionScene,
                          {names::kNextScene, "1MainMenu"});
}

struct ShapeHost : kit::GameHost {
  ShapeHost() : kit::GameHost(ShapeScenes()) {
    Load(0);
    host().Frame();  // started
  }
  ~ShapeHost() { GameManager::Instance().ResetForNewPizza(); }

  ShapeSelection& selection() { return *engine().FindObjectOfType<ShapeSelection>(); }
  engine::GameObject& Card(int shape) { return *Find(names::Card(shape)); }
  // The card a child sees; -1 when none.
  int ShownCard() {
    for (int i = 0; i < ShapeSelection::kShapeCount; ++i) {
      if (Card(i).activeInHierarchy()) return i;
    }
    return -1;
  }
  void TapAndSettle(std::string_view path) {
    host().Tap(*Find(path));
    host().RunFor(0.6);
  }
};

}  // namespace shape_test
