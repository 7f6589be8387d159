#pragma once
#include "scene/scene_graph.h"
#include "view.h"

// The press target under a pixel: the visible target whose sphere (radius = its world scale)
// the pointer's ray meets in front of every ball body, the one whose centre lies nearest the
// ray; kNone when there is none.
scene::Handle PressTargetAt(const scene::SceneGraph& graph, const View& view, scene::Vec2 pixel);
