#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace engine {
class Engine;
}

// Stands between a child and every page outside the game: a grown-up holds a button for a few
// seconds before the page opens. A child's poke lets go early, and the gate closes with nothing
// opened. One per scene, reached through `instance`.
class ParentsGate : public engine::Behaviour<ParentsGate> {
 public:
  // Long enough that a small child does not hold on by chance; counted in real time, so that a
  // slowed game does not lengthen it.
  static constexpr double kHoldSeconds = 3;

  static engine::Ref<ParentsGate> instance;

  bool gateOn = true;
  // The panel shown while the gate is open (it catches every touch), the button to hold and the
  // ring around it that fills as it is held. The panel's close button is bound to Close.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Button> holdButton;
  engine::Ref<engine::Image> ring;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // With the gate on, shows the gate and opens the page once, when a grown-up has passed it;
  // with it off, opens the page at once.
  void OpenPage(std::string url);
  // Closes the gate and opens nothing; the back key does the same.
  void Close();

  bool isOpen() const { return open_; }

 private:
  void StartHold();
  void Shut();
  void Pulse(engine::GameObject& object);

  std::string pendingUrl_;
  bool open_ = false;
  bool holding_ = false;
  double heldSeconds_ = 0;
};

namespace gate {

// The run setting a host may give to switch the gate for one run ("on" or "off").
inline constexpr std::string_view kRunSetting = "parents-gate";

// Whether pages go through the gate in this run: the host's run setting when it gave one, else
// settings::kParentsGate. A value other than "on" or "off" is an error line and the gate stays on.
bool GateOn(engine::Engine& engine);

// How every page outside the game is opened: through the scene's gate when it has one. A scene
// without a gate opens the page at once when the gate is off, and otherwise refuses it with an
// error line, since an ungated page must never reach a child.
void OpenPage(engine::Engine& engine, std::string_view url);

}  // namespace gate
