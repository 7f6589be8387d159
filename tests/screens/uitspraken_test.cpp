/*
 * Checks spoken sentences word for word, with tables holding one row of expected texts per
 * language. The sentences about a line or a hint come from a small handmade board: they take the
 * discs on both sides of the line, count the thick lines of each and set that count against its
 * number. The other texts need only a line state, a puzzle number or two flags, so no board is
 * built for them.
 */
#include "screens/uitspraken.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/topologie.h"

namespace {

// Line 3 lies between disc 1 (showing 3) and disc 7 (showing 2). Line 3 is thick, and one
// more line of each disc: disc 1 has 2 of its 3, disc 7 its 2.
BordStand Bord() {
  BordStand bord;
  // Blank discs are left out of a sentence, so on this board only discs 1 and 7 have something to
  // say.
  bord.SchijfWaarden.fill(BlancoSchijf);
  bord.SchijfWaarden[0] = 0;
  bord.SchijfWaarden[1] = 3;
  bord.SchijfWaarden[7] = 2;
  const Topologie& t = DeTopologie();
  bord.SpeelWaarden[3] = LijnStand::Dik;
  for (int schijf : {1, 7}) {
    for (int lijn : t.SchijfStreepArray[schijf]) {
      if (lijn != 3) {
        bord.SpeelWaarden[lijn] = LijnStand::Dik;
        // One extra line per disc: without the break every line of both discs would turn thick and
        // neither count would be 2.
        break;
      }
    }
  }
  return bord;
}

struct Verwacht {
  Taal taal;
  const char* lijn;   // the cursor on line 3
  const char* stand;  // line 3 just made a bullet
  const char* hint;   // a hint that made line 3 thick
  // Said for puzzle 12; it takes only the number, so the board under test need not be solved.
  const char* opgelost;
};

// The last row, Overig, expects the English texts: a language without its own words falls back to
// them.
const std::vector<Verwacht> kVerwacht = {
    {Taal::Engels, "thick; 3 has 2 of 3; 2 has 2, done", "bullet", "Hint: thick; 3 has 2 of 3; 2 has 2, done",
     "Solved! Puzzle 12 is complete."},
    {Taal::Nederlands, "dik; 3 heeft 2 van 3; 2 heeft 2, klaar", "punt", "Hint: dik; 3 heeft 2 van 3; 2 heeft 2, klaar",
     "Opgelost! Puzzel 12 is af."},
    {Taal::Frans, "épaisse; 3 en a 2 sur 3; 2 en a 2, terminé", "balle",
     "Indice : épaisse; 3 en a 2 sur 3; 2 en a 2, terminé", "Résolu ! Le puzzle 12 est terminé."},
    {Taal::Spaans, "gruesa; 3 tiene 2 de 3; 2 tiene 2, hecho", "viñeta", "Pista: gruesa; 3 tiene 2 de 3; 2 tiene 2, hecho",
     "¡Resuelto! El puzzle 12 está completo."},
    {Taal::Portugees, "grossa; 3 tem 2 de 3; 2 tem 2, feito", "bala", "Dica: grossa; 3 tem 2 de 3; 2 tem 2, feito",
     "Resolvido! O puzzle 12 está completo."},
    {Taal::Duits, "dick; 3 hat 2 von 3; 2 hat 2, fertig", "Kugel", "Tipp: dick; 3 hat 2 von 3; 2 hat 2, fertig",
     "Gelöst! Rätsel 12 ist fertig."},
    {Taal::Italiaans, "spessa; 3 ne ha 2 su 3; 2 ne ha 2, fatto", "proiettile",
     "Suggerimento: spessa; 3 ne ha 2 su 3; 2 ne ha 2, fatto", "Risolto! Il puzzle 12 è completo."},
    {Taal::Overig, "thick; 3 has 2 of 3; 2 has 2, done", "bullet", "Hint: thick; 3 has 2 of 3; 2 has 2, done",
     "Solved! Puzzle 12 is complete."},
};

TEST(Uitspraken, AMoveAChangeAHintAndTheSolvedBoardInEveryLanguage) {
  const BordStand bord = Bord();
  // The discs are spoken in this order, so "3 has" comes before "2 has" in every row. With another
  // numbering of the ball the whole table would be off, hence a stop here rather than a failure
  // per language.
  ASSERT_EQ(DeTopologie().LijnSchijven[3][0], 1);
  ASSERT_EQ(DeTopologie().LijnSchijven[3][1], 7);
  for (const Verwacht& v : kVerwacht) {
    EXPECT_EQ(ZegLijn(bord, 3, v.taal), v.lijn);
    EXPECT_EQ(ZegStand(LijnStand::Punt, v.taal), v.stand);
    // The hint's text is the line's own text behind a word for a hint, read from the board as it
    // stands after the hint.
    EXPECT_EQ(ZegHint(bord, 3, v.taal), v.hint);
    EXPECT_EQ(ZegOpgelost(12, v.taal), v.opgelost);
  }
}

// One board is changed step by step, so each expectation rests on the changes above it and their
// order matters.
TEST(Uitspraken, EachDiscSaysOpenDoneOrTooMany) {
  BordStand bord = Bord();
  EXPECT_EQ(ZegStand(LijnStand::Dun, Taal::Engels), "thin");
  bord.SpeelWaarden[3] = LijnStand::Dun;
  EXPECT_EQ(ZegLijn(bord, 3, Taal::Engels), "thin; 3 has 1 of 3; 2 has 1 of 2");
  // The other thick line of disc 1 is still there: 1 against a number of 0 is too many. Disc 7,
  // now blank, drops out of the sentence.
  bord.SchijfWaarden[1] = 0;
  bord.SchijfWaarden[7] = BlancoSchijf;
  EXPECT_EQ(ZegLijn(bord, 3, Taal::Engels), "thin; 0 has 1, too many");
  // With both discs blank a phrase of its own follows the state, instead of nothing.
  bord.SchijfWaarden[1] = BlancoSchijf;
  EXPECT_EQ(ZegLijn(bord, 3, Taal::Nederlands), "dun; geen cijfers");
  // A pentagon's line: the pentagon carries no number.
  const int vijfhoekLijn = DeTopologie().HoekStreepArray[1][0];
  // A numbered disc without thick lines still gives its count, 0 of 4, while the side without a
  // number stays silent.
  bord.SchijfWaarden[DeTopologie().LijnSchijven[vijfhoekLijn][0]] = 4;
  EXPECT_EQ(ZegLijn(bord, vijfhoekLijn, Taal::Engels), "thin; 4 has 0 of 4");
}

TEST(Uitspraken, TheOtherTextsInEveryLanguage) {
  struct Rij {
    Taal taal;
    const char* geenHint;
    const char* wordt;
    const char* klaar;
    const char* cel;
  };
  const Rij rijen[] = {
      {Taal::Engels, "No hint found", "Making puzzle 60", "Puzzle 60 is ready", "Puzzle 12, solved, current"},
      {Taal::Nederlands, "Geen hint gevonden", "Bezig met puzzel 60", "Puzzel 60 is klaar", "Puzzel 12, opgelost, huidige"},
      {Taal::Frans, "Aucun indice trouvé", "Création du puzzle 60", "Le puzzle 60 est prêt", "Puzzle 12, résolu, en cours"},
      {Taal::Spaans, "No se encontró ninguna pista", "Creando el puzzle 60", "El puzzle 60 está listo",
       "Puzzle 12, resuelto, actual"},
      {Taal::Portugees, "Nenhuma dica encontrada", "Criando o puzzle 60", "O puzzle 60 está pronto",
       "Puzzle 12, resolvido, atual"},
      {Taal::Duits, "Kein Tipp gefunden", "Erstelle Rätsel 60", "Rätsel 60 ist fertig", "Rätsel 12, gelöst, aktuell"},
      {Taal::Italiaans, "Nessun suggerimento trovato", "Creazione del puzzle 60", "Il puzzle 60 è pronto",
       "Puzzle 12, risolto, attuale"},
      {Taal::Overig, "No hint found", "Making puzzle 60", "Puzzle 60 is ready", "Puzzle 12, solved, current"},
  };
  for (const Rij& r : rijen) {
    EXPECT_EQ(ZegGeenHint(r.taal), r.geenHint);
    EXPECT_EQ(ZegGemaaktWordt(60, r.taal), r.wordt);
    EXPECT_EQ(ZegGemaaktKlaar(60, r.taal), r.klaar);
    // Both flags set, which also fixes the order of the additions: solved first, then current.
    EXPECT_EQ(NaamLijstCel(12, true, true, r.taal), r.cel);
    // Here any text will do; the exact wording is held only for English, at the end of this test.
    EXPECT_FALSE(NaamBord(r.taal).empty());
  }
  EXPECT_EQ(NaamLijstCel(7, false, false, Taal::Engels), "Puzzle 7");
  // The first flag is solved, the second current: false and true add only ", current", and two
  // times false leaves the bare "Puzzle 7".
  EXPECT_EQ(NaamLijstCel(7, false, true, Taal::Engels), "Puzzle 7, current");
  EXPECT_EQ(NaamBord(Taal::Engels), "Puzzle ball: arrow keys choose a line, Space or Enter changes it");
}

}  // namespace
