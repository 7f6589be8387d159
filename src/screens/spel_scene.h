#pragma once
#include <memory>

#include "scene/platform.h"

class SpelOpzet;

// The game scene's description: templates, materials, objects, panels, buttons and their
// bindings; then the progress load and the controller's scene start.
std::unique_ptr<scene::SceneContent> MaakSpelScene(scene::Platform& platform);

// The controller of the scene that MaakSpelScene made last (for front ends and tests).
SpelOpzet* HuidigeSpelOpzet(scene::Platform& platform);
