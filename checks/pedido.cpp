// Check 9: what the order needs and the order form has not got, or has wrong.
#include "checks/comprobaciones.h"
#include "checks/textos.h"
#include "document/alcance_pedido.h"
#include "document/pagina.h"
#include "doors/huecop.h"
#include "order/textos_pedido.h"

namespace {

// Object for the order form itself: type Pedido, an empty path and index -1, so it names no door
// or compartment. Problems that carry it open the order view, and selecting it marks nothing.
const ObjetoDiseno kFormulario{ObjetoDiseno::Tipo::Pedido, {}, -1};
// The order form opens from a button of the side bar, not from a menu: the fixes say where.
constexpr const char* kBotonFormulario =
    "el botón «Configurar Armario» del panel «Configuración», a la derecha de la ventana";
// Built once, before any check runs. It is the shared fix for the missing wood, missing finish and
// missing profile warnings.
const std::string kEnFormulario =
    std::string("Elíjalo en el formulario del pedido: ") + kBotonFormulario + ".";

// Why the design asks for its scope, after the scope's name.
const char* motivoAlcance(int alcance) {
  // Any scope value other than complete or interior falls to the default reason.
  switch (alcance) {
  case kAlcanceCompleto:
    return "tiene puertas y el interior dividido o con accesorios";
  case kAlcanceInterior:
    return "no tiene puertas";
  default:
    return "tiene puertas y el interior vacío";
  }
}

// «Completo», with its quotes.
std::string alcanceCitado(int alcance) {
  // If textoAlcance returns null for a value it has no name for, the quotes enclose nothing: «».
  const char* t = textoAlcance(alcance);
  return std::string("«") + (t ? t : "") + "»";
}

// Tally of one door's leaf panels that have neither a texture nor a colour. It also keeps the path
// of the first one found, which becomes the path of the problem's object.
struct SinAcabado {
  int cuantos = 0;
  std::vector<int> primero; // path of the first one
};

// Walks the panel tree depth first, lower child (0) before upper (1). The path is pushed,
// overwritten and popped, so the caller's vector ends as it began.
void panelesSinAcabado(const HuecoP& p, std::vector<int>& ruta, SinAcabado& s) {
  if (p.isSplit() && p.lower && p.upper) {
    ruta.push_back(0);
    panelesSinAcabado(*p.lower, ruta, s);
    ruta.back() = 1;
    panelesSinAcabado(*p.upper, ruta, s);
    ruta.pop_back();
    return;
  }
  // A panel counts as finished with either a texture or a colour; -1 in both means neither was
  // chosen.
  if (p.texture != -1 || p.colour != -1) return;
  // The post-increment copies the path only for the first unfinished panel; later ones just add to
  // the count.
  if (s.cuantos++ == 0) s.primero = ruta;
}

} // namespace

std::vector<Problema> comprobarPedido(const Pagina& doc) {
  std::vector<Problema> out;
  if (!doc.armario) return out;
  const int puertas = static_cast<int>(doc.puertas.size());
  // Only the interior scope leaves out doors, and only the front scope leaves out the carcass. The
  // complete scope keeps both checks.
  const int alcance = alcancePedido(doc);
  const bool conPuertas = alcance != kAlcanceInterior;
  const bool conArmario = alcance != kAlcanceFrente;

  // The warning reports the scope the design calls for as the one the order will use, whatever was
  // saved.
  if (alcanceDesfasado(doc))
    out.push_back({Gravedad::Aviso, "alcance-desfasado",
                   "El tipo de pedido guardado es " + alcanceCitado(doc.tipoPedido) +
                       " y el diseño es " + alcanceCitado(alcance) + " (" + motivoAlcance(alcance) +
                       "): el pedido sale como " + alcanceCitado(alcance) + ".",
                   "Pulse «Comp.», «Frente» o «Interior» en el panel «Configuración», a la "
                   "derecha de la ventana, para guardar el tipo de pedido del diseño.",
                   ObjetoDiseno{}});

  if (conPuertas) {
    int suma = 0;
    // Each entry holds a pointer to an int member of Pagina, and doc.*c.campo reads that field.
    // For example, counts of 2 and 1 on a four-door wardrobe sum to 3, which differs from 4, so
    // the warning is added.
    for (const CuentaPaneles& c : cuentasPaneles())
      suma += doc.*c.campo;
    if (suma != puertas)
      out.push_back({Gravedad::Aviso, "paneles-no-suman",
                     "Las cuentas de paneles del pedido suman " + std::to_string(suma) +
                         " puertas y el armario tiene " + std::to_string(puertas) +
                         ": el formulario del pedido no se aceptaría así.",
                     "Reparta las " + std::to_string(puertas) +
                         " puertas entre los tipos de panel del formulario del pedido (" +
                         kBotonFormulario + "), o pulse allí «Contar del diseño».",
                     kFormulario});
  }
  if (conArmario && doc.madera == 0)
    out.push_back({Gravedad::Aviso, "sin-madera", "El pedido no dice de qué madera es el armario.",
                   kEnFormulario, kFormulario});
  // The finish is asked for only once a wood is chosen. So at most one of these two warnings
  // appears, and 0 means not set in both fields.
  if (conArmario && doc.madera != 0 && doc.terminal == 0) {
    // If textoMadera returns null, the sentence leaves out the wood's name.
    const char* madera = textoMadera(doc.madera);
    out.push_back({Gravedad::Aviso, "sin-acabado",
                   std::string("El pedido no dice el acabado de la madera") +
                       (madera ? std::string(" «") + madera + "»" : std::string()) + ".",
                   kEnFormulario, kFormulario});
  }
  // Everything below concerns doors, so it stops when the scope has no doors or the design has
  // none. The panel-count check above still ran with zero doors.
  if (!conPuertas || puertas == 0) return out;
  if (!doc.perfilEsMadera && !doc.perfilEsAluminio)
    out.push_back({Gravedad::Aviso, "sin-perfil",
                   "El pedido no dice si el perfil de las puertas es de madera o de aluminio.",
                   kEnFormulario, kFormulario});
  // Adds at most one warning per door. The text numbers doors from 1, while the object keeps the
  // 0-based index and the first unfinished panel's path.
  for (int i = 0; i < puertas; ++i) {
    const Puerta& p = doc.puertas[static_cast<size_t>(i)];
    if (!p.rootPanel) continue;
    // A fresh tally and path for each door, so counts do not carry over between doors.
    SinAcabado s;
    std::vector<int> ruta;
    panelesSinAcabado(*p.rootPanel, ruta, s);
    if (s.cuantos == 0) continue;
    out.push_back(
        {Gravedad::Aviso, "panel-sin-acabado",
         "La puerta " + std::to_string(i + 1) + " tiene " +
             (s.cuantos == 1 ? std::string("un panel") : enLetras(s.cuantos) + " paneles") +
             " sin textura ni color: no se sabe qué luna o tablero pedir.",
         "Elija el panel en la vista «Puertas» y dele una textura o un color del panel "
         "de la derecha.",
         ObjetoDiseno{ObjetoDiseno::Tipo::PanelPuerta, s.primero, i}});
  }
  return out;
}
