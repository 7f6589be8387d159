#pragma once
#include <string>

// One puzzle as the exported JSON object: its number, its answer lines in increasing order
// and its numbered discs (blank discs left out), e.g.
// {"number": 1, "answer": [2, 3, 4], "numbers": {"1": 5, "4": 5}}
std::string PuzzelAlsJson(int nummer);

// The whole shipped catalogue, one entry per puzzle number 1..52, one entry a line.
std::string CatalogusAlsJson();
