// Undo and redo in the window, the unsaved mark of the caption and the question before a
// design with changes is dropped.
#include "app/cambios_ventana.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include "app/menu_recientes.h"
#include "commands/diseno.h"
#include "files/recuperacion.h"

namespace {

// The recovery copy is written once changes have paused this long...
constexpr int kRafagaMs = 2000;
// ...and never later than this after the first change it misses.
constexpr int kTopeMs = 60000;

constexpr Accion kVistas[] = {Accion::VerSuperior, Accion::VerFrontal, Accion::VerPuertas,
                              Accion::Ver_3D};

QString nombreSinCarpeta(const std::string& ruta) {
  return QFileInfo(QFile::decodeName(ruta.c_str())).fileName();
}

} // namespace

CambiosVentana::CambiosVentana(UndoHost& ventana, QWidget& principal)
    : ventana_(ventana), principal_(principal), recuperacion_(std::make_unique<Recuperacion>()) {
  // "Rehacer" answers to both keys people know it by.
  ventana_.accion(Accion::EditarRehacer)
      ->setShortcuts(
          {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

  rafaga_.setSingleShot(true);
  rafaga_.setInterval(kRafagaMs);
  tope_.setSingleShot(true);
  tope_.setInterval(kTopeMs);
  connect(&rafaga_, &QTimer::timeout, this, [this] { escribirCopia(); });
  connect(&tope_, &QTimer::timeout, this, [this] { escribirCopia(); });

  actualizar();
}

CambiosVentana::~CambiosVentana() = default;

Accion CambiosVentana::vistaActiva() const {
  for (Accion v : kVistas)
    if (tagOn(v)) return v;
  return Accion::VerSuperior;
}

void CambiosVentana::irAVista(Accion vista) {
  // The 3-D view shows every part of the design: the change is seen from there too.
  if (vista == Accion::Count || tagOn(vista) || tagOn(Accion::Ver_3D)) return;
  ventana_.VerCambiar(vista);
}

void CambiosVentana::empezar(const std::string& nombre) {
  if (profundidad_++ > 0) return;
  reabrirGesto_ = cerrarGesto();
  antes_ = ventana_.documento();
  nombre_ = nombre;
  vista_ = vistaActiva();
}

void CambiosVentana::terminar() {
  if (profundidad_ == 0 || --profundidad_ > 0) return;
  if (antes_) registrar(*antes_, nombre_, vista_);
  antes_.reset();
  // A command run while the mouse is still down: what the drag does from here is its own.
  if (reabrirGesto_) gesto_ = Gesto{ventana_.documento(), nombreDelGesto(), vistaActiva()};
  reabrirGesto_ = false;
}

void CambiosVentana::registrarSuelto(const Pagina& antes, const std::string& nombre,
                                     const std::string& fusion) {
  // Inside a command, the change is the command's.
  if (profundidad_ > 0) return;
  cerrarGesto();
  registrar(antes, nombre, vistaActiva(), fusion);
}

void CambiosVentana::registrar(const Pagina& antes, const std::string& nombre, Accion vista,
                               const std::string& fusion) {
  if (historial_.registrar(antes, ventana_.documento(), nombre, vista, fusion)) actualizar();
}

std::string CambiosVentana::nombreDelGesto() const {
  if (tagOn(Accion::VerSuperior)) {
    if (tagOn(Accion::CrearPared)) return "Pared";
    if (tagOn(Accion::CrearCajeado)) return "Cajeado";
  }
  return tagOn(Accion::HerramientasMover) ? "Mover" : "Seleccionar";
}

void CambiosVentana::alPulsar(const EventoRaton& ev) {
  // A press whose release went elsewhere (a popup took it) closes the old gesture here.
  cerrarGesto();
  if (ev.boton == BotonRaton::Izquierdo && profundidad_ == 0)
    gesto_ = Gesto{ventana_.documento(), nombreDelGesto(), vistaActiva()};
}

void CambiosVentana::alSoltar(const EventoRaton& ev) {
  if (ev.boton == BotonRaton::Izquierdo) cerrarGesto();
}

bool CambiosVentana::cerrarGesto() {
  if (!gesto_) return false;
  Gesto g = std::move(*gesto_);
  gesto_.reset();
  registrar(g.antes, g.nombre, g.vista);
  return true;
}

void CambiosVentana::soltarGesto() {
  Pagina& doc = ventana_.documento();
  if (gesto_ && !mismoDiseno(gesto_->antes, doc))
    restaurar(doc, std::move(gesto_->antes));
  else
    terminarGestos(doc);
  gesto_.reset();
}

void CambiosVentana::deshacer() {
  if (profundidad_ > 0) return;
  cerrarGesto();
  if (!historial_.puedeDeshacer()) return;
  irAVista(historial_.vistaDeshacer());
  historial_.deshacer(ventana_.documento());
  ventana_.controlesDesdeDocumento();
  ventana_.repaintOGLP1();
  actualizar();
}

void CambiosVentana::rehacer() {
  if (profundidad_ > 0) return;
  cerrarGesto();
  if (!historial_.puedeRehacer()) return;
  irAVista(historial_.vistaRehacer());
  historial_.rehacer(ventana_.documento());
  ventana_.controlesDesdeDocumento();
  ventana_.repaintOGLP1();
  actualizar();
}

void CambiosVentana::disenoNuevo() {
  gesto_.reset();
  historial_.vaciar();
  rutaEnDisco_.clear();
  nombreEnTitulo_.clear();
  actualizar();
}

void CambiosVentana::disenoAbierto(const std::string& ruta) {
  gesto_.reset();
  historial_.vaciar();
  rutaEnDisco_ = ruta;
  nombreEnTitulo_ = ruta;
  ventana_.recientes().anadir(ruta);
  actualizar();
}

void CambiosVentana::disenoGuardado(const std::string& ruta) {
  // The file holds the design as it is now, a drag under way included.
  cerrarGesto();
  historial_.marcarGuardado();
  rutaEnDisco_ = ruta;
  nombreEnTitulo_ = ruta;
  ventana_.recientes().anadir(ruta);
  actualizar();
}

void CambiosVentana::disenoRecuperado(const std::string& archivo) {
  gesto_.reset();
  historial_.vaciar();
  historial_.marcarSinGuardar();
  // The project it came from may have changed since: "Guardar" asks where to write.
  rutaEnDisco_.clear();
  nombreEnTitulo_ = archivo;
  actualizar();
}

bool CambiosVentana::conCambiosSinGuardar() {
  cerrarGesto();
  return modificado();
}

bool CambiosVentana::preguntarAntesDePerder() {
  if (!conCambiosSinGuardar()) return true;
  const std::string& archivo = rutaEnDisco_.empty() ? ventana_.documento().archivo : rutaEnDisco_;
  const QString nombre =
      archivo.empty() ? QStringLiteral("ejemplo.qvp") : nombreSinCarpeta(archivo);
  QMessageBox caja(QMessageBox::Warning, "Quarvel",
                   QStringLiteral("¿Guardar los cambios de %1?").arg(nombre), QMessageBox::NoButton,
                   &principal_);
  caja.setObjectName("PreguntaGuardar");
  QPushButton* guardar = caja.addButton("Guardar", QMessageBox::AcceptRole);
  QPushButton* noGuardar = caja.addButton("No guardar", QMessageBox::DestructiveRole);
  QPushButton* cancelar = caja.addButton("Cancelar", QMessageBox::RejectRole);
  guardar->setObjectName("Guardar");
  noGuardar->setObjectName("NoGuardar");
  cancelar->setObjectName("Cancelar");
  caja.setDefaultButton(guardar);
  caja.setEscapeButton(cancelar);
  caja.exec();
  if (caja.clickedButton() == noGuardar) return true;
  if (caja.clickedButton() == guardar) return ventana_.guardar();
  return false;
}

void CambiosVentana::actualizar() {
  const struct {
    Accion accion;
    const char* boton;
    const char* verbo;
    bool puede;
    std::string nombre;
  } filas[] = {
      {Accion::EditarDeshacer, "DeshacerBoton", "Deshacer", historial_.puedeDeshacer(),
       historial_.nombreDeshacer()},
      {Accion::EditarRehacer, "RehacerBoton", "Rehacer", historial_.puedeRehacer(),
       historial_.nombreRehacer()},
  };
  for (const auto& f : filas) {
    QString texto = QString::fromUtf8(f.verbo);
    if (f.puede) texto += ' ' + QString::fromStdString(f.nombre);
    QAction* a = ventana_.accion(f.accion);
    // The menu item keeps the letter that picks it; a "&" in the name is shown as one.
    a->setText('&' + QString(texto).replace('&', "&&"));
    a->setEnabled(f.puede);
    if (auto* b = principal_.findChild<QToolButton*>(f.boton)) {
      b->setEnabled(f.puede);
      b->setToolTip(texto);
      b->setAccessibleName(texto);
    }
  }
  actualizarTitulo();
  programarCopia();
  // A change that repaints nothing (the order form) is checked too.
  ventana_.comprobarDeNuevo();
}

void CambiosVentana::actualizarTitulo() {
  // Qt puts a "*" in place of "[*]" while the window is marked modified.
  const QString titulo =
      nombreEnTitulo_.empty()
          ? QStringLiteral(" Quarvel[*] ")
          : QStringLiteral(" Quarvel - %1[*]").arg(nombreSinCarpeta(nombreEnTitulo_));
  principal_.setWindowTitle(titulo);
  principal_.setWindowModified(modificado());
}
