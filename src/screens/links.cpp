/*
 * Opens outside pages through the device, picked by index from one table of addresses.
 */
#include <cstddef>

#include "screens/outside_links.h"
#include "screens/panelen.h"

void Panelen::NaarWinkelPagina() { platform_.device.OpenAddress(OutsideLinkAddresses()[0]); }

void Panelen::NaarPrivacyPolicy() { platform_.device.OpenAddress(OutsideLinkAddresses()[1]); }

void Panelen::NaarTavrinSpel(int TavrinNr) {
  if (TavrinNr < 1 || TavrinNr > 9) return;
  // Game 1 is at index 2, game 9 at index 10, the last.
  platform_.device.OpenAddress(OutsideLinkAddresses()[static_cast<std::size_t>(TavrinNr) + 1]);
}
