/*
 * Chains two scale tweens on one object, starting the second from the completion of the first.
 */
#include "core/feedback/pop.h"

#include "platform/engine.h"

namespace feedback {

void Pop(engine::GameObject& object, engine::Vec3 peak, float upSeconds, engine::Vec3 rest,
         float downSeconds, std::function<void()> done) {
  engine::TweenManager& tweens = object.engine().tweens();
  tweens.Kill(object);
  engine::Ref<engine::GameObject> target = object;
  tweens.Scale(object, peak, upSeconds)
      .OnComplete([target, rest, downSeconds, done = std::move(done)] {
        // The object may be destroyed while it grows; then neither the second tween nor done runs.
        engine::GameObject* o = target.get();
        if (!o) return;
        o->engine().tweens().Scale(*o, rest, downSeconds).OnComplete(done);
      });
}

}  // namespace feedback
