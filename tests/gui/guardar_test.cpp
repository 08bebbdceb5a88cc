// "Guardar" writes the project the design belongs to: the one opened or last saved, even
// after "Armario" starts a fresh order form (file name included), never "ejemplo.qvp".
#include <QAction>
#include <QDir>

#include "files/proyecto_writer.h"
#include "tests/gui/cambios_fixture.h"

namespace {

TEST_F(CambiosTest, GuardarAfterArmarioWritesTheProjectOfTheDesignNotEjemplo) {
  // The program's folder is a temporary one, so that a stray "ejemplo.qvp" would show.
  const std::string programa = form->estado().appDir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("proyectos"));
  form->estado().appDir = dir.path().toStdString();

  raton::dibujarHabitacion(*form);
  elector.respuestas = {ruta("casa.qvp")};
  form->accion(Accion::ArchivoGuardarComo)->trigger();
  doc().puntos[1].seleccionado = true;
  pulsar("MuebleBoton");
  ASSERT_TRUE(doc().armario);
  pulsar("GuardarBoton");
  form->estado().appDir = programa;

  EXPECT_EQ(elector.peticiones.size(), 1u) << "saved before: no name asked";
  std::string escrito;
  ASSERT_TRUE(textoProyecto(doc(), escrito));
  QFile casa(QString::fromStdString(ruta("casa.qvp")));
  ASSERT_TRUE(casa.open(QIODevice::ReadOnly));
  EXPECT_EQ(casa.readAll().toStdString(), escrito);
  EXPECT_FALSE(QFile::exists(dir.path() + "/proyectos/ejemplo.qvp"));
  EXPECT_EQ(titulo(), " Quarvel - casa.qvp");
}

} // namespace
