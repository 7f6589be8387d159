#pragma once
#include <string>

#include "board/bord.h"

// A record as text, the same bytes from every build and machine: the 810 lines' answer as 0
// or 1, then the 272 discs' numbers (7 for a blank disc).
std::string RecordTekst(const AntwoordRij& antwoord, const SchijfRij& schijven);
