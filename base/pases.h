// Render-pass and view codes handed to every drawing operation.
#pragma once

// SolidPass and SelectPass are OpenGL's own GL_RENDER and GL_SELECT values, so a pass code
// can be compared with the render mode directly.
constexpr int SolidPass = 7168, OutlinePass = 666, SelectPass = 7170, DoorPickPass = 670,
              SkipPass = 669, FrontViewCode = 667, TopViewCode = 668;
