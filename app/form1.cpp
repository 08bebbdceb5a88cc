// Construction of the main window, the document reset, the exit and the host side.
#include "app/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>

#include "app/cambios_ventana.h"
#include "app/geometria_ventana.h"
#include "app/menu_recientes.h"
#include "app/muestras.h"
#include "app/raton_plano.h"
#include "app/tfacerca.h"
#include "app/tfpresen.h"
#include "app/tfsalir.h"
#include "dialogs/tamano_iconos.h"
#include "document/pagina.h"
#include "gl/data_dir.h"
#include "panels/panel_comprobaciones.h"
#include "panels/tfcajeados.h"
#include "views/gl_panel_widget.h"
#include "views/vistas.h"
#include "widgets/arte.h"
#include "widgets/iconos.h"
#include "widgets/selector_fecha.h"

TForm1::TForm1(OpcionesArranque opciones, QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle(" Quarvel ");
  setAccessibleName("Quarvel");
  // The installed program icon, as the menu entry shows it; the drawn one from the build tree.
  setWindowIcon(QIcon::fromTheme("quarvel", iconos::deAccion(Accion::CrearMueble)));
  terminarProceso = [](int codigo) { std::exit(codigo); };

  // The controls, as the form resource would give them.
  acciones_.crear(*this);
  crearBarras();
  auto* separador = new QSplitter(Qt::Horizontal, this);
  separador->setObjectName("Separador");
  separador->setAccessibleName("Separador");
  separador->setChildrenCollapsible(false);
  separador->setHandleWidth(4);
  separador->addWidget(crearZonaIzquierda());
  separador->addWidget(crearLateral());
  separador->setStretchFactor(0, 1);
  separador->setStretchFactor(1, 0);
  setCentralWidget(separador);
  crearMenus();
  crearBarraEstado();
  setTamanoIconos(24);
  // The icon size the user chose last time, as the configuration dialog applies it.
  aplicarTamanoIconos(*this, *this, eleccionIconosAlArrancar());
  separador->setSizes({kTamanoInicial.width() - 225, 225});

  // Construction proper: empty library and folder, then the document.
  estado_.accessoryModels.clear();
  estado_.appDir.clear();
  estado_.fineLastY = 0;
  inicializarVistas();
  reiniciarDocumento();
  estado_.appDir = QCoreApplication::applicationDirPath().toStdString();
  cargarImagenesMuestras();
  cargarBiblioteca();
  APEscala_->setVisible(true);
  estado_.printPage = 0;

  // The buttons start as the tags stand.
  syncControls();
  syncVisibilityButtons();

  FSalir_ = new TFSalir(this);
  FAcerca_ = new TFAcerca(this);
  recientes_ = std::make_unique<MenuRecientes>(*this);
  cambios_ = std::make_unique<CambiosVentana>(*this, *this);
  // The cajeado panel edits the design directly; each field typed in is one step.
  if (FCajeados_)
    FCajeados_->alEditar = [this](const Pagina& antes, const char* campo) {
      cambios_->registrarSuelto(antes, "Cajeado",
                                "cajeado " + std::to_string(documento_.cajeadoSeleccionado) + " " +
                                    campo);
    };
  comprobaciones_ = new PanelComprobaciones(*this, *this);
  colocarVentana(*this, *separador);
  // The presentation waits for the user before the main window appears.
  if (opciones.presentacion) FPresen_ = new TFPresen(this, true);
}

TForm1::~TForm1() {
  // The cajeado panel outlives the record of changes its edits go to.
  if (FCajeados_) FCajeados_->alEditar = nullptr;
  // The panels free the views' OpenGL objects as their contexts go: they go first, while the
  // views are still here.
  delete OGLP2_;
  OGLP2_ = nullptr;
  delete OGLP1_;
  OGLP1_ = nullptr;
}

std::string TForm1::carpetaDeDatos() const { return carpetaDatos(estado_.appDir); }

void TForm1::cargarImagenesMuestras() {
  for (int tag = 0; tag < 8; ++tag)
    if (auto* b = findChild<QToolButton*>(kTexturas[tag].nombre))
      b->setIcon(QIcon(imagenMuestra(carpetaDeDatos(), true, tag, b->iconSize().width())));
  for (int tag = 0; tag < 7; ++tag)
    if (auto* b = findChild<QToolButton*>(kColores[tag].nombre))
      b->setIcon(QIcon(imagenMuestra(carpetaDeDatos(), false, tag, b->iconSize().width())));
}

void TForm1::reiniciarDocumento() {
  const QDate hoy = QDate::currentDate();
  PDPF_Entrega_->setColorFondo(kColorFechaVacia);
  PDPF_Entrega_->vaciar(hoy);
  setTag(Accion::VerSuperior, 1);
  setTag(Accion::VerFrontal, 0);
  setTag(Accion::VerPuertas, 0);
  setTag(Accion::VerArmario, 1);
  documento_.reiniciar(*this);
  ATBconfigCliente_->setChecked(documento_.nombre.empty());
}

void TForm1::ArchivoNuevoExecute() {
  if (cambios_->preguntarAntesDePerder()) nuevoDiseno();
}

void TForm1::nuevoDiseno() {
  reiniciarDocumento();
  setTag(Accion::HerramientasSeleccionar, 0);
  setTag(Accion::VerSuperior, 1);
  cambios_->disenoNuevo();
  repaintOGLP1();
}

void TForm1::AyudaAcercadeExecute() {
  centrarSobre(FAcerca_, this);
  FAcerca_->exec();
}

void TForm1::SalirClick() {
  // Closing through the menu asks the same question; a refusal leaves the window open.
  FormCloseQuery();
}

bool TForm1::FormCloseQuery() {
  // With unsaved changes the save question is the exit question ("Cancelar" stays); a design
  // with nothing to lose gets the exit dialog.
  if (cambios_->conCambiosSinGuardar()) {
    if (!cambios_->preguntarAntesDePerder()) return false;
  } else {
    centrarSobre(FSalir_, this);
    FSalir_->exec();
    if (FSalir_->tag == 0) return false;
  }
  // The process ends here, and so does its recovery copy.
  cambios_->salidaConfirmada();
  if (auto* separador = findChild<QSplitter*>("Separador")) guardarVentana(*this, *separador);
  terminarProceso(0);
  return true;
}

void TForm1::closeEvent(QCloseEvent* e) {
  if (FormCloseQuery())
    e->accept();
  else
    e->ignore();
}

void TForm1::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Keys are seen on their way into the window, before the control with the focus.
  if (!filtroTeclas_ && windowHandle()) {
    windowHandle()->installEventFilter(this);
    filtroTeclas_ = true;
  }
}

// Host.

int TForm1::planPanelWidth() const { return OGLP1_->width(); }
int TForm1::planPanelHeight() const { return OGLP1_->height(); }
int TForm1::posicionEscala() const { return TPEscal_->value(); }

void TForm1::message(const std::string& text) {
  QMessageBox caja(QMessageBox::NoIcon, "Quarvel", QString::fromStdString(text), QMessageBox::Ok,
                   this);
  caja.setObjectName("MensajeQuarvel");
  caja.exec();
}

bool TForm1::ask(const std::string& text, const std::string& goOn) {
  QMessageBox caja(QMessageBox::Question, "Quarvel", QString::fromStdString(text),
                   QMessageBox::NoButton, this);
  caja.setObjectName("PreguntaQuarvel");
  QPushButton* seguir = caja.addButton(QString::fromStdString(goOn), QMessageBox::AcceptRole);
  QPushButton* cancelar = caja.addButton("Cancelar", QMessageBox::RejectRole);
  seguir->setObjectName("Seguir");
  cancelar->setObjectName("Cancelar");
  // What keeps the design is what Enter and Escape choose.
  caja.setDefaultButton(cancelar);
  caja.setEscapeButton(cancelar);
  caja.exec();
  return caja.clickedButton() == seguir;
}

Fecha TForm1::today() const {
  const QDate hoy = QDate::currentDate();
  return Fecha{hoy.day(), hoy.month(), hoy.year()};
}

void TForm1::repaintOGLP1() {
  OGLP1_->repintar();
  comprobarDeNuevo();
}

void TForm1::comprobarDeNuevo() {
  // Nothing to do while the window is being built: the panel checks once it is made.
  if (comprobaciones_) comprobaciones_->actualizar();
}

void TForm1::VerComprobacionesExecute() { comprobaciones_->alternar(); }

void TForm1::repaintOGLP2() { OGLP2_->repintar(); }
