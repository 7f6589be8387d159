// A puzzle's address: which ends of the page's address name a puzzle, and what one does to the
// board on screen with and without lines changed on it.
#include "puzzles/puzzel_adres.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Soort = GelezenAdres::Soort;

struct Geval {
  const char* fragment;
  Soort soort;
  int nummer;
  AdresBesluit onaangeroerd;  // over puzzle 7 with every line thin
  AdresBesluit getekend;      // over puzzle 7 with a line changed
};

// The device's date in every case: a link to its puzzle opens, another day's is refused.
constexpr int kVandaag = 20261225;

const std::string kLang = "#" + std::string(4000, '1');

const Geval kGevallen[] = {
    {"", Soort::Geen, 0, AdresBesluit::Blijf, AdresBesluit::Blijf},
    {"#7", Soort::Puzzel, 7, AdresBesluit::Blijf, AdresBesluit::Blijf},
    {"#1", Soort::Puzzel, 1, AdresBesluit::Open, AdresBesluit::Vraag},
    {"#52", Soort::Puzzel, 52, AdresBesluit::Open, AdresBesluit::Vraag},
    {"#53", Soort::Puzzel, 53, AdresBesluit::Open, AdresBesluit::Vraag},
    {"#1000000", Soort::Puzzel, 1000000, AdresBesluit::Open, AdresBesluit::Vraag},
    {"#20261225", Soort::Puzzel, 20261225, AdresBesluit::Open, AdresBesluit::Vraag},
    {"#20261224", Soort::Puzzel, 20261224, AdresBesluit::AndereDag, AdresBesluit::AndereDag},
    {"#20261226", Soort::Puzzel, 20261226, AdresBesluit::AndereDag, AdresBesluit::AndereDag},
    {"#20261232", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#20270229", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#020261225", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#202612250", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#0", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#07", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#-3", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#+3", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#1000001", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#99999999", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#4294967303", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},  // 2^32 + 7
    {"#abc", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#12abc", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#7 ", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#%37", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {"#٧", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},  // an Arabic-Indic seven
    {"7", Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
    {kLang.c_str(), Soort::Ongeldig, 0, AdresBesluit::Meld, AdresBesluit::Meld},
};

TEST(PuzzelAdres, ReadsOnlyOurNumbersAndDecidesByTheBoard) {
  BordStand onaangeroerd;
  onaangeroerd.SpelNummer = 7;
  BordStand getekend = onaangeroerd;
  getekend.SpeelWaarden[810] = LijnStand::Punt;
  for (const Geval& g : kGevallen) {
    const GelezenAdres adres = LeesAdres(g.fragment);
    const std::string naam = std::string(g.fragment).substr(0, 20);
    EXPECT_EQ(adres.soort, g.soort) << naam;
    EXPECT_EQ(adres.nummer, g.nummer) << naam;
    EXPECT_EQ(BeslisAdres(adres, onaangeroerd, kVandaag), g.onaangeroerd) << naam;
    EXPECT_EQ(BeslisAdres(adres, getekend, kVandaag), g.getekend) << naam;
  }
}

// A day's puzzle begun on its day plays on after midnight, and its own link says so.
TEST(PuzzelAdres, YesterdaysPuzzleOnScreenPlaysOnUnderItsOwnLink) {
  BordStand gisteren;
  gisteren.SpelNummer = 20261224;
  gisteren.SpeelWaarden[5] = LijnStand::Dik;
  EXPECT_EQ(BeslisAdres(LeesAdres("#20261224"), gisteren, kVandaag), AdresBesluit::Blijf);
  EXPECT_EQ(BeslisAdres(LeesAdres("#20261225"), gisteren, kVandaag), AdresBesluit::Vraag);
}

TEST(PuzzelAdres, EveryNumberWrittenReadsBack) {
  for (const int n : {1, 9, 10, 52, 53, 99999, 1000000, 20000101, 21991231}) {
    const GelezenAdres adres = LeesAdres(AdresVan(n));
    EXPECT_EQ(adres.soort, Soort::Puzzel) << n;
    EXPECT_EQ(adres.nummer, n);
  }
}

}  // namespace
