// The words of the time and statistics: the banner's line in every language, one hint or
// many as each says them; the list's section from what the store holds, hostile values too.
#include "screens/statistiek_tekst.h"

#include <gtest/gtest.h>

#include <string>

#include "board/dag_nummers.h"
#include "lib/spel_op_bal.h"
#include "puzzles/dag_markeringen.h"
#include "puzzles/opslag_sleutels.h"

namespace {

TEST(StatistiekTekst, TheBannersLineSaysOneHintOrManyAsEachLanguageDoes) {
  struct Geval {
    Taal taal;
    int hints;
    const char* zin;
  };
  const Geval gevallen[] = {
      {Taal::Engels, 0, "Solved in 3:07, 0 hints"},      {Taal::Engels, 1, "Solved in 3:07, 1 hint"},
      {Taal::Engels, 2, "Solved in 3:07, 2 hints"},      {Taal::Nederlands, 1, "Opgelost in 3:07, 1 hint"},
      {Taal::Nederlands, 5, "Opgelost in 3:07, 5 hints"}, {Taal::Frans, 0, "Résolu en 3:07, 0 indice"},
      {Taal::Frans, 1, "Résolu en 3:07, 1 indice"},      {Taal::Frans, 2, "Résolu en 3:07, 2 indices"},
      {Taal::Spaans, 1, "Resuelto en 3:07, 1 pista"},    {Taal::Spaans, 0, "Resuelto en 3:07, 0 pistas"},
      {Taal::Portugees, 3, "Resolvido em 3:07, 3 dicas"}, {Taal::Duits, 1, "Gelöst in 3:07, 1 Tipp"},
      {Taal::Duits, 4, "Gelöst in 3:07, 4 Tipps"},       {Taal::Italiaans, 1, "Risolto in 3:07, 1 aiuto"},
      {Taal::Italiaans, 0, "Risolto in 3:07, 0 aiuti"},  {Taal::Overig, 2, "Solved in 3:07, 2 hints"},
  };
  // Times count in tenths of a second and the rest is dropped, not rounded: 1879 is 187.9 s, which
  // shows as 3:07 and not 3:08. French keeps the singular at 0 hints, where Spanish and Italian
  // take the plural.
  for (const Geval& g : gevallen) EXPECT_EQ(UitslagZin({1879, g.hints}, g.taal), g.zin) << g.zin;
}

// The section as the list opens over a store: solved marks of each kind, timed solves, and a
// run of days up to today.
TEST(StatistiekTekst, TheListsSectionSaysWhatTheStoreHolds) {
  SpelOpBal spel;
  // Solved puzzles are bits, so 0b1011 counts as 3, and the 0b11 under the generated key counts as
  // 2.
  spel.store.Write(sleutel::OpgelostLaag, 0b1011);
  spel.store.Write(sleutel::Genummerd(sleutel::GemaaktOpgelost, 1), 0b11);
  spel.store.Write(sleutel::UitslagAantal, 3);
  spel.store.Write(sleutel::UitslagHints, 4);
  // The best, 151.5 s, shows as 2:31. The three times are 1515, 3030 and 4545, so the median is
  // 303 s or 5:03, and 4 hints over 3 solves round to 1.3.
  spel.store.Write(sleutel::UitslagBeste, 1515);
  for (int k = 1; k <= 3; ++k) spel.store.Write(sleutel::Genummerd(sleutel::UitslagTijd, k), 1515 * k);
  const int vandaag = DagNummer({2026, 12, 25});
  DagMarkeringen dagen{spel.store};
  dagen.Markeer(vandaag);
  dagen.Markeer(DagNummer({2026, 12, 24}));
  spel.Start();
  EXPECT_EQ(StatistiekTekst(spel.Voortgang(), vandaag, Taal::Engels),
            "Statistics\nPuzzles 1–52 solved: 3\nGenerated puzzles solved: 2\nPuzzles of the day solved: 2\n"
            "Best time: 2:31\nMedian time: 5:03\nHints per solved puzzle: 1.3\nDays in a row: run 2 \u00b7 best 2");
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with these words.
  EXPECT_EQ(StatistiekTekst(spel.Voortgang(), vandaag, Taal::Duits).rfind("Statistik\nRätsel 1–52 gelöst: 3\nErz", 0), 0U);
  // The same 4 hints over 3 solves, now with the decimal comma of Dutch.
  EXPECT_NE(StatistiekTekst(spel.Voortgang(), vandaag, Taal::Nederlands).find("Hints per opgeloste puzzel: 1,3"), std::string::npos);
}

TEST(StatistiekTekst, NothingTimedOrHostileTotalsShowADash) {
  // A count of 0 or below leaves nothing to divide by, so the average must be a dash even with 7
  // hints stored.
  for (const int aantal : {0, -4}) {
    SpelOpBal spel;
    spel.store.Write(sleutel::UitslagAantal, aantal);
    spel.store.Write(sleutel::UitslagHints, 7);
    // A year in tenths of a second, 315,360,000, which still fits a 32-bit int. It must not appear
    // as a best time.
    spel.store.Write(sleutel::UitslagBeste, 365 * 24 * 36000);
    spel.Start();
    const std::string tekst = StatistiekTekst(spel.Voortgang(), DagNummer({2026, 12, 25}), Taal::Engels);
    for (const char* regel : {"Best time: \u2013", "Median time: \u2013", "Hints per solved puzzle: \u2013"}) {
      EXPECT_NE(tekst.find(regel), std::string::npos) << aantal << ": " << tekst;
    }
  }
}

}  // namespace
