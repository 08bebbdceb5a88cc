// Compartment sizes and bar heights written over the front view.
#include "draw/cotas_frontal.h"

#include <GL/gl.h>
#include <algorithm>
#include <string>
#include <unordered_map>

#include "base/cotas.h"
#include "document/pagina.h"
#include "draw/contexto_dibujo.h"
#include "gl/lote_etiquetas.h"
#include "gl/recorte.h"
#include "gl/recursos_gl.h"

namespace {

// The labels' font, 8 points: about this many pixels a character and this high.
constexpr double kPixelesPorLetra = 6.5;
constexpr double kAltoLetra = 10;
// The library's hanging bars: "Barra Normal", "Barra Abatible", "Barra Extraible".
bool esBarra(int modelo) { return modelo >= 8 && modelo <= 10; }

struct Escala {
  double x, y; // plan units per pixel across and up
};

double anchoTexto(const std::string& t, const Escala& e) {
  return static_cast<double>(t.size()) * kPixelesPorLetra * e.x;
}

// Labels are placed by the lower-left corner of their box, in the plan units of the view.
// `Lote` draws them (Dibujo) or writes them down (FirmaCotas), and gives the text of a
// measure.
template <class Lote> void cotasDeHueco(Lote& lote, const Hueco& h, double z, const Escala& e) {
  if (!h.isLeaf()) {
    cotasDeHueco(lote, *h.first, z, e);
    cotasDeHueco(lote, *h.second, z, e);
    return;
  }
  // The measured height starts on the accessories that cannot move, as the tape has always
  // measured compartments.
  const double extra = h.usedHeight - h.fixedHeight;
  const double W = h.size.x, H = h.size.y + extra;
  const double x0 = h.position.x, y0 = h.position.y - extra;
  if (h.negativeSize())
    lote.color(1, 0, 0);
  else
    lote.color(0.1f, 0, 0.1f);
  const std::string ancho = lote.cota(W);
  const std::string alto = lote.cota(H);
  const double margenX = 3 * e.x, margenY = 3 * e.y, letra = kAltoLetra * e.y;

  // Width: a line across at a third of the height, its label centred above it.
  const double yAncho = y0 + H / 3;
  lote.linea(x0 + margenX, yAncho, x0 + W - margenX, yAncho, z);
  const double tAncho = anchoTexto(ancho, e);
  double xt = x0 + (W - tAncho) / 2;
  xt = std::clamp(xt, x0 + margenX, std::max(x0 + margenX, x0 + W - margenX - tAncho));
  lote.texto(xt, yAncho + margenY, z, ancho);

  // Height: a line up the compartment a little in from its left side, its label beside it
  // at two thirds of the height, clear of the width's label.
  const double xAlto = x0 + std::min(8 * e.x, W / 4);
  lote.linea(xAlto, y0 + margenY, xAlto, y0 + H - margenY, z);
  const double yt =
      std::clamp(y0 + 2 * H / 3 - letra / 2, y0 + margenY, std::max(y0 + margenY, y0 + H - letra));
  lote.texto(xAlto + margenX, yt, z, alto);

  // Hanging bars: their height from the floor, at their right end.
  for (const Instancia& i : h.instances) {
    if (!esBarra(i.modelIndex)) continue;
    const double y = i.position.y + i.gap + i.size.y;
    const std::string t = lote.cota(y);
    lote.color(0, 0, 0.6f);
    lote.texto(std::max(i.position.x, i.position.x + i.size.x - anchoTexto(t, e) - margenX),
               y + margenY, z, t);
  }
}

// The measures drawn, each "<number> cm". Compartments of one wardrobe share few sizes, and
// writing a number in the user's locale costs more than drawing its label, so each is
// written once a paint.
struct Dibujo {
  LoteEtiquetas& lote;
  std::unordered_map<double, std::string> textos;
  void color(float r, float g, float b) { lote.color(r, g, b); }
  void linea(double x0, double y0, double x1, double y1, double z) {
    lote.linea(x0, y0, x1, y1, z);
  }
  void texto(double x, double y, double z, const std::string& t) { lote.texto(x, y, z, t); }
  const std::string& cota(double valor) {
    auto [it, nuevo] = textos.try_emplace(valor);
    if (nuevo) it->second = numeroCota(valor, 1) + " cm";
    return it->second;
  }
};

} // namespace

// The record keeps the number, not its text, which takes a locale to write: the texts and the
// places that depend on their length follow from the numbers and the places kept with them.
std::string FirmaCotas::cota(double valor) {
  numeros.push_back(valor);
  return {};
}

void FirmaCotas::color(float r, float g, float b) { numeros.insert(numeros.end(), {r, g, b}); }

void FirmaCotas::linea(double x0, double y0, double x1, double y1, double z) {
  numeros.insert(numeros.end(), {x0, y0, x1, y1, z});
}

void FirmaCotas::texto(double x, double y, double z, const std::string& t) {
  numeros.insert(numeros.end(), {x, y, z});
  textos += t;
  textos += '\n';
}

FirmaCotas firmaCotasFrontales(const Pagina& doc) {
  FirmaCotas f;
  if (!doc.armario || !doc.armario->rootCompartment) return f;
  const Armario& a = *doc.armario;
  f.numeros.insert(f.numeros.end(), {a.position.x, a.position.y, a.position.z});
  cotasDeHueco(f, *a.rootCompartment, a.size.z + 1, {doc.escalaFrontalX, doc.escalaFrontalY});
  return f;
}

void dibujarCotasFrontales(const ContextoDibujo& c) {
  const Pagina& doc = c.doc;
  if (!doc.armario || !doc.armario->rootCompartment) return;
  const Armario& a = *doc.armario;
  const Escala e{doc.escalaFrontalX, doc.escalaFrontalY};
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glLineWidth(1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(a.position.x, a.position.y, a.position.z);
  {
    LoteEtiquetas lote(c.gl.fuente.get());
    if (c.recorte) lote.limitarA(c.recorte->region);
    Dibujo dibujo{lote, {}};
    cotasDeHueco(dibujo, *a.rootCompartment, a.size.z + 1, e);
  }
  glPopMatrix();
  glPopAttrib();
}
