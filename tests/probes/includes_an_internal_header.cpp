// Built only by the test that checks it does not build: game code that includes an engine
// internal must be stopped by the compiler.
#include "platform/objects/internal/lifecycle.h"

int main() {
  return 0;
}
