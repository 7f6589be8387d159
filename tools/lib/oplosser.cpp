// PLACEHOLDER until the solver lands.
#include "oplosser.h"

OplosUitkomst TelOplossingen(const SchijfRij&, LusEis, int) { return {}; }
