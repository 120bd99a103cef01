#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/camera.h"

namespace engine {

class Engine;

// The frame to draw after Engine::Frame: every enabled Image and Text on an object active in the
// hierarchy, and the live particles of every enabled ParticleEffect (one picture each), in
// ObjectsInDrawOrder (components of one object in the order they were added), mapped through the
// main camera into design-screen pixels. Canvas objects need no separate path: a canvas places
// itself in the world so that its units are design pixels.
DrawList BuildDrawList(const Engine& engine);

// The map from an object's local units to design-screen pixels through a camera.
Affine2 LocalToScreen(const Mat4& world, const CameraView& camera);

}  // namespace engine
