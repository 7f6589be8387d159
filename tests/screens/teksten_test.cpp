/*
 * Pins the texts the screens show and the choice of language behind them. A language tag first
 * leads to one of eight columns, seven languages and a fallback, and that column with a key gives
 * the text. The first table is compared character by character, while the later texts are checked
 * for being filled in and, for one note, for being translated. Dates are written out by their own
 * function with the same columns. The tests call plain functions and share only the constant
 * table, so they can run in any order.
 */
#include "screens/teksten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One expected text: a column, a key and the exact characters. A changed text in the game needs
// the same change in its row here.
struct Regel {
  Taal taal;
  TekstSleutel sleutel;
  // Spaces and line breaks are part of the text. The menu titles and the congratulations end in a
  // space, and some rules begin with a line break, so tidying them up in either place makes the
  // test fail.
  const char* tekst;
};

// The whole table, language by language; 11 keys in each of the 8 columns.
const std::vector<Regel> kVerwacht = {
    {Taal::Engels, TekstSleutel::MenuTitel, "This is Quorbel Puzzles "},
    {Taal::Engels, TekstSleutel::VoortgangsBalk, "Your progress bar:"},
    {Taal::Engels, TekstSleutel::TerugNaarSpel, "BACK\nTO GAME"},
    {Taal::Engels, TekstSleutel::Felicitatie, "Congratulations!\n\nYou solved\nQuorbel Puzzles "},
    {Taal::Engels, TekstSleutel::HerstartSpel, "RESTART\nGAME"},
    {Taal::Engels, TekstSleutel::MeerSpellen, "MORE GAMES"},
    {Taal::Engels, TekstSleutel::VolgendSpel, "NEXT\nGAME"},
    {Taal::Engels, TekstSleutel::VorigSpel, "PREVIOUS\nGAME"},
    {Taal::Engels, TekstSleutel::MeerSpellenTerug, "BACK TO GAME"},
    {Taal::Engels, TekstSleutel::Welkom, "Welcome to Quorbel Puzzles"},
    {Taal::Engels, TekstSleutel::Regels, "\nTap once on a small line to make it thicker.\nTap once again to make a bullet.\nSurround every number with exactly that number of thick lines.\nCreate one long thick line."},
    {Taal::Nederlands, TekstSleutel::MenuTitel, "Dit is Quorbel Puzzles "},
    {Taal::Nederlands, TekstSleutel::VoortgangsBalk, "Je prestatie balk:"},
    {Taal::Nederlands, TekstSleutel::TerugNaarSpel, "TERUG\nNAAR SPEL"},
    {Taal::Nederlands, TekstSleutel::Felicitatie, "Congratulations!\n\nYou solved\nQuorbel Puzzles "},
    {Taal::Nederlands, TekstSleutel::HerstartSpel, "HERSTART\nSPEL"},
    {Taal::Nederlands, TekstSleutel::MeerSpellen, "MEER\nSPELLEN"},
    {Taal::Nederlands, TekstSleutel::VolgendSpel, "VOLGEND\nSPEL"},
    {Taal::Nederlands, TekstSleutel::VorigSpel, "VORIG\nSPEL"},
    {Taal::Nederlands, TekstSleutel::MeerSpellenTerug, "TERUG NAAR SPEL"},
    {Taal::Nederlands, TekstSleutel::Welkom, "Welkom bij Quorbel Puzzles"},
    {Taal::Nederlands, TekstSleutel::Regels, "Druk op een smal lijntje en het wordt dikker.\nDruk nogmaals om een punt te zetten.\nZet om elk cijfer precies dat aantal dikke lijnen.\nMaak een lange lijn."},
    {Taal::Frans, TekstSleutel::MenuTitel, "Voici Quorbel Puzzles "},
    {Taal::Frans, TekstSleutel::VoortgangsBalk, "Votre barre de progression:"},
    {Taal::Frans, TekstSleutel::TerugNaarSpel, "RETOUR AU JEU"},
    {Taal::Frans, TekstSleutel::Felicitatie, "Toutes nos félicitations!\n\nVous avez résolu\nQuorbel Puzzles "},
    {Taal::Frans, TekstSleutel::HerstartSpel, "RECOMMENCER LE JEU"},
    {Taal::Frans, TekstSleutel::MeerSpellen, "PLUS DE\nJEUX"},
    {Taal::Frans, TekstSleutel::VolgendSpel, "PROCHAIN\nJEU"},
    {Taal::Frans, TekstSleutel::VorigSpel, "JEU\nPRÉCÉDENT"},
    {Taal::Frans, TekstSleutel::MeerSpellenTerug, "RETOUR AU JEU"},
    {Taal::Frans, TekstSleutel::Welkom, "Bienvenue  à Quorbel Puzzles"},
    {Taal::Frans, TekstSleutel::Regels, "Tapez une fois sur une petite ligne pour la rendre plus épaisse.\nAppuyez à nouveau pour faire une balle.\nEntourez chaque nombre avec exactement ce nombre de lignes épaisses.\nCréez une longue ligne épaisse."},
    {Taal::Spaans, TekstSleutel::MenuTitel, "Esto es Quorbel Puzzles "},
    {Taal::Spaans, TekstSleutel::VoortgangsBalk, "Tu barra de progreso:"},
    {Taal::Spaans, TekstSleutel::TerugNaarSpel, "VOLVER AL JUEGO"},
    {Taal::Spaans, TekstSleutel::Felicitatie, "Felicidades!\n\nHas resuelto\nQuorbel Puzzles "},
    {Taal::Spaans, TekstSleutel::HerstartSpel, "REINICIA EL JUEGO"},
    {Taal::Spaans, TekstSleutel::MeerSpellen, "MÁS JUEGOS"},
    {Taal::Spaans, TekstSleutel::VolgendSpel, "SIGUIENTE\nJUEGO"},
    {Taal::Spaans, TekstSleutel::VorigSpel, "JUEGO\nANTERIOR"},
    {Taal::Spaans, TekstSleutel::MeerSpellenTerug, "VOLVER AL JUEGO"},
    {Taal::Spaans, TekstSleutel::Welkom, "Bienvenido a Quorbel Puzzles"},
    {Taal::Spaans, TekstSleutel::Regels, "Toque una vez en una línea pequeña para hacerla más gruesa.\nToque una vez más para hacer una viñeta.\nRodea cada número exactamente con ese número de líneas gruesas.\nCrea una línea larga y gruesa."},
    {Taal::Portugees, TekstSleutel::MenuTitel, "Isto é Quorbel Puzzles "},
    {Taal::Portugees, TekstSleutel::VoortgangsBalk, "Sua barra de progresso:"},
    {Taal::Portugees, TekstSleutel::TerugNaarSpel, "DE VOLTA AO JOGO"},
    {Taal::Portugees, TekstSleutel::Felicitatie, "Parabéns!\n\nYou solved\nQuorbel Puzzles "},
    {Taal::Portugees, TekstSleutel::HerstartSpel, "REINICIAR O JOGO"},
    {Taal::Portugees, TekstSleutel::MeerSpellen, "MAIS JOGOS"},
    {Taal::Portugees, TekstSleutel::VolgendSpel, "PRÓXIMO\nJOGO"},
    {Taal::Portugees, TekstSleutel::VorigSpel, "JOGO\nANTERIOR"},
    {Taal::Portugees, TekstSleutel::MeerSpellenTerug, "DE VOLTA AO JOGO"},
    {Taal::Portugees, TekstSleutel::Welkom, "Bem-vindo ao Quorbel Puzzles"},
    {Taal::Portugees, TekstSleutel::Regels, "Toque uma vez em uma pequena linha para torná-la mais grossa.\nToque mais uma vez para fazer uma bala.\nEnvolva cada número com exatamente esse número de linhas grossas.\nCrie uma linha longa e grossa."},
    {Taal::Duits, TekstSleutel::MenuTitel, "Dieser ist Quorbel Weekly "},
    {Taal::Duits, TekstSleutel::VoortgangsBalk, "Ihre Fortschrittsanzeige:"},
    {Taal::Duits, TekstSleutel::TerugNaarSpel, "ZURÜCK ZUM SPIEL"},
    {Taal::Duits, TekstSleutel::Felicitatie, "Gut gemacht!\n\nDu hast\nQuorbel Puzzles "},
    {Taal::Duits, TekstSleutel::HerstartSpel, "SPIEL NEUSTARTEN"},
    {Taal::Duits, TekstSleutel::MeerSpellen, "MEHR\nSPIELE"},
    {Taal::Duits, TekstSleutel::VolgendSpel, "NÄCHSTES SPIEL"},
    {Taal::Duits, TekstSleutel::VorigSpel, "VORHERIGES SPIEL"},
    {Taal::Duits, TekstSleutel::MeerSpellenTerug, "ZURÜCK ZUM SPIEL"},
    {Taal::Duits, TekstSleutel::Welkom, "Willkommen bei Quorbel Puzzles"},
    {Taal::Duits, TekstSleutel::Regels, "Tippen Sie einmal auf eine kleine Linie, um sie dicker zu machen.\nTippen Sie erneut, um eine Kugel zu erstellen.\nUmranden Sie jede Zahl mit genau so vielen dicken Linien.\nErstellen Sie eine lange dicke Linie."},
    {Taal::Italiaans, TekstSleutel::MenuTitel, "Questo è Quorbel Puzzles "},
    {Taal::Italiaans, TekstSleutel::VoortgangsBalk, "La barra di avanzamento:"},
    {Taal::Italiaans, TekstSleutel::TerugNaarSpel, "RITORNO AL GIOCO"},
    {Taal::Italiaans, TekstSleutel::Felicitatie, "Congratulazioni!\n\nHai risolto\nQuorbel Puzzles "},
    {Taal::Italiaans, TekstSleutel::HerstartSpel, "RIAVVIARE IL GIOCO"},
    {Taal::Italiaans, TekstSleutel::MeerSpellen, "PIÙ GIOCHI"},
    {Taal::Italiaans, TekstSleutel::VolgendSpel, "PROSSIMO\nGIOCO"},
    {Taal::Italiaans, TekstSleutel::VorigSpel, "GIOCO\nPRECEDENTE"},
    {Taal::Italiaans, TekstSleutel::MeerSpellenTerug, "RITORNO AL GIOCO"},
    {Taal::Italiaans, TekstSleutel::Welkom, "Benvenuti in Quorbel Puzzles"},
    {Taal::Italiaans, TekstSleutel::Regels, "Tocca una volta su una piccola linea per renderla più spessa.\nTocca ancora una volta per fare un proiettile.\nCirconda ogni numero esattamente con quel numero di linee spesse.\nCrea una linea lunga e spessa."},
    {Taal::Overig, TekstSleutel::MenuTitel, "This is Quorbel Puzzles "},
    {Taal::Overig, TekstSleutel::VoortgangsBalk, "Your progress bar:"},
    {Taal::Overig, TekstSleutel::TerugNaarSpel, "BACK\nTO GAME"},
    {Taal::Overig, TekstSleutel::Felicitatie, "Congratulations!\n\nYou solved\nQuorbel Puzzles "},
    {Taal::Overig, TekstSleutel::HerstartSpel, "RESTART GAME"},
    {Taal::Overig, TekstSleutel::MeerSpellen, "MORE\nGAMES"},
    {Taal::Overig, TekstSleutel::VolgendSpel, "NEXT\nGAME"},
    {Taal::Overig, TekstSleutel::VorigSpel, "PREVIOUS GAME"},
    {Taal::Overig, TekstSleutel::MeerSpellenTerug, "BACK\nTO GAME"},
    {Taal::Overig, TekstSleutel::Welkom, "Welcome at Quorbel Puzzles"},
    {Taal::Overig, TekstSleutel::Regels, "\nTap once on a small line to make it thicker.\nTap once again to make a bullet.\nSurround every number with exactly that number of thick lines.\nCreate one long thick line."},
};

// The fallback column is English but no copy of the English one. It has "RESTART GAME" on one line
// where English breaks it in two, breaks "MORE GAMES" where English does not, and words its
// welcome differently. Merging the two columns would therefore fail here.
TEST(Teksten, EveryTextOfEveryColumnIsExactlyTheGamesOwn) {
  // The loop checks only the rows that are present, so a row left out would go unnoticed without
  // this count of 88. The count sees the total alone, so each pair of language and key should have
  // a single row.
  ASSERT_EQ(kVerwacht.size(), 8U * 11U);
  for (const Regel& r : kVerwacht) {
    // Wrapped in a string so that the characters are compared, not the addresses of two C strings.
    // The message gives the language and key as numbers, which are their positions in the enums.
    EXPECT_EQ(std::string(Tekst(r.sleutel, r.taal)), r.tekst)
        << "language " << static_cast<int>(r.taal) << ", key " << static_cast<int>(r.sleutel);
  }
}

// Our own texts, beyond the game's table above: every column filled, the fallback column in
// English, and the note translated in every language of its own.
TEST(Teksten, OurOwnTextsFillEveryColumn) {
  // Written out by hand, so a new language is tested only once it is added to this list.
  constexpr Taal kTalen[] = {Taal::Engels, Taal::Nederlands, Taal::Frans, Taal::Spaans,
                             Taal::Portugees, Taal::Duits, Taal::Italiaans, Taal::Overig};
  // Walks the enum by number from the first of these keys to the last. A key added between the two
  // is checked without any change here, but one placed before or after them is not. This relies on
  // the values in between being consecutive.
  for (int k = static_cast<int>(TekstSleutel::NietBewaard); k <= static_cast<int>(TekstSleutel::StatistiekReeks); ++k) {
    const auto sleutel = static_cast<TekstSleutel>(k);
    for (const Taal taal : kTalen) {
      EXPECT_NE(std::string(Tekst(sleutel, taal)), "") << "key " << k << ", language " << static_cast<int>(taal);
    }
    // Unlike the table above, where the two columns differ in places, these texts must read the
    // same in the fallback column as in English.
    EXPECT_EQ(std::string(Tekst(sleutel, Taal::Overig)), Tekst(sleutel, Taal::Engels)) << "key " << k;
  }
  const std::string engels = Tekst(TekstSleutel::NietBewaard, Taal::Engels);
  EXPECT_EQ(engels, "Progress will not be kept on this device.");
  // English and the fallback are left out because both hold the English sentence. For the other
  // six the test asks only that the note differs from it, so a column filled with a copy of the
  // English is caught, but the wording itself is not pinned.
  for (const Taal taal : {Taal::Nederlands, Taal::Frans, Taal::Spaans, Taal::Portugees, Taal::Duits, Taal::Italiaans}) {
    EXPECT_NE(Tekst(TekstSleutel::NietBewaard, taal), engels) << "language " << static_cast<int>(taal);
  }
}

struct DatumGeval {
  Taal taal;
  // Months count from 1, so 1 is January and 12 is December.
  int jaar, maand, dag;
  const char* tekst;
};

TEST(Teksten, ADateIsWrittenOutAsItsLanguageWritesIt) {
  // Days have no leading zero: the 3rd of January is "3 januari". German puts a full stop after
  // the day, and Spanish and Portuguese put "de" before both month and year. The fallback uses the
  // English form. The French case is a leap day, and the accents in février, março and März must
  // survive as well.
  const DatumGeval gevallen[] = {
      {Taal::Engels, 2026, 12, 25, "25 December 2026"},      {Taal::Nederlands, 2027, 1, 3, "3 januari 2027"},
      {Taal::Frans, 2028, 2, 29, "29 février 2028"},         {Taal::Spaans, 2026, 9, 1, "1 de septiembre de 2026"},
      {Taal::Portugees, 2026, 3, 14, "14 de março de 2026"}, {Taal::Duits, 2026, 3, 7, "7. März 2026"},
      {Taal::Italiaans, 2026, 6, 30, "30 giugno 2026"},      {Taal::Overig, 2026, 5, 2, "2 May 2026"},
  };
  for (const DatumGeval& g : gevallen) {
    // The numbers go in as year, month, day, while every expected text reads day, month, year.
    // Swapped arguments would therefore show up at once, as in 2026, 12, 25 against "25 December
    // 2026".
    EXPECT_EQ(DatumTekst(g.jaar, g.maand, g.dag, g.taal), g.tekst) << "language " << static_cast<int>(g.taal);
  }
}

// A language tag as a system might report it, malformed ones included, with the column it must
// lead to.
struct TaalGeval {
  const char* tag;
  Taal taal;
};

// The part before the first separator picks the column, in upper or lower case, and the separator
// may be a hyphen or an underscore. The region has no say, so "pt-BR" and "pt-PT" share a column.
// The rest must still be well formed, or the whole tag goes to the fallback.
TEST(Teksten, OnlyThePrimarySubtagChoosesTheColumn) {
  // "eng" and "english" fall back because only the two-letter codes are known. "en-" and "de--AT"
  // contain an empty part, and "toolongsub" has 10 characters where a language tag allows 8 in a
  // part. "ja" and "zh-Hant-TW" are proper tags for which there is no column. The last one is "én"
  // in UTF-8: its first letter is two bytes, neither of them an ASCII letter. The n can follow the
  // escape directly because it is not a hexadecimal digit.
  const TaalGeval gevallen[] = {
      {"en", Taal::Engels},        {"EN-gb", Taal::Engels},      {"en_US", Taal::Engels},
      {"nl", Taal::Nederlands},    {"nl-BE", Taal::Nederlands},  {"fr-CA", Taal::Frans},
      {"es-419", Taal::Spaans},    {"pt-BR", Taal::Portugees},   {"pt-PT", Taal::Portugees},
      {"de-AT", Taal::Duits},      {"De", Taal::Duits},          {"it-CH", Taal::Italiaans},
      {"sv-SE", Taal::Overig},     {"ja", Taal::Overig},         {"zh-Hant-TW", Taal::Overig},
      {"", Taal::Overig},          {"e", Taal::Overig},          {"eng", Taal::Overig},
      {"english", Taal::Overig},   {"-en", Taal::Overig},        {"en-", Taal::Overig},
      {"de--AT", Taal::Overig},    {" en", Taal::Overig},        {"en US", Taal::Overig},
      {"pt-toolongsub", Taal::Overig}, {"x-private", Taal::Overig}, {"\xc3\xa9n", Taal::Overig},
  };
  for (const TaalGeval& g : gevallen) {
    // The quotes in the message keep the empty tag and the one with a leading space readable when
    // a case fails.
    EXPECT_EQ(TaalVanCode(g.tag), g.taal) << "tag '" << g.tag << "'";
  }
}

}  // namespace
