// The front view's partial repaint: working out where the picture must change.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "base/pases.h"
#include "draw/armario_draw.h"
#include "draw/cotas_frontal.h"
#include "views/vistas.h"

namespace {

// Pixels around a part's rectangle that its smoothed outline and marks may still touch.
constexpr int kMargen = 3;

// Past this share of the view, drawing all of it costs no more than working out the cut.
constexpr double kMayorParteDeLaVista = 0.5;

} // namespace

std::array<int, 4> Vistas::pixelesDe(const RectanguloVista& r, int margen) {
  if (r.vacio()) return {0, 0, 0, 0};
  GLint v[4];
  glGetIntegerv(GL_VIEWPORT, v);
  const auto px = [&](double ndc, int i) { return v[i] + (ndc + 1) / 2 * v[i + 2]; };
  const int x0 = std::max(v[0], static_cast<int>(std::floor(px(r.x0, 0))) - margen);
  const int y0 = std::max(v[1], static_cast<int>(std::floor(px(r.y0, 1))) - margen);
  const int x1 = std::min(v[0] + v[2], static_cast<int>(std::ceil(px(r.x1, 0))) + margen);
  const int y1 = std::min(v[1] + v[3], static_cast<int>(std::ceil(px(r.y1, 1))) + margen);
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

RectanguloVista Vistas::rectanguloDe(const std::array<int, 4>& p) {
  if (p[2] <= 0 || p[3] <= 0) return {1, 1, -1, -1};
  GLint v[4];
  glGetIntegerv(GL_VIEWPORT, v);
  const auto ndc = [&](int px, int i) { return 2.0 * (px - v[i]) / v[i + 2] - 1; };
  return {ndc(p[0], 0), ndc(p[1], 1), ndc(p[0] + p[2], 0), ndc(p[1] + p[3], 1)};
}

std::array<int, 4> Vistas::limitarA(const RectanguloVista& region, Recorte& recorte) {
  const std::array<int, 4> p = pixelesDe(region, kMargen);
  glEnable(GL_SCISSOR_TEST);
  glScissor(p[0], p[1], p[2], p[3]);
  // A part whose rectangle ends short of the scissor may still reach into it with its
  // smoothed outline: only parts a margin further away are left out.
  recorte.region = p[2] > 0 ? rectanguloDe(pixelesDe(region, 2 * kMargen)) : region;
  return p;
}

std::optional<RectanguloVista> Vistas::regionQueCambia(bool cinta) {
  if (!repintadoParcial || !aspectosAlDia_ || !escenaIgual_ || !doc_.armario) return {};

  // The paint run again on a copy of the document, drawing nothing, gives every part's look
  // as this paint will draw it: the copy keeps the paint's own bookkeeping off the document.
  Pagina copia = doc_;
  std::vector<AspectoParte>& nuevos = previstos_;
  nuevos.clear();
  nuevos.reserve(aspectos_.size());
  Recorte soloAspectos;
  soloAspectos.nada = true;
  soloAspectos.aspectos = &nuevos;
  ContextoDibujo c{copia, host_, recursos_, estado_.accessoryModels, &soloAspectos};
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  drawFront(c, *copia.armario, SolidPass, FrontViewCode);
  drawFront(c, *copia.armario, OutlinePass, FrontViewCode);
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  if (nuevos.size() != aspectos_.size()) return {};
  // The tape's measures are drawn whole over the parts; where they would change (a
  // compartment taking back its full height as its selection goes), the paint draws it all.
  if (cinta && !(firmaCotasFrontales(copia) == firmaCotasFrontales(foto_->doc))) return {};

  RectanguloVista region{1, 1, -1, -1};
  for (size_t i = 0; i < nuevos.size(); ++i)
    if (!(nuevos[i] == aspectos_[i])) {
      region.unir(aspectos_[i].rect);
      region.unir(nuevos[i].rect);
    }
  if (region.vacio()) return region;
  const std::array<int, 4> p = pixelesDe(region, kMargen);
  GLint v[4];
  glGetIntegerv(GL_VIEWPORT, v);
  if (static_cast<double>(p[2]) * p[3] > kMayorParteDeLaVista * v[2] * v[3]) return {};
  return region;
}
