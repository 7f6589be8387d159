#pragma once
#include <array>

// Index 0 is the own app-store page, 1 the privacy policy, 2..10 other games 1..9.
const std::array<const char*, 11>& OutsideLinkAddresses();
