// The game's options kept between runs, in the player's settings beside
// the editor's (QSettings, organisation "Velmora", application "Velmora").
// Called by the window; tests point QSettings at a folder of their own.
#pragma once

// The zoom the player chose last, or 0 when none was chosen yet.
int SavedZoom();
void SaveZoom(int Zoom);
