// The tape's measures in the front view: each compartment's inner width and height, and how
// high each hanging bar stands from the floor.
#pragma once

#include <string>
#include <vector>

struct ContextoDibujo;
class Pagina;

// Drawn over the wardrobe, in its frame, when there is one: a line across each compartment
// with its width and a line up it with its height (red when negative), labels inside the
// compartment so they never cross the carcass, and beside each hanging bar its height. The
// camera is the front view's, with escalaFrontalX and escalaFrontalY as its units per pixel.
void dibujarCotasFrontales(const ContextoDibujo& c);

// Everything those measures draw, written down: two paints with equal records draw the same
// measures.
struct FirmaCotas {
  std::vector<double> numeros;
  std::string textos;
  void color(float r, float g, float b);
  void linea(double x0, double y0, double x1, double y1, double z);
  void texto(double x, double y, double z, const std::string& t);
  std::string cota(double valor);
  bool operator==(const FirmaCotas&) const = default;
};
FirmaCotas firmaCotasFrontales(const Pagina& doc);
