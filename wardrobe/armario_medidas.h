// A built wardrobe given a new width, height or depth: the carcass is rebuilt at the new size
// and the compartment tree shares the new interior out in proportion to the old one.
#pragma once

class Armario;
class Pagina;

// The wardrobe at width x height x depth (cm). The carcass keeps its own plinth, top panel,
// side and back thicknesses and door space; every board keeps its thickness and the
// accessories their heights, and each pair of parts shares the free space as before. Refused
// (false, the wardrobe untouched) when a compartment that was not negative would become so.
bool redimensionarArmario(const Pagina& doc, Armario& armario, double ancho, double alto,
                          double fondo);

// The smallest width, height and depth the wardrobe takes without a compartment going
// negative, to a tenth of a centimetre (rounded up); never above the present size.
double anchoMinimoArmario(const Pagina& doc, const Armario& armario);
double altoMinimoArmario(const Pagina& doc, const Armario& armario);
double fondoMinimoArmario(const Pagina& doc, const Armario& armario);
