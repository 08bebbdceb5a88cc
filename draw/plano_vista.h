// What of the top view follows its zoom and pan beyond the camera: the grid and the guide.
#pragma once

class Guia;
class Pagina;
struct RecursosGL;

// The plan grid over the whole view wherever it has been panned to, its list rebuilt only
// when the view has grown past it. Colour and matrices are the caller's.
void dibujarRejillaPlano(RecursosGL& gl, const Pagina& doc);
// The guide's two lines cross at plan (x, z) and run across the whole view.
void colocarGuiaEnPlano(Guia& guia, const Pagina& doc, double x, double z);
