#pragma once
#include "scene/device.h"

// The page's own words outside the widgets, in the language the game's panels speak: the
// document's language, for screen readers, and the note of a browser that keeps nothing.
void WritePageTexts(const scene::Device& device);
