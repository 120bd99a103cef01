#include "platform/time/frame_scope.h"

namespace engine {
namespace {
thread_local bool insideFrame = false;
}  // namespace

// A frame run from inside another (a test's hook stepping a second engine) stays inside.
FrameScope::FrameScope() : outer_(insideFrame) {
  insideFrame = true;
}

FrameScope::~FrameScope() {
  insideFrame = outer_;
}

bool FrameScope::Inside() {
  return insideFrame;
}

}  // namespace engine
