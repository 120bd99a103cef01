#pragma once

namespace engine {

// Marks the stretch of one Engine::Frame on the thread that runs it, so that work which must
// never happen inside a frame (a save to disk: docs/performance.md) is seen when it does.
class FrameScope {
 public:
  FrameScope();
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;
  ~FrameScope();

  // Whether the calling thread is inside a frame.
  static bool Inside();

 private:
  bool outer_;
};

}  // namespace engine
