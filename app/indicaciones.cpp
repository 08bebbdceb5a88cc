// The status bar's texts, worked out from the tags and the document.
#include "app/indicaciones.h"

#include "room/host.h"
#include "room/pagina.h"
#include "wardrobe/armario.h"
#include "wardrobe/hueco.h"

namespace {

QString enPlano(const Host& h, const Pagina& doc) {
  const bool hayParedes = !doc.puntos.empty();
  if (h.tagOn(Accion::CrearPared))
    return hayParedes ? "Haga clic en la siguiente esquina; doble clic para terminar la pared"
                      : "Haga clic para empezar la pared; doble clic para terminarla";
  if (h.tagOn(Accion::CrearCajeado))
    return doc.esquina1 ? "Haga clic en la esquina opuesta para crear el cajeado"
                        : "Haga clic en una esquina del cajeado";
  if (h.tagOn(Accion::HerramientasZoom))
    return "Suba o baje el ratón para acercar o alejar el plano; un clic fija la escala";
  if (h.tagOn(Accion::HerramientasMover)) return "Arrastre una pared o un cajeado para moverlo";
  if (!hayParedes) return "Pulse Crear Pared para dibujar la habitación";
  if (h.tagOn(Accion::HerramientasSeleccionar))
    return doc.armario ? "Haga clic en una pared o un cajeado para elegirlo"
                       : "Haga clic en una pared para elegirla; después pulse Armario para "
                         "construirlo contra ella";
  return "Pulse Seleccionar para elegir una pared, o Crear Pared para seguir dibujando";
}

QString enFrontal(const Host& h, const Pagina& doc) {
  if (!doc.armario) return "No hay armario: elija una pared en la vista Superior y pulse Armario";
  if (h.tagOn(Accion::HerramientasMover))
    return "Arrastre una balda, una división o un accesorio para moverlo; con Ctrl, en fino";
  if (h.tagOn(Accion::HerramientasSeleccionar))
    return "Haga clic en un hueco para elegirlo; después Division, Balda o un accesorio lo "
           "llenan";
  return "Pulse Seleccionar para elegir un hueco, o Mover para arrastrar baldas y divisiones";
}

QString enPuertas(const Host& h, const Pagina& doc) {
  if (!doc.armario) return "No hay armario: elija una pared en la vista Superior y pulse Armario";
  if (doc.puertas.empty()) return "No hay puertas: pulse Puerta + para ponerlas";
  if (h.tagOn(Accion::HerramientasMover)) return "Arrastre un perfil de una puerta para moverlo";
  if (h.tagOn(Accion::HerramientasSeleccionar))
    return "Haga clic en un panel de una puerta; después Balda lo parte, y una textura o un "
           "color lo acaba";
  return "Pulse Seleccionar para elegir un panel de una puerta";
}

// The chosen compartment or board of the interior, searched from the root.
QString eleccionInterior(const Hueco& h) {
  if (h.selected)
    return QString("Hueco elegido: %1 × %2 cm")
        .arg(static_cast<int>(h.size.x))
        .arg(static_cast<int>(h.size.y));
  if (h.board && h.board->selected)
    return h.board->kind == Cubo::KindDivision ? "División elegida" : "Balda elegida";
  for (const Hueco* parte : {h.first.get(), h.second.get()})
    if (parte)
      if (QString t = eleccionInterior(*parte); !t.isEmpty()) return t;
  return {};
}

} // namespace

QString indicacion(const Host& h, const Pagina& doc) {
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
    for (int i = 1; i < doc.numPuntos(); ++i)
      if (doc.puntos[i].seleccionado)
        return QString("Pared %1 elegida: %2 cm")
            .arg(i)
            .arg(static_cast<int>(doc.puntos[i].longitud));
    for (size_t k = 0; k < doc.cajeados.size(); ++k)
      if (doc.cajeados[k].seleccionado)
        return QString("Cajeado %1 elegido: %2 × %3 cm")
            .arg(k + 1)
            .arg(static_cast<int>(doc.cajeados[k].tamano.x))
            .arg(static_cast<int>(doc.cajeados[k].tamano.z));
    return {};
  }
  if (h.tagOn(Accion::VerFrontal) && doc.armario && doc.armario->rootCompartment)
    return eleccionInterior(*doc.armario->rootCompartment);
  if (h.tagOn(Accion::VerPuertas) && doc.puertaSeleccionada >= 0 &&
      doc.puertaSeleccionada < static_cast<int>(doc.puertas.size()))
    return QString("Puerta %1 elegida").arg(doc.puertaSeleccionada + 1);
  return {};
}
