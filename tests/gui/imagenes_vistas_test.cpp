// Every view of a rich stored design, hovered and selected, renders as its stored picture:
// a change meant only to draw faster must not change what is drawn.
#include <QDir>
#include <QImage>
#include <string>

#include "draw/camara_3d.h"
#include "files/proyecto_archivo.h"
#include "gl/texturas.h"
#include "tests/gui/vistas_fixture.h"
#include "wardrobe/biblioteca.h"

namespace {

// One picture: the view shown, the tools on, and the hover and selection the mouse left.
struct CasoImagen {
  const char* nombre; // tests/data/imagenes/<nombre>.png
  Accion vista;
  Accion herramienta;
  int resaltadoFrontal, seleccionFrontal, resaltadoPuertas, seleccionPuertas;
  bool paredes; // "Paredes" in the 3-D view: the whole room or the wardrobe alone
  bool puertas; // "Puertas" in the 3-D view
};

const CasoImagen kCasos[] = {
    {"superior", Accion::VerSuperior, Accion::HerramientasSeleccionar, -1, -1, -1, -1, true, true},
    {"frontal", Accion::VerFrontal, Accion::HerramientasSeleccionar, -1, -1, -1, -1, true, true},
    // A drawer under the mouse and a compartment selected; then a division under it.
    {"frontal_resaltado", Accion::VerFrontal, Accion::HerramientasSeleccionar, 6, 13, -1, -1, true,
     true},
    {"frontal_division", Accion::VerFrontal, Accion::HerramientasSeleccionar, 9, -1, -1, -1, true,
     true},
    {"puertas", Accion::VerPuertas, Accion::HerramientasSeleccionar, -1, -1, -1, -1, true, true},
    {"puertas_seleccion", Accion::VerPuertas, Accion::HerramientasSeleccionar, -1, -1, 3, 6, true,
     true},
    {"3d_habitacion", Accion::Ver_3D, Accion::HerramientasSeleccionar, -1, -1, -1, -1, true, true},
    {"3d_armario", Accion::Ver_3D, Accion::HerramientasSeleccionar, -1, -1, -1, -1, false, true},
    // Without the doors the accessories show in 3-D.
    {"3d_interior", Accion::Ver_3D, Accion::HerramientasSeleccionar, -1, -1, -1, -1, false, false},
};

const std::string kImagenes = std::string(QUARVEL_TEST_DATA_DIR) + "/imagenes/";

// Pixels whose channels differ by more than the rasteriser's rounding.
struct Diferencia {
  int distintos = 0;
  QImage mapa;
};

Diferencia comparar(const QImage& a, const QImage& b, int tolerancia) {
  Diferencia d;
  d.mapa = QImage(a.size(), QImage::Format_RGB32);
  d.mapa.fill(Qt::black);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > tolerancia ||
          std::abs(qGreen(p) - qGreen(q)) > tolerancia ||
          std::abs(qBlue(p) - qBlue(q)) > tolerancia) {
        ++d.distintos;
        d.mapa.setPixel(x, y, qRgb(255, 0, 0));
      }
    }
  return d;
}

class ImagenesVistas : public VistasTest, public ::testing::WithParamInterface<CasoImagen> {
protected:
  void SetUp() override {
    VistasTest::SetUp();
    // The views draw with the real accessory models and finishes.
    const std::string datos = QUARVEL_BUILD_DIR;
    vistas_->cargarRecursos = [this, datos](TipoPanel panel) {
      cargarTexturas(vistas_->recursos().texturas, panel, datos);
      cargarColores(vistas_->recursos().texturas, panel, datos);
    };
    ASSERT_EQ(cargarBibliotecaAccesorios(estado_.accessoryModels, datos), 0);
    panel_.hacerActual();
    vistas_->cargarRecursos(TipoPanel::Principal);
    doc_.reiniciar(host_);
    ASSERT_TRUE(abrirArchivoProyecto(
        doc_, std::string(QUARVEL_TEST_DATA_DIR) + "/proyectos/rico.qvp", host_));
  }
};

TEST_P(ImagenesVistas, ViewDrawsAsItsStoredPicture) {
  const CasoImagen& c = GetParam();
  host_.vista(c.vista);
  host_.setTag(c.herramienta, 1);
  host_.setTag(Accion::VerParedes, c.paredes ? 1 : 0);
  host_.setTag(Accion::VerPuerta, c.puertas ? 1 : 0);
  doc_.resaltadoFrontal = c.resaltadoFrontal;
  doc_.seleccionFrontal = c.seleccionFrontal;
  doc_.resaltadoPuertas = c.resaltadoPuertas;
  doc_.seleccionPuertas = c.seleccionPuertas;
  if (c.vista == Accion::Ver_3D) {
    // As the view opens, framing the wardrobe, then turned a little to one side.
    vistas_->encuadrar3D(W, H);
    girarCamara3D(estado_.camara3D, doc_, -75, 0);
  }
  // As after a mouse event: the flags the first paint sets are drawn by the next.
  panel_.repintar();
  const QImage imagen = capturar();

  const QString ruta = QString::fromStdString(kImagenes + c.nombre + ".png");
  if (qEnvironmentVariableIsSet("QUARVEL_IMAGENES_NUEVAS")) {
    QDir().mkpath(QString::fromStdString(kImagenes));
    ASSERT_TRUE(imagen.save(ruta)) << ruta.toStdString();
    GTEST_SKIP() << "stored " << ruta.toStdString();
  }
  QImage guardada(ruta);
  ASSERT_FALSE(guardada.isNull()) << "no stored picture " << ruta.toStdString()
                                  << " (QUARVEL_IMAGENES_NUEVAS=1 stores it)";
  guardada = guardada.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(guardada.size(), imagen.size());

  // A rasteriser may round an edge or a blend differently; a changed drawing differs in
  // far more pixels, or by far more.
  const Diferencia d = comparar(imagen, guardada, 12);
  const int permitidos = imagen.width() * imagen.height() / 500;
  if (d.distintos > permitidos) {
    const QString fallos = QString(QUARVEL_BUILD_DIR) + "/imagenes_distintas/";
    QDir().mkpath(fallos);
    imagen.save(fallos + c.nombre + ".png");
    d.mapa.save(fallos + c.nombre + "_diferencia.png");
  }
  EXPECT_LE(d.distintos, permitidos)
      << c.nombre << ": " << d.distintos << " pixels differ; the picture drawn and a map of the "
      << "differences are in " << QUARVEL_BUILD_DIR << "/imagenes_distintas/";
}

INSTANTIATE_TEST_SUITE_P(Vistas, ImagenesVistas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
