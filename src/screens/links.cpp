#include <cstddef>

#include "screens/spel_opzet.h"
#include "screens/outside_links.h"

void SpelOpzet::NaarWinkelPagina() { platform_.device.OpenAddress(OutsideLinkAddresses()[0]); }

void SpelOpzet::NaarPrivacyPolicy() { platform_.device.OpenAddress(OutsideLinkAddresses()[1]); }

void SpelOpzet::NaarTavrinSpel(int TavrinNr) {
  if (TavrinNr < 1 || TavrinNr > 9) return;
  platform_.device.OpenAddress(OutsideLinkAddresses()[static_cast<std::size_t>(TavrinNr) + 1]);
}
