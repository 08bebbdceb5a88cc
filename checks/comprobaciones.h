// The design checks: each a function of the document that returns the problems it finds,
// with its thresholds as named constants (docs/comprobaciones.md explains each).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "checks/problema.h"

class Armario;
class Pagina;

// Less than a tenth of a millimetre is no overlap: sizes computed in two ways may differ by that.
inline constexpr double kMedidaDespreciable = 0.01;

// 1. A drawer, shoe rack, pull-out trouser rack or pull-out shelf whose front lies, even in
// part, where two doors pass: no door open leaves it free, so it cannot come out. Error.
// Accessories wider than the widest opening are left to check 2.
std::vector<Problema> comprobarExtraiblesTrasCruce(const Pagina& doc);

// 2. One of those wider than the widest opening the doors leave. Error.
std::vector<Problema> comprobarExtraiblesAnchos(const Pagina& doc);

// 3. A cajeado (pillar, box-out) whose footprint enters the wardrobe's carcass in plan, at a
// height the wardrobe takes. Error, with the overlap in cm. An overlap this small or smaller
// is taken up when the carcass is fitted.
inline constexpr double kHolguraCajeado = 0.5;
std::vector<Problema> comprobarCajeados(const Pagina& doc);

// 4. The wardrobe against no wall, running past the end of its wall, through another wall, or
// outside a closed room. Error. The width is the wall's length rounded to whole centimetres,
// so a centimetre is play.
inline constexpr double kHolguraPared = 1.0;
std::vector<Problema> comprobarArmarioEnPared(const Pagina& doc);

// 5. A shelf longer than its thickness carries without visible sag: 80 cm for the standard
// 19 mm board ("1,9" in the configuration dialog), in proportion to the shelf's own thickness.
// Warning.
inline constexpr double kVanoBaldaReferencia = 80.0;
inline constexpr double kGrosorBaldaReferencia = 1.9;
double vanoMaximoBalda(double grosor);
std::vector<Problema> comprobarVanoBaldas(const Pagina& doc);

// 6. A hanging bar in a wardrobe less deep inside than a hanger needs, or with too little
// free height under it for hanging clothes (a folding bar needs less). Warning. The inner
// depth is measured as the trade measures it, from the back board to the front of the
// carcass, the door space included: the default 64 cm wardrobe has 62 cm.
inline constexpr double kFondoMinimoPercha = 55.0;
double fondoInterior(const Armario& a);
inline constexpr double kAlturaBajoBarra = 100.0;
inline constexpr double kAlturaBajoBarraAbatible = 95.0;
std::vector<Problema> comprobarBarras(const Pagina& doc);

// 7. Doors narrower or wider than a sliding door works well at, or a single sliding door,
// which has nowhere to slide. Warning, with the number of doors that would do.
inline constexpr double kPuertaMasEstrecha = 45.0;
inline constexpr double kPuertaMasAncha = 120.0;
std::vector<Problema> comprobarPuertas(const Pagina& doc);

// 8. A compartment with a negative size (accessories taller than it, a split into more parts
// than it had room for), or narrower or lower than the smallest compartment that takes
// anything; a door panel with no height or width. Error.
inline constexpr double kHuecoMinimo = 10.0;
// The smallest useful compartment: kHuecoMinimo, or the lowest accessory if that were more.
double huecoMinimo();
std::vector<Problema> comprobarHuecos(const Pagina& doc);

// 9. The order: door-panel counts that do not add up to the doors, no wood or no finish for
// it, no door profile, door panels without a finish. Warning.
std::vector<Problema> comprobarPedido(const Pagina& doc);

// 10. A piece of the cut list that does not come out of one sheet of board, either way round:
// it will be made of two with a joint. Warning. The sheets are those of order/tableros.h.
std::vector<Problema> comprobarPiezasEnTableros(const Pagina& doc);

// Every check in the order above, errors before warnings.
std::vector<Problema> comprobarDiseno(const Pagina& doc);

// The problems as rows of text for the printed order sheet: "Error" or "Aviso", what is
// wrong, how to mend it.
using FilaComprobacion = std::array<std::string, 3>;
std::vector<FilaComprobacion> filasComprobaciones(const Pagina& doc);
