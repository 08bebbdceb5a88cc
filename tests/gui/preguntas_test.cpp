// The question before a design with unsaved changes is dropped: every answer on "Nuevo",
// "Abrir...", "Salir", closing the window and a project named on the command line.
#include <QAction>
#include <QSignalSpy>

#include "app/tfsalir.h"
#include "files/proyecto_writer.h"
#include "tests/gui/cambios_fixture.h"

namespace {

using namespace raton;

enum class Orden { Nuevo, Abrir, Salir, Cerrar, LineaDeOrdenes };
enum class Respuesta { Guardar, GuardarCancelado, NoGuardar, Cancelar };

const char* nombre(Orden o) {
  switch (o) {
  case Orden::Nuevo:
    return "Nuevo";
  case Orden::Abrir:
    return "Abrir";
  case Orden::Salir:
    return "Salir";
  case Orden::Cerrar:
    return "Cerrar";
  case Orden::LineaDeOrdenes:
    return "LineaDeOrdenes";
  }
  return "";
}

const char* nombre(Respuesta r) {
  switch (r) {
  case Respuesta::Guardar:
    return "Guardar";
  case Respuesta::GuardarCancelado:
    return "GuardarCancelado";
  case Respuesta::NoGuardar:
    return "NoGuardar";
  case Respuesta::Cancelar:
    return "Cancelar";
  }
  return "";
}

// Serializes the page with textoProyecto and ignores its result, so designs can be compared as
// text.
std::string texto(const Pagina& doc) {
  std::string t;
  textoProyecto(doc, t);
  return t;
}

class PreguntasTest : public CambiosTest {
protected:
  // A fresh window with a room drawn and never saved, and a project on disk to open.
  void nuevaVentana() {
    // Drops the previous window and exit codes before the fixture's SetUp builds a new window, so
    // each of the 20 order/answer pairs starts alike.
    form.reset();
    codigosSalida.clear();
    VentanaTest::SetUp();
    // A fresh Elector means no queued file answers carry over from the previous round.
    elector = Elector();
    elector.instalar(*form);
    otro = ruta("otro.qvp");
    {
      // The project to open: one wall.
      Pagina d = doc();
      MPunto a(0, 0), b(500, 0);
      d.anadirPunto(a);
      d.anadirPunto(b);
      // A failing ASSERT here ends only nuevaVentana, not the calling test.
      ASSERT_TRUE(escribirArchivo(d, otro));
    }
    dibujarHabitacion(*form);
    ASSERT_TRUE(form->isWindowModified());
    // The drawn, unsaved design as text: the reference both for what a save writes and for what
    // must survive a cancelled order.
    diseno = texto(doc());
  }

  // Returns false if serializing fails, if the file cannot be opened, or if fewer bytes are
  // written than the text holds.
  static bool escribirArchivo(const Pagina& d, const std::string& ruta) {
    std::string t;
    if (!textoProyecto(d, t)) return false;
    QFile f(QString::fromStdString(ruta));
    return f.open(QIODevice::WriteOnly) && f.write(t.data(), qint64(t.size())) == qint64(t.size());
  }

  void ejecutar(Orden o) {
    switch (o) {
    case Orden::Nuevo:
      pulsar("NuevoBoton");
      break;
    case Orden::Abrir:
      pulsar("AbrirBoton");
      break;
    case Orden::Salir:
      form->accion(Accion::ArchivoSalir)->trigger();
      break;
    case Orden::Cerrar:
      form->close();
      break;
    case Orden::LineaDeOrdenes:
      form->abrirProyecto(otro);
      break;
    }
  }

  std::string otro;
  std::string diseno;
};

TEST_F(PreguntasTest, EachAnswerOnNuevoAbrirSalirClosingAndTheCommandLine) {
  const Orden ordenes[] = {Orden::Nuevo, Orden::Abrir, Orden::Salir, Orden::Cerrar,
                           Orden::LineaDeOrdenes};
  const Respuesta respuestas[] = {Respuesta::Guardar, Respuesta::GuardarCancelado,
                                  Respuesta::NoGuardar, Respuesta::Cancelar};
  for (Orden o : ordenes)
    for (Respuesta r : respuestas) {
      SCOPED_TRACE(std::string(nombre(o)) + " / " + nombre(r));
      nuevaVentana();
      // Salir and Cerrar end the application when carried through. The other orders replace the
      // design.
      const bool sale = o == Orden::Salir || o == Orden::Cerrar;
      const std::string guardado = ruta("guardado.qvp");
      QFile::remove(QString::fromStdString(guardado));
      Respuestas modales;
      // GuardarCancelado presses "Guardar" on the question too. It differs only in the empty path
      // queued below.
      modales.esperar(r == Respuesta::NoGuardar  ? "NoGuardar"
                      : r == Respuesta::Cancelar ? "Cancelar"
                                                 : "Guardar");
      // "Guardar" on a design never saved asks where; the open dialog comes after.
      if (r == Respuesta::Guardar) elector.respuestas.push_back(guardado);
      // An empty path plays the save dialog being cancelled, which must stop the order as Cancelar
      // does.
      if (r == Respuesta::GuardarCancelado) elector.respuestas.push_back("");
      if (o == Orden::Abrir) elector.respuestas.push_back(otro);
      // Counts any finish of the exit dialog, which must never open on top of the save question.
      QSignalSpy salir(form->fSalir(), &QDialog::finished);

      ejecutar(o);

      EXPECT_TRUE(modales.inesperados.isEmpty()) << modales.inesperados.join(",").toStdString();
      EXPECT_FALSE(modales.pendientes());
      ASSERT_FALSE(modales.textos.isEmpty());
      EXPECT_EQ(modales.textos.back(), "¿Guardar los cambios de ejemplo.qvp?");
      if (sale) {
        EXPECT_EQ(salir.count(), 0) << "the save question is the exit question";
        EXPECT_EQ(modales.vistos.size(), 1);
      }
      // Only Guardar and NoGuardar let the order go on. GuardarCancelado and Cancelar keep the
      // window untouched.
      const bool sigue = r == Respuesta::Guardar || r == Respuesta::NoGuardar;
      // For example, NoGuardar leaves no guardado.qvp, because the file was removed before each
      // round.
      EXPECT_EQ(QFile::exists(QString::fromStdString(guardado)), r == Respuesta::Guardar);
      if (r == Respuesta::Guardar) {
        QFile f(QString::fromStdString(guardado));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().toStdString(), diseno) << "saved before it was dropped";
      }
      // A stopped order must leave the design, its modified flag and the absence of any exit code
      // as they were. Then the outcome checks are skipped.
      if (!sigue) {
        EXPECT_EQ(texto(doc()), diseno) << "the design is still there";
        EXPECT_TRUE(form->isWindowModified());
        EXPECT_TRUE(codigosSalida.empty());
        continue;
      }
      if (sale) {
        // One exit, with code 0.
        EXPECT_EQ(codigosSalida, std::vector<int>{0});
      } else if (o == Orden::Nuevo) {
        EXPECT_TRUE(doc().puntos.empty());
        EXPECT_FALSE(form->isWindowModified());
      } else {
        // The two points written to otro.qvp by nuevaVentana.
        EXPECT_EQ(doc().numPuntos(), 2) << "the other project";
        EXPECT_EQ(titulo(), " Quarvel - otro.qvp");
      }
    }
}

TEST_F(PreguntasTest, WithoutChangesNothingIsAskedAndSalirAsksOnlyItsConfirmation) {
  // Only the exit dialog's accept button is expected. A save question would show up in
  // inesperados.
  Respuestas modales({"ATBAcepSalir"});
  pulsar("NuevoBoton");
  pulsar("AbrirBoton"); // straight to the file dialog, which is cancelled
  form->accion(Accion::ArchivoSalir)->trigger();
  EXPECT_EQ(modales.vistos, QStringList{"FSalir"});
  EXPECT_TRUE(modales.inesperados.isEmpty());
  EXPECT_EQ(codigosSalida, std::vector<int>{0});
}

// Once the changes are saved there is nothing to lose: the exit dialog asks, and cancelling it
// keeps the window.
TEST_F(PreguntasTest, SavedDesignGetsTheExitDialogAlone) {
  // Draws and then saves to guardado.qvp through the queued path, so nothing is left unsaved
  // before Salir.
  dibujarHabitacion(*form);
  elector.respuestas.push_back(ruta("guardado.qvp"));
  ASSERT_TRUE(form->guardar());
  {
    // Scoped so that this Respuestas is gone before the second one is created for close().
    Respuestas modales({"ATBCancelSallir"});
    form->accion(Accion::ArchivoSalir)->trigger();
    EXPECT_EQ(modales.vistos, QStringList{"FSalir"});
    EXPECT_TRUE(codigosSalida.empty());
  }
  // Closing the window must lead to the same single exit dialog, this time accepted.
  Respuestas modales({"ATBAcepSalir"});
  form->close();
  EXPECT_EQ(modales.vistos, QStringList{"FSalir"});
  EXPECT_TRUE(modales.inesperados.isEmpty());
  EXPECT_EQ(codigosSalida, std::vector<int>{0});
}

} // namespace
