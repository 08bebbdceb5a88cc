// The document: defaults after start-up, the two resets, and what a reset keeps.
#include <gtest/gtest.h>

#include "document/pagina.h"
#include "gl/recursos_gl.h"
#include "tests/fake_host.h"

namespace {

// Each test shares one host and one document, and SetUp does not reset the document, so a test
// calls reiniciar itself whenever it needs the defaults; the first test depends on this to read
// the state from before any reset.
class PaginaTest : public ::testing::Test {
protected:
  FakeHost host;
  Pagina doc;
};

// A document reads nothing from the window until its first reset: the plan has no size and
// the dates are unset; the reset gives the plan the size of the host's main view.
TEST_F(PaginaTest, ConstructionKeepsUnsetDatesAndThePlanTakesItsSizeAtTheFirstReset) {
  EXPECT_EQ(doc.anchoPlano, 0);
  EXPECT_EQ(doc.altoPlano, 0);
  EXPECT_EQ(doc.fecha, "0/0/00");
  EXPECT_EQ(doc.fechaEntrega, "0/0/00");
  host.width = 640;
  host.height = 480;
  doc.reiniciar(host);
  EXPECT_EQ(doc.anchoPlano, 640);
  EXPECT_EQ(doc.altoPlano, 480);
}

// The views' OpenGL objects: the quadric of the dimension arrows is made with them, and the
// lights start where the views expect them.
TEST(RecursosGL, ConstructionMakesTheQuadricAndSetsTheLights) {
  // These are built without a host or a document, so the check covers only what the constructor
  // sets: a non-null quadric, a light at height 100000 and a fourth direction component of 1.
  const RecursosGL gl;
  EXPECT_NE(gl.cuadrica, nullptr);
  EXPECT_FLOAT_EQ(gl.luzPosicion[2], 100000);
  EXPECT_FLOAT_EQ(gl.luzDireccion[3], 1);
}

TEST_F(PaginaTest, ResetGivesAnEmptyProjectWithDefaults) {
  doc.reiniciar(host);
  EXPECT_TRUE(doc.puntos.empty());
  EXPECT_TRUE(doc.cajeados.empty());
  EXPECT_TRUE(doc.puertas.empty());
  EXPECT_FALSE(doc.armario);
  EXPECT_EQ(doc.archivo, "ejemplo.qvp");
  EXPECT_EQ(doc.fechaEntrega, "");
  EXPECT_EQ(doc.fecha, "5/3/09");
  EXPECT_EQ(doc.grosor, 10);
  EXPECT_EQ(doc.altura, 250);
  EXPECT_EQ(doc.pasoRejilla, 25);
  EXPECT_DOUBLE_EQ(doc.escala, 1.0);
  // Every index listed here must start at -1 after a reset, so a new index field that the reset
  // sets should be added to this list.
  for (int idx :
       {doc.puertaSeleccionada, doc.resaltadoPlano, doc.resaltadoFrontal, doc.resaltadoPuertas,
        doc.movidoPlano, doc.movidoFrontal, doc.cajeadoSeleccionado, doc.contadorFrontal,
        doc.contadorPuertas, doc.seleccionFrontal, doc.seleccionPuertas})
    EXPECT_EQ(idx, -1);
  EXPECT_EQ(doc.letraC, -1);
  EXPECT_EQ(doc.numeroC, -1);
  EXPECT_EQ(doc.numDivision, 1);
  EXPECT_EQ(doc.numPuertas, 0);
  EXPECT_TRUE(doc.seleccionEsHueco);
}

// The day and month are not padded, while the year is taken modulo 100 and padded to two digits:
// 2009 gives "09" and 2000 gives "00".
TEST_F(PaginaTest, FechaIsDayMonthTwoDigitYearWithoutLeadingZeros) {
  const struct {
    Fecha hoy;
    const char* texto;
  } cases[] = {{{1, 1, 2010}, "1/1/10"},
               {{5, 3, 2009}, "5/3/09"},
               {{31, 12, 2026}, "31/12/26"},
               {{12, 10, 2000}, "12/10/00"}};
  for (const auto& c : cases) {
    // The date is read from the host on each reset, not at construction, so changing host.fecha
    // and then resetting changes the text.
    host.fecha = c.hoy;
    doc.reiniciar(host);
    EXPECT_EQ(doc.fecha, c.texto);
  }
}

// Each field here gets a value away from its default, so the reset is checked to restore every one
// of them, not just to clear the design.
TEST_F(PaginaTest, ResetUndoesADesignAndItsChangedDefaults) {
  doc.reiniciar(host);
  doc.puntos.push_back(MPunto(10, 10));
  doc.puntos.push_back(MPunto(200, 10));
  doc.cajeados.emplace_back();
  doc.armario = std::make_unique<Armario>();
  doc.puertas.resize(3);
  doc.profundidad = 70;
  doc.altillo = 9;
  doc.zocalo = 10;
  doc.grosorF = 3;
  doc.espacioPuertas = 12;
  doc.espesorBalda = 2.4;
  doc.anchoPerfil = 5.5;
  doc.escala = 1.7;
  doc.nombre = "CLIENTE";
  doc.recuentos[4] = 3;
  doc.numBalda = 5;
  doc.precision = true;
  doc.esquina1 = MPunto(3, 3);
  doc.dibujando = true;

  doc.reiniciar(host);

  EXPECT_EQ(doc.numParedes(), 0);
  EXPECT_EQ(doc.numCajeados(), 0);
  EXPECT_FALSE(doc.armario);
  EXPECT_TRUE(doc.puertas.empty());
  EXPECT_EQ(doc.profundidad, 64);
  EXPECT_EQ(doc.altillo, 5);
  EXPECT_EQ(doc.zocalo, 6);
  EXPECT_EQ(doc.grosorF, 2);
  EXPECT_EQ(doc.espacioPuertas, 8);
  EXPECT_EQ(doc.espesorBalda, 2);
  EXPECT_EQ(doc.anchoPerfil, 3);
  EXPECT_DOUBLE_EQ(doc.escala, 1.0);
  // 789 is the fake host's default width times a scale of 1, so a plan whose scale was 1.7 shrinks
  // back to the view's own size.
  EXPECT_EQ(doc.anchoPlano, 789); // a zoomed plan returns to one pixel per centimetre
  EXPECT_EQ(doc.nombre, "");
  EXPECT_EQ(doc.recuentos[4], 0);
  EXPECT_EQ(doc.numBalda, 1);
  EXPECT_FALSE(doc.precision);
  EXPECT_FALSE(doc.esquina1);
  EXPECT_FALSE(doc.dibujando);
}

// The reset keeps the same guide object, which is checked by its address, and also keeps the 3D
// camera distance and the axes origin.
TEST_F(PaginaTest, ResetKeepsGuideCameraAndAxes) {
  doc.guia = std::make_unique<Guia>();
  Guia* guide = doc.guia.get();
  doc.distanciaCamara = -300;
  doc.origenEjes = Punto(4, 5, 6);
  doc.reiniciar(host);
  EXPECT_EQ(doc.guia.get(), guide);
  EXPECT_FLOAT_EQ(doc.distanciaCamara, -300);
  EXPECT_EQ(doc.origenEjes, Punto(4, 5, 6));
}

// Unlike reiniciar, this clears only the order fields and the file name, so the client name and
// the wall points are kept.
TEST_F(PaginaTest, ReiniciarPedidoClearsOrderFormOnly) {
  doc.reiniciar(host);
  doc.madera = 2;
  doc.conColor = true;
  doc.letraC = 3;
  doc.cTMadera = 4;
  doc.costadoDer = 1;
  doc.recuentoB = 7;
  doc.archivo = "casa.qvp";
  doc.nombre = "ANA";
  doc.puntos.push_back(MPunto(1, 1));
  doc.reiniciarPedido();
  EXPECT_EQ(doc.madera, 0);
  EXPECT_FALSE(doc.conColor);
  EXPECT_EQ(doc.letraC, -1);
  EXPECT_EQ(doc.cTMadera, 0);
  EXPECT_EQ(doc.costadoDer, 0);
  EXPECT_EQ(doc.recuentoB, 0);
  EXPECT_EQ(doc.archivo, "ejemplo.qvp");
  EXPECT_EQ(doc.nombre, "ANA");
  EXPECT_EQ(doc.numPuntos(), 1);
}

// The count never goes below zero: no points or one point give 0 walls, and three points give 2.
TEST_F(PaginaTest, NumParedesIsPointsLessOne) {
  EXPECT_EQ(doc.numParedes(), 0);
  doc.puntos.push_back(MPunto());
  EXPECT_EQ(doc.numParedes(), 0);
  doc.puntos.push_back(MPunto(1, 0));
  doc.puntos.push_back(MPunto(2, 0));
  EXPECT_EQ(doc.numParedes(), 2);
}

} // namespace
