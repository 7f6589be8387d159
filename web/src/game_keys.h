#pragma once
#include <string_view>

// Whether a localStorage name is one the game keeps its progress under. The origin's storage
// may hold anything else besides, so the browser store reads, wipes and follows only these.
bool IsGameKey(std::string_view name);
