// Picking in the top view: which wall or cajeado lies under a plan position.
#pragma once

// Redraws walls and cajeados in OpenGL select mode around plan (x, y) (world units) and
// sets resaltadoPlano (and movidoPlano while the move tool is on); repaints the main view.
// Returns the number of hits.
int pickPlano(int x, int y);
