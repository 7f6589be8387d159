#pragma once
#include <string>
#include <string_view>

#include "board/bord.h"

// A record as text, the same bytes from every build and machine: the 810 lines' answer as 0
// or 1, then the 272 discs' numbers (7 for a blank disc). The generation worker hands its
// records to the page in this form.
std::string RecordTekst(const AntwoordRij& antwoord, const SchijfRij& schijven);

// The record a text holds; false, with nothing written, for a text of another length or
// with a character out of place, or for a record that is not sound (see RecordKlopt).
bool LeesRecordTekst(std::string_view tekst, AntwoordRij& antwoord, SchijfRij& schijven);

// What a record must be before it is played: answers 0 or 1, numbers 0..5 on hexagons only
// and blank elsewhere, index 0 at 0, every number the count of its disc's answer lines, and 0
// or 2 answer lines at every vertex.
bool RecordKlopt(const AntwoordRij& antwoord, const SchijfRij& schijven);
