#pragma once

namespace engine {
class Engine;
}

// The privacy-consent scene, first of the build.
void BuildConsentScene(engine::Engine& engine);
