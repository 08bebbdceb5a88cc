// The matrices OpenGL holds, combined on the CPU.
#pragma once

// The current projection times the current modelview, column-major as OpenGL keeps them:
// what takes model coordinates to clip coordinates.
void matrizModeloAClip(double t[16]);
// The same with the projection given: the current modelview read, times `proyeccion`.
void matrizModeloAClip(const double proyeccion[16], double t[16]);
