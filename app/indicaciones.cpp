// The status bar's texts, worked out from the tags and the document.
#include "app/indicaciones.h"

#include <QKeySequence>

#include "app/acciones.h"
#include "base/host.h"
#include "document/pagina.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"
#include "wardrobe/nombres_huecos.h"

namespace {

// A command as the hints name it, with the key that runs it: "Armario (tecla A)".
QString con(const char* nombre, Accion a) {
  // The shortcut is read from the action's own definition, so the hint names whatever key is bound
  // to it; an action without one gives empty text and just its name.
  const QKeySequence atajo(QString::fromLatin1(Acciones::def(a).atajo));
  const QString texto = atajo.toString(QKeySequence::NativeText);
  if (texto.isEmpty()) return QString::fromUtf8(nombre);
  // "tecla " is added only for a single chord with no modifier other than the keypad one. A plain
  // "A" reads "Armario (tecla A)", while a Ctrl chord shows only the chord.
  const bool tecla = atajo.count() == 1 && !(atajo[0].keyboardModifiers() & ~Qt::KeypadModifier);
  return QString("%1 (%2%3)").arg(QString::fromUtf8(nombre), tecla ? "tecla " : "", texto);
}

// Tools are tried in priority order: wall, cajeado, zoom, move. An active drawing tool wins even
// on an empty plan, and only then does a plan with no walls ask for the first one.
QString enPlano(const Host& h, const Pagina& doc) {
  const bool hayParedes = !doc.puntos.empty();
  if (h.tagOn(Accion::CrearPared))
    // From the second corner on, the next one can also be placed by its typed length.
    return hayParedes ? "Haga clic en la siguiente esquina o escriba la longitud y pulse Intro; "
                        "doble clic para terminar la pared"
                      : "Haga clic para empezar la pared; doble clic para terminarla";
  if (h.tagOn(Accion::CrearCajeado))
    return doc.esquina1 ? "Haga clic en la esquina opuesta para crear el cajeado"
                        : "Haga clic en una esquina del cajeado";
  if (h.tagOn(Accion::HerramientasZoom))
    return "Suba o baje el ratón para acercar o alejar el plano; un clic fija la escala";
  if (h.tagOn(Accion::HerramientasMover)) return "Arrastre una pared o un cajeado para moverlo";
  // Selection is not offered before any wall exists, since there would be nothing to pick.
  if (!hayParedes)
    return "Pulse " + con("Crear Pared", Accion::CrearPared) + " para dibujar la habitación";
  if (h.tagOn(Accion::HerramientasSeleccionar))
    return doc.armario ? "Haga clic en una pared o un cajeado para elegirlo"
                       : "Haga clic en una pared para elegirla; después pulse " +
                             con("Armario", Accion::CrearMueble) + " para construirlo contra ella";
  return "Pulse " + con("Seleccionar", Accion::HerramientasSeleccionar) +
         " para elegir una pared, o " + con("Crear Pared", Accion::CrearPared) +
         " para seguir dibujando";
}

// Where a view without a wardrobe sends the user.
QString sinArmario() {
  return "No hay armario: elija una pared en la vista " + con("Superior", Accion::VerSuperior) +
         " y pulse " + con("Armario", Accion::CrearMueble);
}

QString enFrontal(const Host& h, const Pagina& doc) {
  // Without a wardrobe the front view has nothing to act on, so the hint sends the user back
  // before any tool is considered.
  if (!doc.armario) return sinArmario();
  if (h.tagOn(Accion::HerramientasMover))
    return "Arrastre una balda, una división o un accesorio para moverlo; con Ctrl, en fino";
  if (h.tagOn(Accion::HerramientasSeleccionar))
    return "Haga clic en un hueco para elegirlo; después " +
           con("Division", Accion::CrearDivision) + ", " + con("Balda", Accion::CrearBalda) +
           " o un accesorio lo llenan";
  return "Pulse " + con("Seleccionar", Accion::HerramientasSeleccionar) +
         " para elegir un hueco, o " + con("Mover", Accion::HerramientasMover) +
         " para arrastrar baldas y divisiones";
}

QString enPuertas(const Host& h, const Pagina& doc) {
  if (!doc.armario) return sinArmario();
  // Doors are checked before the tools: with none, moving and selecting have nothing to work on.
  if (doc.puertas.empty())
    return "No hay puertas: pulse " + con("Puerta +", Accion::CrearPuertas) + " para ponerlas";
  if (h.tagOn(Accion::HerramientasMover)) return "Arrastre un perfil de una puerta para moverlo";
  if (h.tagOn(Accion::HerramientasSeleccionar))
    return "Haga clic en un panel de una puerta; después " + con("Balda", Accion::CrearBalda) +
           " lo parte, y una textura o un color lo acaba";
  return "Pulse " + con("Seleccionar", Accion::HerramientasSeleccionar) +
         " para elegir un panel de una puerta";
}

QString conMayuscula(const std::string& texto) {
  QString t = QString::fromStdString(texto);
  // Only the first character is raised. An empty name stays empty.
  if (!t.isEmpty()) t[0] = t[0].toUpper();
  return t;
}

// The chosen compartment or board of the interior, searched from the root, named as the checks
// and the cut list name it.
QString eleccionInterior(const Hueco& h, const NombresHuecos& nombres) {
  // Search is depth-first: the node itself, then its board, then the first child before the
  // second. The first selection found is the one shown. Sizes are truncated to whole centimetres,
  // so 59.8 × 120.4 reads "59 × 120 cm".
  if (h.selected)
    return QString("%1 elegido: %2 × %3 cm")
        .arg(conMayuscula(nombres.hueco(h)))
        .arg(static_cast<int>(h.size.x))
        .arg(static_cast<int>(h.size.y));
  if (h.board && h.board->selected) return conMayuscula(nombres.tablero(h)) + " elegida";
  // Missing children are skipped. An empty result tells the caller to keep searching.
  for (const Hueco* parte : {h.first.get(), h.second.get()})
    if (parte)
      if (QString t = eleccionInterior(*parte, nombres); !t.isEmpty()) return t;
  return {};
}

} // namespace

QString indicacion(const Host& h, const Pagina& doc) {
  // The views are tried in the same order as eleccion, 3-D first. With no view tag on, the bar
  // shows no hint.
  if (h.tagOn(Accion::Ver_3D))
    return "Arrastre con el botón izquierdo para girar; con el derecho o la rueda, para acercar o "
           "alejar; F vuelve a encuadrar el armario";
  if (h.tagOn(Accion::VerSuperior)) return enPlano(h, doc);
  if (h.tagOn(Accion::VerFrontal)) return enFrontal(h, doc);
  if (h.tagOn(Accion::VerPuertas)) return enPuertas(h, doc);
  return {};
}

QString eleccion(const Host& h, const Pagina& doc) {
  if (h.tagOn(Accion::Ver_3D)) return {};
  if (h.tagOn(Accion::VerSuperior)) {
    // Index 0 is skipped: lengths are read from index 1 on, and the wall number shown is that
    // index.
    for (int i = 1; i < doc.numPuntos(); ++i)
      if (doc.puntos[i].seleccionado)
        return QString("Pared %1 elegida: %2 cm")
            .arg(i)
            .arg(static_cast<int>(doc.puntos[i].longitud));
    // Cajeados are numbered from 1 for the user. The size shown is x by z, truncated to whole
    // centimetres.
    for (size_t k = 0; k < doc.cajeados.size(); ++k)
      if (doc.cajeados[k].seleccionado)
        return QString("Cajeado %1 elegido: %2 × %3 cm")
            .arg(k + 1)
            .arg(static_cast<int>(doc.cajeados[k].tamano.x))
            .arg(static_cast<int>(doc.cajeados[k].tamano.z));
    return {};
  }
  // Names are built from the root on every call, so they follow the current tree.
  if (h.tagOn(Accion::VerFrontal) && doc.armario && doc.armario->rootCompartment)
    return eleccionInterior(*doc.armario->rootCompartment,
                            NombresHuecos(*doc.armario->rootCompartment));
  // Both bounds are checked, so -1 or an index past the doors shows nothing. The number shown is
  // one-based.
  if (h.tagOn(Accion::VerPuertas) && doc.puertaSeleccionada >= 0 &&
      doc.puertaSeleccionada < static_cast<int>(doc.puertas.size()))
    return QString("Puerta %1 elegida").arg(doc.puertaSeleccionada + 1);
  return {};
}
