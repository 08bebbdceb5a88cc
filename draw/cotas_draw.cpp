// Dimension arrows drawn with the views' quadric and labelled in their 2-D font.
#include "draw/cotas_draw.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "document/pagina.h"
#include "draw/contexto_dibujo.h"
#include "draw/view_host.h"
#include "gl/fuente2d.h"
#include "gl/recursos_gl.h"

namespace {

constexpr double kGrados = 180.0 / 3.14159265358979323846;

void cono(const ContextoDibujo& c, double base, double altura) {
  if (c.gl.cuadrica) gluCylinder(c.gl.cuadrica, base, 0, altura, 16, 1);
}

void cilindro(const ContextoDibujo& c, double radio, double altura) {
  if (c.gl.cuadrica) gluCylinder(c.gl.cuadrica, radio, radio, altura, 16, 1);
}

// Where a label stands: starting at its point, starting 3 pixels past it, ending 3 pixels
// short of it, or starting there and hanging 2 pixels below it.
enum class Lado { Derecha, Pasado, Izquierda, Debajo };

void etiqueta(const ContextoDibujo& c, double x, double y, double z, const std::string& texto,
              Lado lado = Lado::Derecha) {
  glPushMatrix();
  glRasterPos3d(x, y, z);
  // An empty bitmap moves the raster position by whole pixels, whatever the scale.
  const Fuente2D* f = c.gl.fuente.get();
  if (lado == Lado::Izquierda)
    glBitmap(0, 0, 0, 0, -static_cast<GLfloat>(anchoTexto2D(f, texto) + 3), 0, nullptr);
  if (lado == Lado::Pasado) glBitmap(0, 0, 0, 0, 3, 0, nullptr);
  if (lado == Lado::Debajo && f)
    glBitmap(0, 0, 0, 0, 0, -static_cast<GLfloat>(f->ascent + 2), nullptr);
  dibujarTexto2D(f, texto);
  glPopMatrix();
}

void linea(double x0, double y0, double z0, double x1, double y1, double z1) {
  glBegin(GL_LINES);
  glVertex3d(x0, y0, z0);
  glVertex3d(x1, y1, z1);
  glEnd();
}

// Steps shared by the single arrows, from the placed frame in which the dimension runs
// along -z: heads of 1.5 x 5 with their tips at both ends, a shaft of radius r between them.
void flechaSimple(const ContextoDibujo& c, double L, double r, double lx, double ly, double lz,
                  const std::string& texto, Lado lado = Lado::Derecha) {
  glPushMatrix();
  glPushMatrix();
  glTranslated(0, 0, -5);
  cono(c, 1.5, 5);
  glRotated(180, 1, 0, 0);
  // From here +z runs along the dimension, 5 past its start.
  cilindro(c, r, (L - 10) / 2);
  etiqueta(c, lx, ly, lz, texto, lado);
  glPushMatrix();
  glTranslated(0, 0, (L - 10) / 2);
  cilindro(c, r, (L - 10) / 2);
  glPopMatrix();
  glTranslated(0, 0, L - 10);
  cono(c, 1.5, 5);
  glPopMatrix();
  glPopMatrix();
}

// The arrow of cotasRectangulo, from a frame in which the dimension runs along +z.
void flechaRectangulo(const ContextoDibujo& c, double L, double lx, double ly, double lz) {
  glPushMatrix();
  glPushMatrix();
  glTranslated(0, 0, 5);
  glPushMatrix();
  glRotated(180, 1, 0, 0);
  cono(c, 1.5, 5);
  glPopMatrix();
  cilindro(c, 0.5, (L - 10) / 2);
  etiqueta(c, lx, ly, lz, numeroCota(L, 0));
  glPushMatrix();
  glTranslated(0, 0, (L - 10) / 2);
  cilindro(c, 0.5, (L - 10) / 2);
  glPopMatrix();
  glTranslated(0, 0, L - 10);
  cono(c, 1.5, 5);
  glPopMatrix();
  glPopMatrix();
}

// Turns the frame so that its +z points along v (v not zero).
void girarHacia(const Vec3f& v) {
  const Vec3f z{0, 0, 1};
  const Vec3f eje = cruz(z, v);
  const double angulo = std::acos(escalar(z, v) / modulo(v)) * kGrados;
  glRotated(angulo, eje.x, eje.y, eje.z);
}

double profundidadCotas(const ContextoDibujo& c) { return c.doc.profundidad + c.doc.grosorF; }

// A unit arrow of cotasCaja, scaled by its length L.
void flechaCaja(const ContextoDibujo& c, double L, double lx, double ly, double lz,
                const std::string& texto) {
  glScaled(L, L, L);
  glPushMatrix();
  glTranslated(0, 0, 0.075);
  glRotated(180, 1, 0, 0);
  cono(c, 0.015, 0.075);
  glPopMatrix();
  glPushMatrix();
  glTranslated(0, 0, 0.075);
  cilindro(c, 0.005, 0.425);
  glPopMatrix();
  etiqueta(c, lx, ly, lz, texto);
  glPushMatrix();
  glTranslated(0, 0, 0.5);
  cilindro(c, 0.005, 0.425);
  glPopMatrix();
  glPushMatrix();
  glTranslated(0, 0, 0.925);
  cono(c, 0.015, 0.075);
  glPopMatrix();
}

// An arrow of cotasHueco: fixed heads, a flat ribbon shaft scaled by (sx, sy, L).
void flechaHueco(const ContextoDibujo& c, double L, double sx, double sy, double lx, double ly,
                 double lz, const std::string& texto) {
  glPushMatrix();
  glTranslated(0, 0, 5);
  glRotated(180, 1, 0, 0);
  cono(c, 1.5, 5);
  glPopMatrix();
  glPushMatrix();
  glTranslated(0, 0, L - 5);
  cono(c, 1.5, 5);
  glPopMatrix();
  glPushMatrix();
  glScaled(sx, sy, L);
  cilindro(c, 0.005, 0.5);
  etiqueta(c, lx, ly, lz, texto);
  glPushMatrix();
  glTranslated(0, 0, 0.5);
  cilindro(c, 0.005, 0.5);
  glPopMatrix();
  glPopMatrix();
}

} // namespace

void cotaPlano(const ContextoDibujo& c, int x, int z, double longitud, double angulo) {
  glColor3f(0, 0, 1);
  const double L = longitud;
  if (L == 0) return;
  glTranslated(x, 0, z);
  glRotated(angulo, 0, 1, 0);
  if (angulo > 90)
    flechaSimple(c, L, 0.25, -5, 0, L / 2 - 10, textoCotaPlano(L));
  else
    flechaSimple(c, L, 0.25, 5, 0, L / 2, textoCotaPlano(L));
}

void cotaAncho(const ContextoDibujo& c, double a, double b, double longitud, double z) {
  glColor3f(0, 0, 1);
  const double L = longitud;
  if (L == 0) return;
  glPushMatrix();
  linea(a + L, 0, z, b + L, -2, z);
  linea(a, 0, z, b, -2, z);
  glPopMatrix();
  glTranslated(a, -2, z);
  glRotated(270, 0, 1, 0);
  // Under the arrow by whole pixels: a distance in cm would put it over the door when the
  // view is far out.
  flechaSimple(c, L, 0.25, 0, 0, 0.35 * L, textoCotaAncho(L), Lado::Debajo);
}

// The label of flechaSimple at (0, 0, 0.35 L), turned back from the arrow's frame: 5 past
// the start along the arrow plus 0.35 L, on the arrow, which stands 2 below y = 0.
Punto etiquetaCotaAncho(double a, double longitud, double z) {
  return Punto(a + 5 + 0.35 * longitud, -2, z);
}

namespace {

void alturaConEtiqueta(const ContextoDibujo& c, double a, double b, double L, double z,
                       double valorEtiqueta, double lx, Lado lado) {
  glColor3f(0, 0, 1);
  if (L == 0) return;
  glPushMatrix();
  linea(a - 3, 0, z, b, 0, z);
  linea(a - 3, L, z, b, L, z);
  glPopMatrix();
  glTranslated(a - 3, 0, z);
  glRotated(90, 1, 0, 0);
  flechaSimple(c, L, 0.35, lx, 0, L / 2, textoCotaAltura(valorEtiqueta), lado);
}

} // namespace

// A cajeado's base: the label on the right of the arrow, where the front view always shows it,
// a few pixels past the wardrobe's side so that the side's outline crosses none of it.
void cotaAltura(const ContextoDibujo& c, double a, double b, double longitud, double z,
                double lado) {
  alturaConEtiqueta(c, a, b, longitud, z, longitud, 3 + lado, Lado::Pasado);
}

// The doors: the label ends just left of the arrow, clear of the first door at any scale.
void cotaAlturaTotal(const ContextoDibujo& c, double a, double b, double longitud, double extra) {
  alturaConEtiqueta(c, a, b, longitud, 0, longitud + extra, 0, Lado::Izquierda);
}

// The label of flechaSimple at (0, 0, L / 2) in the upright arrow at x = a - 3: 5 above the
// start plus L / 2. The text ends there.
Punto etiquetaCotaAlturaTotal(double a, double longitud) {
  return Punto(a - 3, 5 + longitud / 2, 0);
}

void cotasRectangulo(const ContextoDibujo& c, const MPunto& e, const MPunto& lado, double giro) {
  const int dx = lado.x, dy = lado.y;
  const int o = c.host.posicionEscala() / 3;

  // Depth, beside the rectangle on the side away from the first corner.
  const double fondo = std::abs(static_cast<double>(dy));
  if (fondo != 0) {
    const int s = dx >= 0 ? 1 : -1;
    glPushMatrix();
    glTranslated(e.x + dx + s * o, 0, e.y);
    // Turned about the vertical so that it stays on the floor and runs towards -z.
    if (dy < 0) glRotated(180, 0, 1, 0);
    glRotated(giro, 0, 1, 0);
    if (dy < 0)
      flechaRectangulo(c, fondo, 18, 0, 0.55 * fondo - 10);
    else
      flechaRectangulo(c, fondo, -18, 0, 0.45 * fondo);
    glPopMatrix();
  }

  // Width, above or below the rectangle, away from it.
  const double ancho = std::abs(static_cast<double>(dx));
  if (ancho != 0) {
    const int s = dy >= 0 ? 1 : -1;
    glPushMatrix();
    glTranslated(e.x, 0, e.y - s * o);
    girarHacia(Vec3f{static_cast<float>(dx), 0, 0});
    glRotated(giro, 0, 1, 0);
    if (dx > 0)
      flechaRectangulo(c, ancho, -15, 0, 0.45 * ancho);
    else
      flechaRectangulo(c, ancho, 15, 0, 0.55 * ancho);
    glPopMatrix();
  }
}

void cotasCaja(const ContextoDibujo& c, const Punto& posicion, const Punto& tamano) {
  const double H = tamano.y, W = tamano.x;
  if (H == 0) return;
  glTranslated(posicion.x, posicion.y, posicion.z);
  const double zf = profundidadCotas(c);

  const Vec3f alto{0, static_cast<float>(H), 0};
  if (modulo(alto) != 0) {
    glPushMatrix();
    glTranslated(0.15 * W, 0, zf);
    girarHacia(alto);
    flechaCaja(c, modulo(alto), 0.03, 0, 0.495, numeroCota(H, 2) + " cm");
    glPopMatrix();
  }
  const Vec3f anchoV{static_cast<float>(W), 0, 0};
  if (modulo(anchoV) != 0) {
    glPushMatrix();
    glTranslated(0, 0.15 * H, zf);
    girarHacia(anchoV);
    flechaCaja(c, modulo(anchoV), 0, 0.02, 0.45, numeroCota(W, 2) + " cm");
    glPopMatrix();
  }
}

void cotasHueco(const ContextoDibujo& c, const Punto& posicion, const Punto& tamano, double extra) {
  const double H = tamano.y + extra, W = tamano.x;
  glTranslated(posicion.x, posicion.y - extra, posicion.z);
  const double zf = profundidadCotas(c);

  const Vec3f alto{0, static_cast<float>(H), 0};
  if (modulo(alto) != 0) {
    glPushMatrix();
    glTranslated(4, 0, zf);
    girarHacia(alto);
    flechaHueco(c, modulo(alto), 50, 0, 0.03, 0, 0.495, numeroCota(H, 2) + " cm");
    glPopMatrix();
  }
  const Vec3f anchoV{static_cast<float>(W), 0, 0};
  if (modulo(anchoV) != 0) {
    glPushMatrix();
    glTranslated(0, 4, zf);
    girarHacia(anchoV);
    flechaHueco(c, modulo(anchoV), 0, 50, 0, 0.02, 0.45, numeroCota(W, 2) + " cm");
    glPopMatrix();
  }
}
