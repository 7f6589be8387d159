#pragma once
#include <string>

#include "puzzles/opslag_spellen.h"
#include "screens/teksten.h"

// The words of the time and statistics, in the device's language.

// "Solved in 3:07, 2 hints", one hint or many as the language says them.
std::string UitslagZin(const Uitslag& uitslag, Taal taal);

// The puzzle list's statistics, a line each: the puzzles solved (the catalogue's, the
// generated ones, the days'), the best and the median time, the hints per solved puzzle, and
// the runs of days as the device's date `vandaag` (a day's number) sees them.
std::string StatistiekTekst(const OpslagSpellen& voortgang, int vandaag, Taal taal);

// The runs of days solved in a row, the current one and the best ("run 2 · best 5"), as
// TODAY'S PUZZLE and the statistics say them.
std::string SerieTekst(const DagSeries& series, Taal taal);
