#pragma once
#include "board/bord.h"
#include "puzzles/opslag_sleutels.h"
#include "scene/store.h"

// A generated puzzle's record kept in the store under keys of our own, so that a reload or a
// restart never waits for the generator again. One record is kept, of one number: the
// number, the record packed 30 bits to a key, and a check over both.
// The names are sleutel::GemaaktNummer, sleutel::GemaaktRecord 1..GemaaktRecordSleutels and
// sleutel::GemaaktControle.
// 810 answer bits and 3 bits for each of the 272 discs.
inline constexpr int GemaaktRecordSleutels = (AantalStrepen + 3 * AantalSchijven + 29) / 30;

void BewaarGemaaktRecord(scene::Store& store, int nummer, const AntwoordRij& antwoord, const SchijfRij& schijven);
// Every key of the kept record deleted.
void WisGemaaktRecord(scene::Store& store);

// The kept record of puzzle `nummer`. False, with nothing written, when none is kept, the
// kept one is another number's, its check fails or the record it holds is not sound: such a
// record is never played, and the puzzle is generated again.
bool LeesGemaaktRecord(const scene::Store& store, int nummer, AntwoordRij& antwoord, SchijfRij& schijven);
