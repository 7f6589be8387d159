#pragma once
#include <string>

#include "board/bord.h"
#include "screens/teksten.h"

// What the page's one polite live region reads aloud, and the names of the board and the
// list's cells, in the player's language. The texts are kept as the panels' are: one row per
// key, one column per language.

// A line under the cursor: its state, then each numbered disc beside it with its thick
// lines ("thick; 3 has 2 of 3; 2 has 2, done").
std::string ZegLijn(const BordStand& bord, int lijn, Taal taal);
// A line just changed: its new state.
std::string ZegStand(int stand, Taal taal);
// A hint's end: the line it changed, as a line under the cursor reads.
std::string ZegHint(const BordStand& bord, int lijn, Taal taal);
// A hint that found nothing to show.
std::string ZegGeenHint(Taal taal);
// A generated puzzle being made, and made.
std::string ZegGemaaktWordt(int nummer, Taal taal);
std::string ZegGemaaktKlaar(int nummer, Taal taal);
// The solved board.
std::string ZegOpgelost(int nummer, Taal taal);

// The board's accessible name: what it is and how the keys play it.
std::string NaamBord(Taal taal);
// A cell of the puzzle list: "Puzzle 12, solved", "Puzzle 13, current".
std::string NaamLijstCel(int nummer, bool opgelost, bool huidig, Taal taal);
// The list's entry for the puzzle of the day, named by `opschrift`, as a cell is.
std::string NaamLijstVandaag(const std::string& opschrift, bool opgelost, bool huidig, Taal taal);
