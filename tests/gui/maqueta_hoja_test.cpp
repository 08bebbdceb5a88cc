// The order sheet's layout on A4: the sections, the doors' picture and the problems stay
// apart and on the sheet however many problems the design has.
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "checks/comprobaciones.h"
#include "dialogs/juego_impresion.h"
#include "dialogs/maqueta_hoja.h"
#include "tests/model/proyecto_rico.h"

namespace {

// A problem as long as the longer ones the checks give.
QString problemaLargo(int i) {
  return QString("Aviso: La puerta %1 tiene tres paneles sin textura ni color: no se sabe qué "
                 "luna o tablero pedir, y el pedido saldría sin ellos. Solución: Elija el panel "
                 "en la vista «Puertas» y dele una textura o un color del panel de la derecha.")
      .arg(i + 1);
}

bool solapan(const QRectF& a, const QRectF& b) {
  const QRectF c = a.intersected(b);
  return c.width() > 1e-6 && c.height() > 1e-6;
}

} // namespace

TEST(HojaPedidoImpresa, OrderSheetBlocksNeitherOverlapNorLeaveTheSheet) {
  Pagina doc;
  FakeHost host;
  doc.reiniciar(host);
  proyecto_rico::construir(doc);
  contarPiezas(doc);
  std::vector<SeccionHoja> secciones = hojaPedido(doc);
  // A sheet whose sections alone would not fit: the rows shrink, nothing runs off.
  std::vector<SeccionHoja> enormes = secciones;
  enormes[4].filas.resize(60, {"Luna Normal", "1"});

  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  QPdfWriter pdf(carpeta.filePath("hoja.pdf"));
  pdf.setPageLayout(disenoHojaImpresa());
  pdf.setResolution(300);
  QPainter p(&pdf);
  const double mm = pdf.logicalDpiX() / 25.4;
  const QSizeF tamano = disenoHojaImpresa().paintRect(QPageLayout::Millimeter).size();
  const QRectF hoja(QPointF(0, 0), tamano);
  const MaquetaHoja marco = maquetaHoja(tamano);

  struct Caso {
    const char* que;
    const std::vector<SeccionHoja>* secciones;
    int problemas;
    bool puertas;
  };
  const Caso casos[] = {{"one problem, doors", &secciones, 1, true},
                        {"many problems, doors", &secciones, 40, true},
                        {"many problems, no doors", &secciones, 40, false},
                        {"sections too long", &enormes, 40, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::vector<QString> parrafos;
    for (int i = 0; i < c.problemas; ++i)
      parrafos.push_back(problemaLargo(i));
    const MaquetaPedido m = maquetarPedido(p, mm, marco.cuerpo, *c.secciones, parrafos, c.puertas);
    ASSERT_EQ(m.secciones.size(), c.secciones->size());

    std::vector<QRectF> bloques = m.bloques();
    bloques.push_back(marco.cabecera);
    bloques.push_back(marco.bloque);
    for (size_t i = 0; i < bloques.size(); ++i) {
      EXPECT_TRUE(hoja.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(bloques[i])) << "block " << i;
      for (size_t j = i + 1; j < bloques.size(); ++j)
        EXPECT_FALSE(solapan(bloques[i], bloques[j])) << "blocks " << i << " and " << j;
    }
    // The problems shown, and the line that counts the rest, are inside their block, one
    // under another.
    std::vector<QRectF> lineas = m.parrafos;
    if (!m.resto.isEmpty()) lineas.push_back(m.resto);
    ASSERT_FALSE(lineas.empty());
    for (size_t i = 0; i < lineas.size(); ++i) {
      EXPECT_TRUE(m.problemas.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(lineas[i])) << i;
      if (i > 0) {
        EXPECT_GE(lineas[i].top(), lineas[i - 1].bottom() - 1e-6) << i;
      }
    }
    EXPECT_EQ(m.resto.isEmpty(), m.parrafos.size() == parrafos.size());
    if (c.secciones == &secciones) {
      EXPECT_EQ(m.escala, 1);
      EXPECT_GE(m.parrafos.size(), 1u) << "the sheet has room for problems";
      EXPECT_EQ(!m.puertas.isEmpty(), c.puertas);
    } else {
      EXPECT_LT(m.escala, 1);
    }
  }
}
