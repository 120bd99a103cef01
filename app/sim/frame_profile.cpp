/*
 * Times a run frame by frame and sums it up per scene as JSON lines. Start takes the current
 * counters as a baseline and hooks AfterFrame onto the session. That callback reads what the host
 * measured, builds a draw list just to time it, and files both under the scene current at that
 * moment. Write can then turn the collected samples into one summary per scene. The profile refers
 * to the session without owning it, so the session must outlive the frames it measures.
 */
#include "app/sim/frame_profile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/prefs/file_operations.h"
#include "platform/render/draw_list_builder.h"

namespace sim {
namespace {

std::string Microseconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds * 1e6);
  return text;
}

// Median, 99th percentile (nearest rank) and worst, in microseconds.
std::string Spread(std::vector<float> samples) {
  // A scene seen only in its load frame has no samples; without this, size() - 1 below would wrap
  // around.
  if (samples.empty()) return "null";
  std::sort(samples.begin(), samples.end());
  const auto rank = [&](double fraction) {
    // Adding 0.5 before the cut rounds to the nearest index. Of 5 samples the median is 0.5 * 4 +
    // 0.5 = 2.5, index 2, and p99 is 4.46, index 4, the worst one; few samples make those two
    // equal.
    const auto index =
        static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
  };
  return JsonObject()
      .Raw("median", Microseconds(rank(0.5)))
      .Raw("p99", Microseconds(rank(0.99)))
      .Raw("worst", Microseconds(samples.back()))
      .str();
}

// What format returns goes in unquoted, so it must already be JSON.
template <class T, class Format>
std::string List(const std::vector<T>& values, Format format) {
  std::string json = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) json += ',';
    json += format(values[i]);
  }
  return json + "]";
}

}  // namespace

std::shared_ptr<FrameProfile> FrameProfile::Start(Session& session) {
  // The constructor is private, which rules out make_shared.
  std::shared_ptr<FrameProfile> profile(new FrameProfile(session));
  session.host().TimeFrames();
  // Loads and disk writes from before this point would otherwise be charged to the first profiled
  // frame.
  profile->loadsSeen_ = session.scenesLoaded();
  profile->diskWritesInFramesSeen_ = engine::DiskWritesSoFar().insideFrames;
  // The session keeps this callback, so it holds the profile weakly: once the last owner lets go,
  // the callback does nothing.
  session.AfterEveryFrame([weak = std::weak_ptr<FrameProfile>(profile)] {
    if (auto alive = weak.lock()) alive->AfterFrame();
  });
  return profile;
}

// The reference points into scenes_ and may dangle once another scene is added, so fetch it anew
// each frame.
FrameProfile::Scene& FrameProfile::SceneNamed(const std::string& name) {
  for (Scene& scene : scenes_) {
    if (scene.name == name) return scene;
  }
  return scenes_.emplace_back(Scene{.name = name});
}

void FrameProfile::AfterFrame() {
  const double logic = session_.host().lastFrameSeconds();
  const auto start = std::chrono::steady_clock::now();
  const engine::DrawList list = engine::BuildDrawList(session_.engine());
  const double drawList =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  Scene& scene = SceneNamed(session_.engine().sceneName());
  const uint64_t diskWrites = engine::DiskWritesSoFar().insideFrames;
  // The counter is a running total, so the scene gets only the growth since the last frame. This
  // comes before the load check so that writes in a load frame count too.
  scene.diskWritesInFrames += diskWrites - diskWritesInFramesSeen_;
  diskWritesInFramesSeen_ = diskWrites;
  if (session_.scenesLoaded() != loadsSeen_) {
    loadsSeen_ = session_.scenesLoaded();
    scene.loadSeconds.push_back(static_cast<float>(logic));
    return;
  }
  // Strictly greater keeps the earliest of equally slow frames, and the start value of -1 lets
  // even a frame of 0 seconds register.
  if (static_cast<float>(logic) > scene.worstLogic) {
    scene.worstLogic = static_cast<float>(logic);
    scene.worstLogicAt = session_.now();
  }
  // These four lists grow together: the same index means the same frame in each.
  scene.logicSeconds.push_back(static_cast<float>(logic));
  scene.drawListSeconds.push_back(static_cast<float>(drawList));
  scene.frameSeconds.push_back(static_cast<float>(logic + drawList));
  scene.frameAt.push_back(session_.now());
}

void FrameProfile::Write(LineWriter& out, bool eachFrame) const {
  for (const Scene& scene : scenes_) {
    const float worstLoad = scene.loadSeconds.empty() ? 0.0f
                                                      : *std::max_element(scene.loadSeconds.begin(),
                                                                          scene.loadSeconds.end());
    out.Write(JsonObject().Raw(
        "profile",
        JsonObject()
            .String("scene", scene.name)
            .Integer("loads", static_cast<int64_t>(scene.loadSeconds.size()))
            .Raw("load_us", scene.loadSeconds.empty() ? "null" : Microseconds(worstLoad))
            .Integer("frames", static_cast<int64_t>(scene.logicSeconds.size()))
            .Raw("logic_us", Spread(scene.logicSeconds))
            .Raw("worst_logic_at", FormatSeconds(scene.worstLogicAt))
            .Raw("draw_list_us", Spread(scene.drawListSeconds))
            .Raw("frame_us", Spread(scene.frameSeconds))
            .Integer("disk_writes_in_frames", static_cast<int64_t>(scene.diskWritesInFrames))
            .str()));
    if (!eachFrame) continue;
    out.Write(JsonObject().Raw("frames",
                               JsonObject()
                                   .String("scene", scene.name)
                                   .Raw("t", List(scene.frameAt, FormatSeconds))
                                   .Raw("logic_us", List(scene.logicSeconds, Microseconds))
                                   .Raw("draw_list_us", List(scene.drawListSeconds, Microseconds))
                                   .str()));
  }
}

}  // namespace sim
