// The action table and the QActions made from it.
#include "app/acciones.h"

#include <QAction>
#include <cstring>

#include "app/explicaciones.h"
#include "app/form1.h"
#include "widgets/iconos.h"

namespace {

using A = Accion;
using M = Manejador;
using F = TForm1;

// One row per action, in the order of Accion.
const std::array<DefAccion, Acciones::N> kTabla = {{
    {A::ArchivoNuevo, "ArchivoNuevo", "Archivo", "&Nuevo", 0, "Ctrl+N", M::Comando,
     &F::ArchivoNuevoExecute},
    {A::ArchivoAbrir, "ArchivoAbrir", "Archivo", "&Abrir...", 0, "Ctrl+A", M::Comando,
     &F::ArchivoAbrirAccept},
    {A::ArchivoGuardar, "ArchivoGuardar", "Archivo", "&Guardar", 0, "Ctrl+G", M::Comando,
     &F::ArchivoGuardarExecute},
    {A::ArchivoGuardarComo, "ArchivoGuardarComo", "Archivo", "Guardar &como...", 0, "Ctrl+Shift+G",
     M::Comando, &F::ArchivoGuardarComoAccept},
    {A::ArchivoExportar, "ArchivoExportar", "Archivo", "&Exportar Tolvane", 0, "", M::Comando,
     &F::ArchivoExportarExecute},
    {A::ArchivoImprimir, "ArchivoImprimir", "Archivo", "&Imprimir", 0, "Ctrl+P", M::Comando,
     &F::ArchivoImprimirExecute},
    {A::ArchivoConfigurar, "ArchivoConfigurar", "Archivo", "Con&figurar...", 0, "", M::Comando,
     &F::ArchivoConfigurarExecute},
    {A::ArchivoSalir, "ArchivoSalir", "Archivo", "&Salir", 0, "Ctrl+Q", M::Comando, &F::SalirClick},
    {A::AyudaAcercade, "AyudaAcercade", "Ayuda", "&Acerca de...", 0, "", M::Comando,
     &F::AyudaAcercadeExecute},
    {A::HerramientasSeleccionar, "HerramientasSeleccionar", "Herramientas", "&Seleccionar", 0, "",
     M::Cambiar, nullptr},
    {A::HerramientasMover, "HerramientasMover", "Herramientas", "&Mover", 0, "", M::Cambiar,
     nullptr},
    {A::HerramientasZoom, "HerramientasZoom", "Herramientas", "&Zoom", 0, "", M::Cambiar, nullptr},
    {A::HerramientasSnap, "HerramientasSnap", "Herramientas", "S&nap", 1, "", M::Cambiar, nullptr},
    {A::HerramientasRejilla, "HerramientasRejilla", "Herramientas", "&Rejilla", 1, "", M::Cambiar,
     nullptr},
    {A::HerramientasCinta, "HerramientasCinta", "Herramientas", "&Cinta", 1, "", M::Cambiar,
     nullptr},
    {A::HerramientasPrecision, "HerramientasPrecision", "Herramientas", "&Precisión", 0,
     "Backspace", M::Cambiar, nullptr},
    {A::HerramientasBorrar, "HerramientasBorrar", "Herramientas", "&Borrar", 0, "Del", M::Comando,
     &F::BorrarBotonClick},
    {A::HerramientasC_Tipo, "HerramientasC_Tipo", "Herramientas", "Cambiar&Tipo", 0, "T",
     M::Comando, &F::HerramientasC_TipoExecute},
    {A::VerSuperior, "VerSuperior", "Ver", "&Superior", 1, "Ctrl+1", M::Vista, nullptr},
    {A::VerFrontal, "VerFrontal", "Ver", "&Frontal", 0, "Ctrl+2", M::Vista, nullptr},
    {A::VerPuertas, "VerPuertas", "Ver", "&Puertas", 0, "Ctrl+3", M::Vista, nullptr},
    {A::Ver_3D, "Ver_3D", "Ver", "- &3D -", 0, "Ctrl+4", M::Vista, nullptr},
    {A::VerParedes, "VerParedes", "Ver", "&Paredes", 1, "", M::Cambiar, nullptr},
    {A::VerArmario, "VerArmario", "Ver", "&Armario", 0, "", M::Cambiar, nullptr},
    {A::VerPuerta, "VerPuerta", "Ver", "P&uertas", 1, "", M::Cambiar, nullptr},
    {A::CrearPared, "CrearPared", "Crear", "&Pared", 0, "P", M::Cambiar, nullptr},
    {A::CrearCajeado, "CrearCajeado", "Crear", "&Cajeado", 0, "C", M::Cambiar, nullptr},
    {A::CrearMueble, "CrearMueble", "Crear", "&Armario", 0, "A", M::Comando, &F::MuebleBotonClick},
    {A::CrearDivision, "CrearDivision", "Crear", "&Division", 0, "D", M::Comando,
     &F::DivisionBotonClick},
    {A::CrearBalda, "CrearBalda", "Crear", "&Balda", 0, "B", M::Comando, &F::BaldaBotonClick},
    {A::CrearPuertas, "CrearPuertas", "Crear", "&Puertas", 0, "+", M::Comando,
     &F::CrearPuertasExecute},
    {A::CrearBorrarP, "CrearBorrarP", "Crear", "Borrar P&uerta", 0, "-", M::Comando,
     &F::BorrarPuertaBotonClick},
    // The cut list of the design as a CSV file.
    {A::ArchivoExportarPiezas, "ArchivoExportarPiezas", "Archivo", "Exportar &lista de piezas...",
     0, "", M::Comando, &F::ArchivoExportarPiezasExecute},
    // Undo and redo; their captions then name the change ("Deshacer División").
    {A::EditarDeshacer, "EditarDeshacer", "Editar", "&Deshacer", 0, "Ctrl+Z", M::Comando,
     &F::EditarDeshacerExecute},
    {A::EditarRehacer, "EditarRehacer", "Editar", "&Rehacer", 0, "Ctrl+Y", M::Comando,
     &F::EditarRehacerExecute},
    // Printing.
    {A::ArchivoExportarPDF, "ArchivoExportarPDF", "Archivo", "Exportar &PDF...", 0, "", M::Comando,
     &F::ArchivoExportarPDFExecute},
    // The design checks' panel: its check mark follows the panel.
    {A::VerComprobaciones, "VerComprobaciones", "Ver", "&Comprobaciones", 0, "", M::Comando,
     &F::VerComprobacionesExecute},
    // The user's manual.
    {A::AyudaManual, "AyudaManual", "Ayuda", "&Manual de uso", 0, "F1", M::Comando,
     &F::AyudaManualExecute},
    // The top view fitted to the room.
    {A::VerAjustar, "VerAjustar", "Ver", "&Ajustar a la ventana", 0, "F", M::Comando,
     &F::VerAjustarExecute},
}};

// Returns true only when each row's id equals its index in kTabla; it stops at the first row out
// of Accion order. def() relies on this to index the table by an action's integer value instead of
// searching it.
bool tablaEnOrden() {
  for (int k = 0; k < Acciones::N; ++k)
    if (static_cast<int>(kTabla[k].id) != k) return false;
  return true;
}

} // namespace

const DefAccion& Acciones::def(Accion a) {
  // A function-local static, so the whole table is checked once, on the first call of def(), and
  // never again.
  static const bool enOrden = tablaEnOrden();
  // Q_ASSERT does nothing in builds with QT_NO_DEBUG, so there a table out of order goes
  // unnoticed; the cast below keeps the variable used in those builds.
  Q_ASSERT(enOrden);
  (void)enOrden;
  // Accion::Count equals N, one past the last row, so it is not a valid argument; porNombre's "not
  // found" result must be checked before it reaches here.
  return kTabla[i(a)];
}

// Searches every row with strcmp, so the match is exact and case-sensitive: "VerAjustar" gives
// Accion::VerAjustar, "verajustar" gives Accion::Count. `nombre` must not be null.
Accion Acciones::porNombre(const char* nombre) {
  for (const DefAccion& d : kTabla)
    if (std::strcmp(d.nombre, nombre) == 0) return d.id;
  return Accion::Count;
}

void Acciones::crear(TForm1& form) {
  // Every image index starts as -1 ("none"); only setImagen changes it later. The icons set in the
  // loop come from iconos::deAccion, not from an index.
  imagenes_.fill(-1);
  for (const DefAccion& d : kTabla) {
    // With the window as parent, each QAction is owned and deleted by the window. The caption is
    // read as UTF-8 because some rows have accented text ("&Precisión").
    auto* q = new QAction(QString::fromUtf8(d.caption), &form);
    q->setObjectName(QString::fromLatin1(d.nombre));
    // The menu group travels as a dynamic property of the QAction, alongside the object name that
    // porNombre matches.
    q->setProperty("categoria", QString::fromLatin1(d.categoria));
    // An empty atajo has '\0' as its first character, so those rows get no shortcut. For example,
    // "Ctrl+Shift+G" is parsed as portable text.
    if (*d.atajo) q->setShortcut(QKeySequence(QString::fromLatin1(d.atajo)));
    // The tip uses the caption without its mnemonic marks ("Guardar &como..." becomes "Guardar
    // como...") and the shortcut in the platform's native text.
    q->setToolTip(consejo(d.id, QString::fromUtf8(d.caption).remove('&'),
                          q->shortcut().toString(QKeySequence::NativeText)));
    q->setStatusTip(explicacion(d.id));
    q->setIcon(iconos::deAccion(d.id));
    // Tags start from the table: six rows start at 1 (Snap, Rejilla, Cinta, VerSuperior,
    // VerParedes, VerPuerta) and every other row starts at 0.
    tags_[i(d.id)] = d.tagInicial;
    acciones_[i(d.id)] = q;
    // The id is copied so the lambda captures a value, not the loop's reference to the row.
    const Accion id = d.id;
    // Every row, whatever its Manejador, is routed through form.ejecutar(id). Using the window as
    // context object removes the connection when the window is destroyed.
    QObject::connect(q, &QAction::triggered, &form, [&form, id] { form.ejecutar(id); });
    // Shortcuts work anywhere in the window, whether or not a menu shows the action.
    form.addAction(q);
  }
}

// If this runs before crear(), the action pointer is still null from zero initialisation, so only
// the index is stored.
void Acciones::setImagen(Accion a, int indice) {
  imagenes_[i(a)] = indice;
  // From here on, the icon given by the index replaces the one that crear() took from
  // iconos::deAccion.
  if (QAction* q = acciones_[i(a)]) q->setIcon(iconos::porIndice(indice));
}
