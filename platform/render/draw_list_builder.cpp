/*
 * Turns the engine's scene into a flat list of pictures and text for a frame. BuildDrawList takes
 * the main camera once, visits the objects in draw order and passes each enabled, drawable
 * component to the helper for its kind. The helpers append to the same list, so the order of
 * visits is the order of painting.
 */
#include "platform/render/draw_list_builder.h"

#include "platform/engine.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/draw_order.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

// Maps the object's origin and the tips of its unit x and y axes, then subtracts. If the origin
// lands on (960, 540) and the x tip on (1060, 540), axisX is (100, 0): 100 pixels per local unit.
Affine2 LocalToScreen(const Mat4& world, const CameraView& camera) {
  // Through the camera's own mapping, so that whatever it does to points it does to pictures.
  const Vec2 origin = camera.WorldToScreen(world.t).xy();
  const Vec2 tipX = camera.WorldToScreen(world.TransformPoint({1, 0, 0})).xy();
  const Vec2 tipY = camera.WorldToScreen(world.TransformPoint({0, 1, 0})).xy();
  return {tipX - origin, tipY - origin, origin};
}

namespace {
void AddImage(const Image& image, const Affine2& transform, DrawList& list) {
  // A fully transparent picture would change nothing on screen, so it takes no place in the list.
  if (image.color.a <= 0) return;
  list.items.emplace_back(PictureQuad{
      .picture = image.picture,
      .transform = transform,
      .rect = Rect::FromSizeAndPivot(image.size, image.pivot),
      .tint = image.color,
      .fillMethod = image.fillMethod,
      .fillAmount = image.fillAmount,
      .fillOrigin = image.fillOrigin,
  });
}

void AddText(const Text& text, const Affine2& transform, DrawList& list) {
  if (text.text.empty() || text.color.a <= 0) return;
  list.items.emplace_back(TextRun{
      .text = text.text,
      .transform = transform,
      .rect = Rect::FromSizeAndPivot(text.size, text.pivot),
      .fontSize = text.fontSize,
      .alignment = text.alignment,
      .color = text.color,
  });
}
// Each live particle is the effect's picture, centred on the particle, turned and tinted by it.
void AddParticles(const ParticleEffect& effect, const CameraView& camera, DrawList& list) {
  const Mat4 toWorld = effect.ParticleToWorld();
  for (const Particle& particle : effect.particles()) {
    if (particle.color.a <= 0) continue;
    // The particle's size goes into the rectangle below, not into this scale; size 10 gives a
    // rectangle from -5 to 5 on both axes.
    const Mat4 placed =
        toWorld * Mat4::TRS(particle.position, {0, 0, particle.rotation}, Vec3::One());
    // The fill fields are left at their defaults, so a particle is drawn whole.
    list.items.emplace_back(PictureQuad{
        .picture = effect.picture,
        .transform = LocalToScreen(placed, camera),
        .rect = Rect::FromSizeAndPivot({particle.size, particle.size}, {0.5f, 0.5f}),
        .tint = particle.color,
    });
  }
}
}  // namespace

DrawList BuildDrawList(const Engine& engine) {
  const CameraView camera = engine.mainCamera();
  DrawList list;
  list.screenSize = camera.screen;
  list.clearColor = camera.background;
  for (const GameObject* object : ObjectsInDrawOrder(engine)) {
    // The object's transform is worked out at most once, when its first image or text needs it,
    // and shared by the rest.
    bool placed = false;
    Affine2 transform;
    for (const auto& component : object->components()) {
      if (!component->enabled()) continue;
      const Component::DrawKind kind = component->drawKind();
      if (kind == Component::DrawKind::kNone) continue;
      // Handled before the transform is needed, since particles are placed by the effect's own
      // matrix.
      if (kind == Component::DrawKind::kParticles) {
        AddParticles(static_cast<const ParticleEffect&>(*component), camera, list);
        continue;
      }
      if (!placed) {
        transform = LocalToScreen(object->WorldMatrix(), camera);
        placed = true;
      }
      if (kind == Component::DrawKind::kImage) {
        AddImage(static_cast<const Image&>(*component), transform, list);
      } else {
        // Any kind not handled above is cast to Text unchecked, so a new DrawKind needs its own
        // branch before this one.
        AddText(static_cast<const Text&>(*component), transform, list);
      }
    }
  }
  return list;
}

}  // namespace engine
