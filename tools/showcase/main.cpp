// showcase: draws every accessory model (front look and 3-D look) and every door finish,
// colour and the overlay as the views would, and saves docs/accesorios.png and
// docs/texturas.png. Usage: showcase DATA_FOLDER OUTPUT_FOLDER (run under a display).
#include <GL/gl.h>
#include <GL/glu.h>

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "base/pases.h"
#include "draw/instancia_obj_draw.h"
#include "gl/texturas.h"
#include "views/gl_panel_widget.h"
#include "wardrobe/biblioteca.h"
#include "wardrobe/instancia_obj.h"

namespace {

// Width and depth of the compartment. A model's width is this times extent.x, while its height is
// extent.y unscaled. Example: extent.x 0.5 gives a 40-wide box.
constexpr double kAnchoHueco = 80, kFondoHueco = 55;

struct Caja {
  double w, h, d;
};

// Example: extent (0.5, 30) gives a box of 40 by 30 by 55.
Caja cajaDe(const InstanciaOBJ& m) { return {kAnchoHueco * m.extent.x, m.extent.y, kFondoHueco}; }

// The model scaled into its box with the box's lower-left-back corner at the origin,
// as an accessory draws it.
void dibujarEnCaja(const InstanciaOBJ& m, const Caja& c, int mode, bool plain) {
  // GL applies the translate before the scale, so a model coordinate of -0.5 lands on 0 and 0.5
  // lands on the box's full size along each axis.
  glPushMatrix();
  glScalef(static_cast<float>(c.w), static_cast<float>(c.h), static_cast<float>(c.d));
  glTranslatef(0.5f, 0.5f, 0.5f);
  drawModel(m, mode, plain);
  glPopMatrix();
}

// First a filled pass with back faces culled, then a line pass with front faces culled.
// depthOutline decides whether lines at the same depth as the fill still show (GL_LEQUAL) or must
// lie in front (GL_LESS). Afterwards it restores fill mode, back culling, GL_LESS and 1-pixel
// lines, but depth testing stays on.
void pasadas(const InstanciaOBJ& m, const Caja& c, bool plain, float anchoLinea,
             GLenum depthOutline) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  dibujarEnCaja(m, c, SolidPass, plain);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glCullFace(GL_FRONT);
  glDepthFunc(depthOutline);
  glLineWidth(anchoLinea);
  dibujarEnCaja(m, c, OutlinePass, plain);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glCullFace(GL_BACK);
  glDepthFunc(GL_LESS);
  glLineWidth(1);
  glDisable(GL_CULL_FACE);
}

// x and y are measured from the top of the image. Example: alturaTotal 1042, y 38 and h 220 give a
// GL y of 784. The scissor keeps the clear inside the cell, because glClear ignores the viewport.
void celda(int x, int y, int w, int h, int alturaTotal, float r, float g, float b) {
  // GL rows count from the bottom.
  glViewport(x, alturaTotal - y - h, w, h);
  glScissor(x, alturaTotal - y - h, w, h);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

// Front look: orthographic from +z, the compartment's back panel behind the model.
void vistaFrontal(const InstanciaOBJ& m, int x, int y, int lado, int alto) {
  celda(x, y, lado, lado, alto, 1, 1, 0.8f);
  const Caja c = cajaDe(m);
  // A square view centred on the box with a 6-unit margin. Example: a 40 by 30 box gives span 52,
  // so x runs from -6 to 46 and y from -11 to 41.
  const double margen = 6, span = std::max(c.w, c.h) + 2 * margen;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(c.w / 2 - span / 2, c.w / 2 + span / 2, c.h / 2 - span / 2, c.h / 2 + span / 2, 1, 1000);
  gluLookAt(0, 0, 500, 0, 0, 0, 0, 1, 0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The back panel is drawn unlit at z 0. Its border sits at z 0.01, so the depth test, which is
  // still on from earlier cells, does not hide it behind the panel.
  glDisable(GL_LIGHTING);
  glColor3f(0.86f, 0.82f, 0.74f);
  glBegin(GL_POLYGON);
  glVertex3d(-2, -2, 0);
  glVertex3d(-2, c.h + 2, 0);
  glVertex3d(c.w + 2, c.h + 2, 0);
  glVertex3d(c.w + 2, -2, 0);
  glEnd();
  glColor3f(0, 0, 0);
  glBegin(GL_LINE_LOOP);
  glVertex3d(-2, -2, 0.01);
  glVertex3d(-2, c.h + 2, 0.01);
  glVertex3d(c.w + 2, c.h + 2, 0.01);
  glVertex3d(c.w + 2, -2, 0.01);
  glEnd();
  // The movable flag chooses plain drawing here. Outlines are 1 pixel wide, and GL_LEQUAL lets
  // them show on the fill's own surface.
  pasadas(m, c, m.movable, 1, GL_LEQUAL);
}

// 3-D look: perspective from the front, right and above, with the 3-D view's light.
void vista3D(const InstanciaOBJ& m, int x, int y, int lado, int alto) {
  celda(x, y, lado, lado, alto, 1, 0.85f, 0.7f);
  const Caja c = cajaDe(m);
  // The largest side sets the camera distance. The eye sits at (0.75, 0.6, 1.35) times r from the
  // box centre. Example: an 80 by 30 by 55 box gives r 80 and an eye at (100, 63, 135.5).
  const double r = std::max({c.w, c.h, c.d});
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, 1, 5, 2000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // A w of 0 makes the light directional. Its position is set while the modelview is the identity,
  // so it stays fixed to the eye and does not move with gluLookAt.
  const GLfloat ambiente[] = {0.5f, 0.5f, 0.5f, 1}, difusa[] = {0.8f, 0.8f, 0.8f, 1},
                especular[] = {1, 1, 1, 1}, posicion[] = {0, 50000, 100000, 0};
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambiente);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, difusa);
  glLightfv(GL_LIGHT0, GL_SPECULAR, especular);
  glLightfv(GL_LIGHT0, GL_POSITION, posicion);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_NORMALIZE);
  // The current normal, used by any vertex drawn without a normal of its own.
  glNormal3f(0, 0, 1);
  gluLookAt(c.w / 2 + r * 0.75, c.h / 2 + r * 0.6, c.d / 2 + r * 1.35, c.w / 2, c.h / 2, c.d / 2, 0,
            1, 0);
  // Always drawn plain, with 2-pixel outlines that must lie in front of the fill.
  pasadas(m, c, true, 2, GL_LESS);
  glDisable(GL_LIGHTING);
  glDisable(GL_LIGHT0);
  glDisable(GL_COLOR_MATERIAL);
  glDisable(GL_NORMALIZE);
}

// The font size is pixels, not points: pt 11 gives 14 pixels.
void etiqueta(QPainter& p, const QRect& r, const QString& s, int pt = 11) {
  QFont f("DejaVu Sans");
  f.setPixelSize(pt + 3);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignCenter, s);
}

// Four columns by four rows of cells, each holding a front look and a 3-D look side by side: W =
// 4*450 + 50 = 1850 and H = 4*248 + 50 = 1042. It reads models[0..15] and kModelos[0..15] without
// checking sizes.
QImage accesorios(const std::vector<InstanciaOBJ>& models) {
  const int lado = 220, rotulo = 28, sep = 10, cols = 4;
  const int celdaW = 2 * lado + sep, celdaH = lado + rotulo;
  const int W = cols * celdaW + (cols + 1) * sep, H = 4 * celdaH + 5 * sep;
  QOpenGLFramebufferObjectFormat fmt;
  fmt.setAttachment(QOpenGLFramebufferObject::Depth);
  fmt.setSamples(4);
  QOpenGLFramebufferObject fbo(W, H, fmt);
  fbo.bind();
  glViewport(0, 0, W, H);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_LINE_SMOOTH);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  for (int i = 0; i < 16; ++i) {
    // y is the top of the drawing area, just below the cell's label strip. H is passed so celda
    // can count rows from the bottom.
    const int x = sep + (i % cols) * (celdaW + sep), y = sep + (i / cols) * (celdaH + sep) + rotulo;
    vistaFrontal(models[i], x, y, lado, H);
    vista3D(models[i], x + lado + sep, y, lado, H);
  }
  fbo.release();
  QImage img = fbo.toImage();
  // Labels are painted with QPainter onto the image read back after release, in the strip above
  // each cell.
  QPainter p(&img);
  for (int i = 0; i < 16; ++i) {
    const int x = sep + (i % cols) * (celdaW + sep), y = sep + (i / cols) * (celdaH + sep);
    etiqueta(p, QRect(x, y, celdaW, rotulo),
             QString::number(i) + "  " + QString::fromUtf8(kModelos[i].caption));
  }
  return img;
}

// (x0, y0) is the lower left corner. A door panel maps its finish right to left and top to
// bottom, so finishes are shown that way: as they look on a door.
void quadTexturado(unsigned tex, double x0, double y0, double x1, double y1, bool comoPuerta) {
  // With comoPuerta, both texture axes are mirrored, so the corner (x0, y0) takes texture
  // coordinate (1, 1).
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, tex);
  glColor4f(1, 1, 1, 1);
  auto coord = [comoPuerta](float s, float t) {
    comoPuerta ? glTexCoord2f(1 - s, 1 - t) : glTexCoord2f(s, t);
  };
  glBegin(GL_POLYGON);
  coord(0, 0);
  glVertex2d(x0, y0);
  coord(1, 0);
  glVertex2d(x1, y0);
  coord(1, 1);
  glVertex2d(x1, y1);
  coord(0, 1);
  glVertex2d(x0, y1);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

// A chequered ground under every swatch, so see-through finishes show as such.
void damero(double x0, double y0, double x1, double y1, double paso) {
  // The last cells are clipped to the rectangle by min. With a 170 swatch and a step of 17, the
  // grid is exactly 10 by 10.
  for (double y = y0; y < y1; y += paso)
    for (double x = x0; x < x1; x += paso) {
      const bool par = (static_cast<int>((x - x0) / paso) + static_cast<int>((y - y0) / paso)) % 2;
      glColor3f(par ? 0.35f : 0.55f, par ? 0.35f : 0.55f, par ? 0.38f : 0.58f);
      glRectd(x, y, std::min(x + paso, x1), std::min(y + paso, y1));
    }
}

// 8 columns by 4 rows: W = 8*170 + 9*12 = 1468 and H = 4*210 + 60 = 900. The textures are loaded
// after bind, while the context is current. Rows hold symbols, materials, plain colours with the
// overlay in column 7, and colours.
QImage texturas(const std::string& dataDir) {
  const int lado = 170, rotulo = 40, sep = 12, cols = 8;
  const int W = cols * lado + (cols + 1) * sep, H = 4 * (lado + rotulo) + 5 * sep;
  QOpenGLFramebufferObjectFormat fmt;
  fmt.setAttachment(QOpenGLFramebufferObject::Depth);
  QOpenGLFramebufferObject fbo(W, H, fmt);
  fbo.bind();
  TablasTexturas t;
  cargarTexturas(t, TipoPanel::Principal, dataDir);
  cargarColores(t, TipoPanel::Principal, dataDir);
  glViewport(0, 0, W, H);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Because y runs downwards, pos values go straight in here, unlike celda's bottom-up rows.
  glOrtho(0, W, H, 0, -1, 1); // y downwards, like the picture
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Alpha blending lets see-through finishes show the chequer beneath them.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  auto pos = [&](int fila, int col) {
    // The top-left corner of a swatch, below its label strip. Example: row 1, column 2 gives (376,
    // 274).
    return QPoint(sep + col * (lado + sep), sep + fila * (lado + rotulo + sep) + rotulo);
  };
  auto muestra = [&](unsigned tex, int fila, int col) {
    const QPoint p = pos(fila, col);
    damero(p.x(), p.y(), p.x() + lado, p.y() + lado, 17);
    // Texture row 0 is the bottom of the image: flip t so the picture stands upright.
    quadTexturado(tex, p.x(), p.y() + lado, p.x() + lado, p.y(), true);
  };
  for (int i = 0; i < 8; ++i) {
    muestra(t.symbolTextures[i], 0, i);
    muestra(t.materialTextures[i], 1, i);
  }
  for (int i = 0; i < 7; ++i) {
    muestra(t.plainColourTextures[i], 2, i);
    muestra(t.colourTextures[i], 3, i);
  }
  {
    // The overlay over the top view's ground colour, as the views show it.
    const QPoint q = pos(2, 7);
    // The ground is painted first, and the overlay is mapped unmirrored over it.
    glColor3f(0.7f, 0.73f, 0.88f);
    glRectd(q.x(), q.y(), q.x() + lado, q.y() + lado);
    quadTexturado(t.overlayTexture, q.x(), q.y() + lado, q.x() + lado, q.y(), false);
  }
  glDisable(GL_BLEND);
  fbo.release();
  QImage img = fbo.toImage();
  QPainter p(&img);
  // These captions follow the texture slot order, matching the file names in kArchivosTexturas.
  const char* acabados[8] = {
      "Madera",       "Madera Persiana", "Traslucido Normal", "Traslucido Diseño",
      "Transparente", "Espejo",          "Espejo Rosado",     "Biselado"};
  const char* colores[7] = {"Negro", "Burdeos", "Rojo", "Manzano", "Naranja", "Amarillo", "Blanco"};
  auto rot = [&](int fila, int col, const QString& a, const QString& b) {
    const QPoint q = pos(fila, col);
    // Two half-height lines in the label strip: the name at size 10 above, the file path at size 8
    // below. Each is widened by sep into the gaps on either side.
    etiqueta(p, QRect(q.x() - sep / 2, q.y() - rotulo, lado + sep, rotulo / 2), a, 10);
    etiqueta(p, QRect(q.x() - sep / 2, q.y() - rotulo / 2, lado + sep, rotulo / 2), b, 8);
  };
  for (int i = 0; i < 8; ++i) {
    rot(0, i, acabados[i], QString("simbolos/") + kArchivosTexturas[i]);
    rot(1, i, acabados[i], QString("texturas/") + kArchivosTexturas[i]);
  }
  for (int i = 0; i < 7; ++i) {
    rot(2, i, colores[i], QString("colores/") + kArchivosColoresBN[i]);
    rot(3, i, colores[i], QString("colores/") + kArchivosColores[i]);
  }
  rot(2, 7, "Marco de las vistas", QString("instancias/") + kArchivoFondo);
  return img;
}

} // namespace

// Returns 2 on wrong arguments, and 1 if there is no context or a save fails. The default GL
// format is set before the application and context are made. Because of &&, texturas.png is not
// attempted if accesorios.png fails to save.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: showcase DATA_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  configurarFormatoGL();
  QGuiApplication app(argc, argv);
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext ctx;
  if (!ctx.create() || !ctx.makeCurrent(&surface)) {
    std::fprintf(stderr, "showcase: no OpenGL context\n");
    return 1;
  }
  const std::string dataDir = argv[1], out = argv[2];
  std::vector<InstanciaOBJ> models;
  cargarBibliotecaAccesorios(models, dataDir);
  const bool ok = accesorios(models).save(QString::fromStdString(out + "/accesorios.png")) &&
                  texturas(dataDir).save(QString::fromStdString(out + "/texturas.png"));
  ctx.doneCurrent();
  return ok ? 0 : 1;
}
