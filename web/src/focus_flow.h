#pragma once

// Where focus goes as panels open and close: an opened panel takes it on its first usable
// button, a closed one gives it back where it was before that panel opened, or to the first
// usable button on screen when that is gone; focus is never left on a hidden element. The
// in-game button panel and the note over the ball are part of the game's screen, not panels
// that open over it. All this only while the keyboard has the focus; a tap or a click leaves
// it to the browser as before.
void NoteFocus();
void SettleFocus();
