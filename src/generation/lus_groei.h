#pragma once
#include "board/bord.h"
#include "generation/toeval.h"

// The shape asked of an answer: its number of lines, roughly how many discs lie inside it,
// and for a two-loop answer the length of the second, small loop (0 for one loop).
struct LusVorm {
  int Lengte = 0;  // all answer lines, both loops together
  int Binnen = 0;  // discs inside the long loop, give or take a few
  int GatLengte = 0;
};

// Grows a region of discs by random flips that keep both the region and the rest of the ball
// connected, so that its border is one closed loop; a second loop is a hole inside it.
// False when the walk did not settle on the asked length within its step budget.
bool GroeiLus(const LusVorm& vorm, Toeval& toeval, AntwoordRij& antwoord);
