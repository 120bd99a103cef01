#include "platform/core/object.h"

namespace engine {

uint64_t Object::NextId() {
  // Ids only need to be unique; the counter is the one piece of process-wide state of the object
  // model and is never reset, so ids of destroyed objects are not reused by later ones.
  static uint64_t next = 1;
  return next++;
}

}  // namespace engine
