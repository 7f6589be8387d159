// PLACEHOLDER bodies that let the game link while its pieces are being written. Each piece's
// owner deletes its functions from here when the real ones land; this file must be gone
// before anything ships.
#include "board/spel_opzet.h"
#include "play/rotatie.h"
#include "puzzles/catalogus.h"
#include "puzzles/opslag_spellen.h"


