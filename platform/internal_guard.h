#pragma once

// Included first by every header under an internal/ folder of the engine. Those headers are the
// engine's own workings; only the engine's sources are built with TK_ENGINE_INTERNALS, so game
// code, hosts and tests that reach for one fail to build and use the public headers instead.
#ifndef TK_ENGINE_INTERNALS
#error "engine internals: include the engine's public headers instead"
#endif
