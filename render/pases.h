// Render-pass and view codes passed to every drawing operation.
#pragma once

constexpr int SolidPass = 7168;     // filled drawing (the GL render-mode value)
constexpr int OutlinePass = 666;    // edges, in black or the highlight colour
constexpr int SelectPass = 7170;    // picking, with names loaded (the GL select-mode value)
constexpr int DoorPickPass = 670;   // door picking in the doors view
constexpr int SkipPass = 669;       // draw nothing
constexpr int FrontViewCode = 667;  // drawn as seen in the front view, unturned
constexpr int TopViewCode = 668;    // drawn in its placed rotation (top and 3-D views)
