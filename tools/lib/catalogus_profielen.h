#pragma once
#include <vector>

#include "generation/profiel.h"

// The 50 records the generator makes: every record but puzzle 1's, with 2 and 51 as one.
std::vector<Profiel> CatalogusProfielen();
