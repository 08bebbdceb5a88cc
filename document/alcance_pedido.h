// The order scope: what the design asks to be made (the whole wardrobe, its interior or its
// doors), and the scope an order goes out with when the stored one is out of date.
#pragma once

class Pagina;

// The stored scope (Pagina::tipoPedido): 0 until it is first chosen.
inline constexpr int kAlcanceCompleto = 1;
inline constexpr int kAlcanceInterior = 2;
inline constexpr int kAlcanceFrente = 3;

// The scope the design asks for: the interior only without doors, the whole wardrobe with
// doors and a split or furnished interior, the front only with doors before an empty,
// undivided interior. 0 without a wardrobe.
int alcanceDelDiseno(const Pagina& doc);

// The scope the order file, the order sheet, the print and the checks use: the design's,
// whenever there is a wardrobe. The stored scope is chosen once, with a scope radio, and
// stays behind when doors or an interior come later; without a wardrobe it is all there is.
int alcancePedido(const Pagina& doc);

// A stored scope (1 to 3) that the design has since left behind: the order goes out with
// the design's instead.
bool alcanceDesfasado(const Pagina& doc);
