// "Archivo" → "Recientes": the projects last opened or saved, newest first and eight at
// most, kept for the next start; one that is gone shows greyed out; a click opens one.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/menu_recientes.h"
#include "tests/gui/cambios_fixture.h"

namespace {

class RecientesTest : public CambiosTest {
protected:
  QMenu* recientes() const { return form->menuBar()->findChild<QMenu*>("MenuRecientes"); }
  QStringList textos() const {
    QStringList t;
    for (const QAction* a : recientes()->actions())
      t << a->text();
    return t;
  }
};

TEST_F(RecientesTest, TheLastProjectsNewestFirstMissingOnesGreyedAndAClickOpensOne) {
  ASSERT_NE(recientes(), nullptr);
  EXPECT_FALSE(recientes()->isEnabled()) << "nothing opened or saved yet";

  for (int i = 1; i <= 10; ++i) {
    doc().nombre = "CLIENTE " + std::to_string(i);
    elector.respuestas = {ruta(("p" + std::to_string(i) + ".qvp").c_str())};
    form->accion(Accion::ArchivoGuardarComo)->trigger();
  }
  EXPECT_TRUE(recientes()->isEnabled());
  EXPECT_EQ(textos(), (QStringList{"&1 p10.qvp", "&2 p9.qvp", "&3 p8.qvp", "&4 p7.qvp", "&5 p6.qvp",
                                   "&6 p5.qvp", "&7 p4.qvp", "&8 p3.qvp"}));
  EXPECT_EQ(recientes()->actions()[0]->toolTip().toStdString(), ruta("p10.qvp"));

  QFile::remove(QString::fromStdString(ruta("p9.qvp")));
  form->recientes().rellenar();
  EXPECT_EQ(textos()[1], "&2 p9.qvp (no encontrado)");
  EXPECT_FALSE(recientes()->actions()[1]->isEnabled());
  EXPECT_TRUE(recientes()->actions()[0]->isEnabled());

  // A click on one opens it, after the question about the changes made meanwhile.
  raton::dibujarHabitacion(*form);
  Respuestas modales({"NoGuardar"});
  recientes()->actions()[4]->trigger();
  EXPECT_EQ(modales.vistos, QStringList{"PreguntaGuardar"});
  EXPECT_EQ(doc().nombre, "CLIENTE 6");
  EXPECT_EQ(titulo(), " Quarvel - p6.qvp");
  EXPECT_EQ(textos().front(), "&1 p6.qvp");

  // The list is there on the next start.
  form.reset();
  VentanaTest::SetUp();
  ASSERT_NE(recientes(), nullptr);
  EXPECT_EQ(textos().size(), 8);
  EXPECT_EQ(textos().front(), "&1 p6.qvp");
}

} // namespace
