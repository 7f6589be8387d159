// Written by the command genereer_catalogus (tools/genereer_catalogus.cpp), which
// regenerates the whole catalogue; do not edit by hand. The format is described in
// catalogus_records.h.
#include "puzzles/catalogus_records.h"

// clang-format off
const PuzzelRecord PuzzelRecords[] = {
    {"5..52.2.4..553..4..3.3.553.41...5.30...323...534.43.24.5.3..5.4..4.3.3.54..5.....545.....54.4..335.5....3....525..4..543..353.4......3442.0...4...4.22..4.45.......4...552..3.34.....33...332434..5......344...43.....5.4....1..533344.2.2.3.....3.2..5.3432.2..3.33",
     "e7f5b548833f9dff07d667723776f9f9b560112fb9608ff74ace9ead6573e2a99c5c7b70febf5e517c833bce7573bf6d1b9d5dea1ff85dfbce3d9d3d38137fb783a7cd2f3db6f06bea69fdb6c267fbe41049c974c344ec1ffce3e7425e758db6cb49265a152"},
};
// clang-format on

const int AantalRecords = 1;

const std::array<std::uint8_t, AantalPuzzels> RecordVanPuzzel = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};
