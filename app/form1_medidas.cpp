// The main window's side of plan navigation: "Ajustar a la ventana" and the snap step.
#include <QComboBox>

#include "app/form1.h"
#include "commands/navegacion_plano.h"

void TForm1::VerAjustarExecute() {
  // The fit is of the plan: it shows in the top view.
  if (!tagOn(Accion::VerSuperior)) VerCambiar(Accion::VerSuperior);
  ajustarPlanoAVentana(documento_, planPanelWidth(), planPanelHeight());
  repaintOGLP1();
}

QWidget* TForm1::crearPasoSnap(QWidget* padre) {
  auto* paso = new QComboBox(padre);
  paso->setObjectName("PasoSnap");
  paso->setAccessibleName("Paso de Snap");
  paso->setToolTip("Paso de Snap");
  for (int cm : {1, 5, 10, 25})
    paso->addItem(QString("%1 cm").arg(cm), cm);
  paso->setCurrentIndex(paso->findData(documento_.pasoAjuste));
  paso->setFocusPolicy(Qt::NoFocus);
  connect(paso, &QComboBox::currentIndexChanged, this,
          [this, paso](int i) { documento_.pasoAjuste = paso->itemData(i).toInt(); });
  return paso;
}
