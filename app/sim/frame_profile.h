#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sim/json_lines.h"
#include "app/sim/session.h"

namespace sim {

// With --profile: what each frame of a run costs, scene by scene — the engine's frame (the
// game's logic) and building the draw list from it, on the steady clock — and how long each
// scene took to load (the frame that builds, wakes and starts it, the old scene's teardown
// included). The load frame is kept apart from the scene's other frames, so that a scene's worst
// frame is one a child meets while playing. Saves that reach the disk inside a frame are counted
// too; there should be none.
class FrameProfile {
 public:
  static std::shared_ptr<FrameProfile> Start(Session& session);

  // One {"profile":{…}} line per scene, in the order the run first entered them; with
  // eachFrame, after each a {"frames":{…}} line with the scene's frames one by one (game time,
  // logic and draw list in microseconds), so that runs of the same play can be compared frame
  // for frame.
  void Write(LineWriter& out, bool eachFrame = false) const;

 private:
  struct Scene {
    std::string name;
    std::vector<float> loadSeconds;
    std::vector<float> logicSeconds;
    std::vector<float> drawListSeconds;
    std::vector<float> frameSeconds;  // the two together
    std::vector<double> frameAt;      // game time of each
    float worstLogic = -1;
    double worstLogicAt = 0;  // game time of the frame with the dearest logic
    uint64_t diskWritesInFrames = 0;
  };
  explicit FrameProfile(Session& session) : session_(session) {}
  void AfterFrame();
  Scene& SceneNamed(const std::string& name);

  Session& session_;
  std::vector<Scene> scenes_;
  int64_t loadsSeen_ = 0;
  uint64_t diskWritesInFramesSeen_ = 0;
};

}  // namespace sim
