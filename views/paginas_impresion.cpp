// The print pages drawn off screen: a context, a framebuffer and views of their own over a
// copy of the design, each page with its panel size, camera, switches and print font.
#include "views/paginas_impresion.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "commands/preparar_impresion.h"
#include "document/alcance_pedido.h"
#include "document/pagina.h"
#include "draw/estado_ventana.h"
#include "draw/view_host.h"
#include "gl/fuente2d.h"
#include "gl/lienzo_gl.h"
#include "views/vistas.h"

namespace {

// The window the print views ask for tags and effects: tags of its own, no popups, no
// repaints, no message boxes.
class HostImpresion : public ViewHost {
public:
  std::array<int, static_cast<int>(Accion::Count)> tags{};
  int escala = 20;
  int pagina = 0;
  QSize panel{640, 480};

  int tag(Accion a) const override { return tags[static_cast<size_t>(a)]; }
  void setTag(Accion a, int v) override { tags[static_cast<size_t>(a)] = v; }
  int planPanelWidth() const override { return panel.width(); }
  int planPanelHeight() const override { return panel.height(); }
  void message(const std::string&) override {}
  Fecha today() const override { return {}; }
  int posicionEscala() const override { return escala; }
  int printPage() const override { return pagina; }
  void setPopup(Popup) override {}
  void syncControls() override {}
  void syncVisibilityButtons() override {}
  void mostrarPanelCajeados(bool) override {}
  void repaintOGLP2() override {}
  void repaintOGLP1() override {}
};

// The plan's panel: the room's extent with room around it for the tape's dimensions, in
// the aspect ratio of the area it is printed in; a and b are the world x and z of its top
// left corner, negated.
struct MarcoPlano {
  int a = 0, b = 0, w = 320, h = 240;
};

MarcoPlano marcoPlano(const Pagina& doc, int escala, QSize area) {
  MarcoPlano m;
  if (doc.puntos.empty()) return m;
  double x0 = doc.puntos.front().x, x1 = x0, z0 = doc.puntos.front().y, z1 = z0;
  for (const MPunto& p : doc.puntos) {
    x0 = std::min<double>(x0, p.x);
    x1 = std::max<double>(x1, p.x);
    z0 = std::min<double>(z0, p.y);
    z1 = std::max<double>(z1, p.y);
  }
  const double W = x1 - x0, H = z1 - z0;
  // The dimension lines stand `escala` out from the walls, their labels beyond them.
  const double margen = escala + 40 + 0.1 * std::max(W, H);
  double w = W + 2 * margen, h = H + 2 * margen;
  if (area.width() > 0 && area.height() > 0) {
    const double aspecto = static_cast<double>(area.width()) / area.height();
    if (w / h < aspecto)
      w = h * aspecto;
    else
      h = w / aspecto;
  }
  // A file may hold any coordinates: the panel stays within what an int and the camera hold.
  constexpr double kMaximo = 1e8;
  m.w = static_cast<int>(std::ceil(std::min(w, kMaximo)));
  m.h = static_cast<int>(std::ceil(std::min(h, kMaximo)));
  m.a = static_cast<int>(std::clamp((m.w - W) / 2 - x0, -kMaximo, kMaximo));
  m.b = static_cast<int>(std::clamp((m.h - H) / 2 - z0, -kMaximo, kMaximo));
  return m;
}

// Fixed panel sizes of the pages; the plan's depends on the room.
QSize panelFijo(int n) {
  switch (n) {
  case PaginaPuertasSinCotas:
    return {300, 225};
  case Pagina3DConPuertas:
  case Pagina3DSinPuertas:
    return {500, 370};
  default:
    return {640, 480};
  }
}

} // namespace

class PaginasImpresion::Impl {
public:
  Impl(const Pagina& original, const BibliotecaAccesorios& biblioteca, AjustesImpresion a)
      : doc(original), ajustes(std::move(a)) {
    estado.accessoryModels = biblioteca;
    // The wardrobe alone faces the camera, turned back from the wall it stands against
    // about its own centre (the 3-D view turns it by yaw3D there).
    if (doc.armario) estado.yaw3D = -doc.armario->rotation.y;
    host.escala = ajustes.escala;
    prepararImpresion(doc);
    vistas = std::make_unique<Vistas>(doc, estado, host);
    vistas->hacerActual = [this](TipoPanel) { hacerActual(); };
    crearContexto();
  }

  ~Impl() {
    // The font's lists and the views' objects are freed before the context goes.
    if (lienzo && hacerActual()) {
      if (fuenteImpresion) liberarFuente2D(fuenteImpresion.release());
      vistas->recursos().liberar();
      lienzo->soltar();
    }
  }

  bool hacerActual() { return lienzo && lienzo->hacerActual(); }

  void crearContexto() {
    lienzo = crearLienzoGL(error);
    if (!lienzo) return;
    if (!hacerActual()) {
      error = "No se pudo activar el contexto OpenGL para imprimir";
      return;
    }
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport.data());
    // The print panel's initialisation. The 3-D pages need the realistic finishes as well
    // as the schematic ones, and this context shares no textures with the window's.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    cargarTexturas(vistas->recursos().texturas, TipoPanel::Principal, ajustes.carpetaDatos);
    cargarColores(vistas->recursos().texturas, TipoPanel::Principal, ajustes.carpetaDatos);
    lienzo->soltar();
    valida = true;
  }

  // The window's font at kPuntosFuenteImpresion points at `dpi`: labels keep their size on
  // paper whatever the resolution of the picture.
  void fuenteParaDpi(double dpi) {
    const int pixeles =
        std::max(6, static_cast<int>(std::lround(kPuntosFuenteImpresion * dpi / 72)));
    if (fuenteImpresion && pixelesFuente == pixeles) return;
    if (fuenteImpresion) liberarFuente2D(fuenteImpresion.release());
    QFont f(ajustes.fuente);
    f.setPixelSize(pixeles);
    fuenteImpresion.reset(crearFuente2D(f));
    pixelesFuente = pixeles;
  }

  // The switches of a page: its view, the tape where it shows sizes, the wardrobe alone in
  // 3-D, and no tool that would draw or move anything.
  void interruptoresDe(int n) {
    host.tags.fill(0);
    host.setTag(Accion::VerSuperior, n == PaginaPlano);
    host.setTag(Accion::VerPuertas, n == PaginaPuertas || n == PaginaPuertasSinCotas);
    host.setTag(Accion::VerFrontal, n == PaginaInterior);
    host.setTag(Accion::HerramientasCinta,
                n == PaginaPlano || n == PaginaPuertas || n == PaginaInterior);
    host.setTag(Accion::VerArmario, 1);
    host.setTag(Accion::VerPuerta, n != Pagina3DSinPuertas);
  }

  void dibujar(int n, QSize panel, const std::optional<QRectF>& parte) {
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    switch (n) {
    case PaginaPlano:
      vistas->vistaSuperior(TipoPanel::Impresion, marco.a, panel.width(), panel.height(), marco.b);
      break;
    case PaginaInterior:
      vistas->vistaFrontal(TipoPanel::Impresion, panel.width(), panel.height());
      break;
    case Pagina3DConPuertas:
    case Pagina3DSinPuertas:
      dibujar3D(n, panel, parte);
      break;
    default:
      vistas->vistaPuertas(TipoPanel::Impresion, panel.width(), panel.height());
      break;
    }
    glDisable(GL_NORMALIZE);
  }

  // The 3-D print path: the fixed print camera over the lit scene, on white. `parte` narrows
  // the projection to that part of the panel, as a pick matrix does.
  void dibujar3D(int n, QSize panel, const std::optional<QRectF>& parte) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (parte) {
      const double x0 = 2 * parte->left() - 1, x1 = 2 * parte->right() - 1;
      const double y0 = 1 - 2 * parte->bottom(), y1 = 1 - 2 * parte->top();
      glScaled(2 / (x1 - x0), 2 / (y1 - y0), 1);
      glTranslated(-(x0 + x1) / 2, -(y0 + y1) / 2, 0);
    }
    gluPerspective(doc.fovy, static_cast<double>(panel.width()) / panel.height(), doc.zNear,
                   doc.zFar);
    // The print camera, 150 high and 1000 in front of x 190, z 0, is made for a wardrobe
    // centred there: it moves with the wardrobe, so one anywhere in the room is in the picture.
    const Punto c = centroArmario();
    gluLookAt(c.x, 150, c.z + 1000, c.x, n == Pagina3DConPuertas ? 80 : 90, c.z, 0, 1, 0);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    vistas->escena3D(TipoPanel::Impresion);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    vistas->dibujarFondo(2);
  }

  // The centre of the wardrobe's footprint; x 190, z 0 without one.
  Punto centroArmario() const {
    if (!doc.armario) return Punto(190, 0, 0);
    const Armario& a = *doc.armario;
    const double r = a.rotation.y * 3.14159265358979323846 / 180;
    const double cx = a.size.x / 2, cz = a.size.z / 2;
    return Punto(a.position.x + cx * std::cos(r) + cz * std::sin(r), 0,
                 a.position.z - cx * std::sin(r) + cz * std::cos(r));
  }

  QSize tamanoPanel(int n, QSize area) {
    if (n != PaginaPlano) return panelFijo(n);
    marco = marcoPlano(doc, host.escala, area);
    return {marco.w, marco.h};
  }

  QImage pagina(int n, QSize maximo, double dpi, const std::optional<QRectF>& parte) {
    if (!valida || maximo.isEmpty()) return {};
    // An order for the front only has no interior to show.
    if (n == PaginaInterior && alcancePedido(doc) == kAlcanceFrente) return {};
    const QSize panel = tamanoPanel(n, maximo);
    const bool recorte = parte && (n == Pagina3DConPuertas || n == Pagina3DSinPuertas) &&
                         parte->width() > 0 && parte->height() > 0;
    QSizeF visible(panel);
    if (recorte) visible = QSizeF(panel.width() * parte->width(), panel.height() * parte->height());
    QSize px = visible.scaled(QSizeF(maximo), Qt::KeepAspectRatio).toSize();
    px = px.boundedTo(QSize(maxViewport[0], maxViewport[1])).expandedTo(QSize(1, 1));
    if (!hacerActual()) return {};

    QImage imagen;
    if (lienzo->abrir(px)) {
      glViewport(0, 0, px.width(), px.height());
      // Nothing selected, and the view switches and the label font put back afterwards.
      prepararImpresion(doc);
      const auto tagsAntes = host.tags;
      interruptoresDe(n);
      host.pagina = n;
      host.panel = panel;
      fuenteParaDpi(dpi);
      std::unique_ptr<Fuente2D>& fuente = vistas->recursos().fuente;
      std::unique_ptr<Fuente2D> guardada = std::move(fuente);
      fuente = std::move(fuenteImpresion);
      // Twice, as on screen: the second drawing sees the flags the first one set.
      for (int vez = 0; vez < 2; ++vez)
        dibujar(n, panel, recorte ? parte : std::nullopt);
      glFinish();
      fuenteImpresion = std::move(fuente);
      fuente = std::move(guardada);
      host.pagina = 0;
      host.tags = tagsAntes;
      imagen = lienzo->cerrar().convertToFormat(QImage::Format_RGB32);
    }
    lienzo->soltar();
    return imagen;
  }

  Pagina doc;
  AjustesImpresion ajustes;
  EstadoVentana estado;
  HostImpresion host;
  std::unique_ptr<Vistas> vistas;
  std::unique_ptr<LienzoGL> lienzo;
  std::unique_ptr<Fuente2D> fuenteImpresion;
  int pixelesFuente = 0;
  MarcoPlano marco;
  std::array<GLint, 2> maxViewport{4096, 4096};
  bool valida = false;
  std::string error;
};

PaginasImpresion::PaginasImpresion(const Pagina& doc, const BibliotecaAccesorios& biblioteca,
                                   AjustesImpresion ajustes)
    : d_(std::make_unique<Impl>(doc, biblioteca, std::move(ajustes))) {}

PaginasImpresion::~PaginasImpresion() = default;

bool PaginasImpresion::valida() const { return d_->valida; }
const std::string& PaginasImpresion::error() const { return d_->error; }
QSize PaginasImpresion::tamanoPanel(int n, QSize area) const { return d_->tamanoPanel(n, area); }
const Pagina& PaginasImpresion::documento() const { return d_->doc; }

QImage PaginasImpresion::pagina(int n, QSize maximo, double dpi, std::optional<QRectF> parte) {
  return d_->pagina(n, maximo, dpi, parte);
}

QRectF zonaConDibujo(const QImage& imagen, double margen) {
  if (imagen.isNull()) return {};
  const QImage rgb = imagen.convertToFormat(QImage::Format_RGB32);
  const int w = rgb.width(), h = rgb.height();
  // The frame over every view is a pale tint at the very edges: only clear marks count.
  const auto marca = [](QRgb p) { return qRed(p) < 225 || qGreen(p) < 225 || qBlue(p) < 225; };
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const QRgb* linea = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if (marca(linea[x])) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) return {};
  QRectF zona(static_cast<double>(x0) / w, static_cast<double>(y0) / h,
              static_cast<double>(x1 + 1 - x0) / w, static_cast<double>(y1 + 1 - y0) / h);
  zona.adjust(-margen, -margen, margen, margen);
  return zona.intersected(QRectF(0, 0, 1, 1));
}
