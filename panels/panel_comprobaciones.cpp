// The "Comprobaciones" panel and its status-bar indicator.
#include "panels/panel_comprobaciones.h"

#include <QAction>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QStyle>
#include <QStyleHints>
#include <QTimer>
#include <QToolButton>

#include "checks/comprobaciones.h"
#include "checks/seleccion.h"
#include "document/pagina.h"
#include "panels/checks_host.h"

namespace {

QString desdeUtf8(const std::string& texto) { return QString::fromUtf8(texto.c_str()); }

// "Sin problemas", "1 problema", "3 problemas".
QString cuenta(size_t n) {
  if (n == 0) return QStringLiteral("Sin problemas");
  return n == 1 ? QStringLiteral("1 problema") : QStringLiteral("%1 problemas").arg(n);
}

// "2 errores y 1 aviso".
QString desglose(size_t errores, size_t avisos) {
  const auto parte = [](size_t n, const char* uno, const char* varios) {
    return n == 1 ? QStringLiteral("1 %1").arg(QLatin1String(uno))
                  : QStringLiteral("%1 %2").arg(n).arg(QLatin1String(varios));
  };
  if (errores && avisos)
    return parte(errores, "error", "errores") + " y " + parte(avisos, "aviso", "avisos");
  if (errores) return parte(errores, "error", "errores");
  return parte(avisos, "aviso", "avisos");
}

} // namespace

PanelComprobaciones::PanelComprobaciones(ChecksHost& ventana, QMainWindow& principal)
    : QDockWidget(QStringLiteral("Comprobaciones"), &principal), ventana_(ventana) {
  setObjectName("PanelComprobaciones");
  setAccessibleName("Comprobaciones");
  lista_ = new QListWidget(this);
  lista_->setObjectName("ListaComprobaciones");
  lista_->setAccessibleName("Problemas del diseño");
  lista_->setWordWrap(true);
  lista_->setAlternatingRowColors(true);
  lista_->setResizeMode(QListView::Adjust);
  lista_->setIconSize(QSize(22, 22));
  setWidget(lista_);
  principal.addDockWidget(Qt::BottomDockWidgetArea, this);
  hide();

  connect(lista_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { mostrar(lista_->row(item)); });
  // Enter on a row shows it too; a double click is already its two clicks.
  connect(lista_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (QGuiApplication::mouseButtons() == Qt::NoButton) mostrar(lista_->row(item));
  });
  // The order form opens once the user could no longer be giving a double click: opened at
  // the first click, it would take the second on whatever lies under the pointer.
  abrirPedido_ = new QTimer(this);
  abrirPedido_->setSingleShot(true);
  abrirPedido_->setInterval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  connect(abrirPedido_, &QTimer::timeout, this, [this] { ventana_.ATBconfigArmarioClick(); });

  indicador_ = new QToolButton(&principal);
  indicador_->setObjectName("IndicadorComprobaciones");
  indicador_->setAutoRaise(true);
  indicador_->setCheckable(true);
  indicador_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // At the right end of the bar under the views, which is the window's status bar: a bar of
  // its own would take its height from the views.
  if (auto* barra = principal.findChild<QWidget*>("HerramientasDP"))
    if (auto* fila = qobject_cast<QBoxLayout*>(barra->layout())) fila->addWidget(indicador_);
  connect(indicador_, &QToolButton::clicked, this, [this] { alternar(); });

  QAction* accion = ventana_.accion(Accion::VerComprobaciones);
  accion->setCheckable(true);
  connect(this, &QDockWidget::visibilityChanged, this, [this, accion] {
    // The closing button of the panel hides it as the menu does.
    accion->setChecked(isVisible());
    indicador_->setChecked(isVisible());
  });
  actualizar();
}

void PanelComprobaciones::alternar() {
  setVisible(!isVisible());
  ventana_.accion(Accion::VerComprobaciones)->setChecked(isVisible());
  indicador_->setChecked(isVisible());
  if (isVisible()) lista_->setFocus();
}

void PanelComprobaciones::actualizar() {
  std::vector<Problema> ahora = comprobarDiseno(ventana_.documento());
  if (hecho_ && ahora == problemas_) return;
  problemas_ = std::move(ahora);
  hecho_ = true;
  rehacerLista();
  rehacerIndicador();
}

void PanelComprobaciones::rehacerLista() {
  // The row chosen stays chosen when the same problem is still there.
  const int antes = lista_->currentRow();
  lista_->clear();
  if (problemas_.empty()) {
    auto* vacio = new QListWidgetItem(QStringLiteral("El diseño no tiene problemas."), lista_);
    vacio->setFlags(Qt::NoItemFlags);
    return;
  }
  for (const Problema& p : problemas_) {
    const bool error = p.gravedad == Gravedad::Error;
    const QString texto = QStringLiteral("%1: %2\nSolución: %3")
                              .arg(QLatin1String(textoGravedad(p.gravedad)), desdeUtf8(p.texto),
                                   desdeUtf8(p.arreglo));
    auto* item = new QListWidgetItem(
        style()->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning),
        texto, lista_);
    item->setToolTip(texto);
    item->setData(Qt::AccessibleTextRole, texto);
  }
  if (antes >= 0 && antes < lista_->count()) {
    const QSignalBlocker sinAvisar(lista_);
    lista_->setCurrentRow(antes);
  }
}

void PanelComprobaciones::rehacerIndicador() {
  size_t errores = 0;
  for (const Problema& p : problemas_)
    errores += p.gravedad == Gravedad::Error;
  const size_t avisos = problemas_.size() - errores;
  const QString texto = cuenta(problemas_.size());
  const QIcon icono = errores  ? style()->standardIcon(QStyle::SP_MessageBoxCritical)
                      : avisos ? style()->standardIcon(QStyle::SP_MessageBoxWarning)
                               : QIcon();
  indicador_->setText(texto);
  indicador_->setIcon(icono);
  indicador_->setAccessibleName(texto);
  indicador_->setToolTip(problemas_.empty()
                             ? QStringLiteral("Las comprobaciones no encuentran ningún problema.")
                             : desglose(errores, avisos) +
                                   QStringLiteral(": pulse para ver la lista de comprobaciones."));
  ventana_.accion(Accion::VerComprobaciones)->setIcon(icono);
}

void PanelComprobaciones::mostrar(int k) {
  if (k < 0 || k >= static_cast<int>(problemas_.size())) return;
  // A copy: showing the problem repaints, and a repaint may rebuild the list.
  const ObjetoDiseno objeto = problemas_[static_cast<size_t>(k)].objeto;
  Pagina& doc = ventana_.documento();
  switch (vistaDeProblema(objeto)) {
  case VistaProblema::Pedido:
    abrirPedido_->start();
    return;
  case VistaProblema::Ninguna:
    return;
  case VistaProblema::Frontal:
    ventana_.VerCambiar(Accion::VerFrontal);
    break;
  case VistaProblema::Puertas:
    ventana_.VerCambiar(Accion::VerPuertas);
    break;
  case VistaProblema::Superior:
    ventana_.VerCambiar(Accion::VerSuperior);
    break;
  }
  if (!seleccionarObjeto(doc, objeto)) return;
  // A cajeado chosen in the plan shows its panel, as a click on it does; anything else hides it.
  if (objeto.tipo == ObjetoDiseno::Tipo::Cajeado) {
    ventana_.mostrarPanelCajeados(true);
    ventana_.cajeadoSelec(objeto.indice);
  } else {
    ventana_.mostrarPanelCajeados(false);
  }
  ventana_.repaintOGLP1();
  // The paint has chosen the object: the status bar names it now.
  ventana_.actualizarBarraEstado();
}
