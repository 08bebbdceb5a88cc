// Check 4: the wardrobe against its wall, within the wall's ends, and through no other wall.
#include <algorithm>
#include <cmath>
#include <optional>

#include "checks/comprobaciones.h"
#include "checks/planta.h"
#include "checks/textos.h"
#include "document/pagina.h"
#include "wardrobe/armario.h"

namespace {

// A wall seen from the wardrobe's back line: its stretch along the back (from the wardrobe's
// origin) and how far its face lies behind the back line (negative: in front of it).
struct ParedVista {
  int k = 0;
  bool paralela = false; // running the same way as the back, within a hundredth of a radian
  double distancia = 0;
  double desde = 0, hasta = 0;
};

std::optional<ParedVista> verPared(const Pagina& doc, const Armario& a, int k) {
  const MPunto& pa = doc.puntos[static_cast<size_t>(k) - 1];
  const MPunto& pb = doc.puntos[static_cast<size_t>(k)];
  const double largo = distancia(pa, pb);
  if (largo <= 0) return std::nullopt;
  const PlanoD u = direccionArmario(a);
  const PlanoD d{(pb.x - pa.x) / largo, (pb.y - pa.y) / largo};
  const PlanoD ia = enArmario(a, {double(pa.x), double(pa.y)});
  const PlanoD ib = enArmario(a, {double(pb.x), double(pb.y)});
  ParedVista v;
  v.k = k;
  v.paralela = u.x * d.x + u.y * d.y > 0 && std::abs(u.x * d.y - u.y * d.x) < 0.01;
  // The wardrobe's depth runs along +y of its frame, away from the wall.
  v.distancia = -(ia.y + ib.y) / 2;
  v.desde = std::min(ia.x, ib.x);
  v.hasta = std::max(ia.x, ib.x);
  return v;
}

bool sostiene(const ParedVista& v) { return v.paralela && std::abs(v.distancia) <= kHolguraPared; }

// Parts of [0, ancho] no wall covers, each longer than the play.
struct TramoSinPared {
  double desde, hasta;
};
std::vector<TramoSinPared> sinPared(std::vector<ParedVista> paredes, double ancho) {
  std::sort(paredes.begin(), paredes.end(),
            [](const ParedVista& p, const ParedVista& q) { return p.desde < q.desde; });
  std::vector<TramoSinPared> huecos;
  double cubierto = 0;
  for (const ParedVista& p : paredes) {
    if (p.desde > cubierto + kHolguraPared) huecos.push_back({cubierto, std::min(p.desde, ancho)});
    cubierto = std::max(cubierto, p.hasta);
    if (cubierto >= ancho) break;
  }
  if (ancho > cubierto + kHolguraPared) huecos.push_back({cubierto, ancho});
  huecos.erase(
      std::remove_if(huecos.begin(), huecos.end(),
                     [&](const TramoSinPared& h) { return h.hasta - h.desde <= kHolguraPared; }),
      huecos.end());
  return huecos;
}

// The walls close a room when the chain comes back to its first point.
bool habitacionCerrada(const Pagina& doc) {
  if (doc.numPuntos() < 4) return false;
  const MPunto& a = doc.puntos.front();
  const MPunto& b = doc.puntos.back();
  return std::abs(a.x - b.x) <= kHolguraPared && std::abs(a.y - b.y) <= kHolguraPared;
}

// Whether plan point p lies inside the closed chain of walls (crossings of a ray along +x).
bool dentroDeHabitacion(const Pagina& doc, const PlanoD& p) {
  bool dentro = false;
  for (int k = 1; k < doc.numPuntos(); ++k) {
    const MPunto& a = doc.puntos[static_cast<size_t>(k) - 1];
    const MPunto& b = doc.puntos[static_cast<size_t>(k)];
    if ((a.y > p.y) == (b.y > p.y)) continue;
    const double x = a.x + (p.y - a.y) * (b.x - a.x) / double(b.y - a.y);
    if (x > p.x) dentro = !dentro;
  }
  return dentro;
}

const char* kArregloSinPared =
    "Devuelva la pared a su sitio, o vuelva a crear el armario sobre ella con «Armario» (el "
    "interior y las puertas se hacen de nuevo).";

} // namespace

std::vector<Problema> comprobarArmarioEnPared(const Pagina& doc) {
  std::vector<Problema> out;
  if (!doc.armario) return out;
  const Armario& a = *doc.armario;
  const double W = a.size.x;

  std::vector<ParedVista> suyas, otras;
  for (int k = 1; k < doc.numPuntos(); ++k)
    if (const auto v = verPared(doc, a, k)) (sostiene(*v) ? suyas : otras).push_back(*v);
  const auto alcanza = [&](const ParedVista& v) { return v.hasta > 0 && v.desde < W; };
  std::erase_if(suyas, [&](const ParedVista& v) { return !alcanza(v); });

  // The wall it was built on and that was moved since, if one runs along it nearby.
  std::optional<ParedVista> apartada;
  if (suyas.empty()) {
    for (const ParedVista& v : otras)
      if (v.paralela && alcanza(v) &&
          (!apartada || std::abs(v.distancia) < std::abs(apartada->distancia)))
        apartada = v;
    std::string texto = "El armario no está contra ninguna pared";
    if (apartada && apartada->distancia > 0)
      texto += ": está a " + textoCm(apartada->distancia) + " cm de la pared " +
               std::to_string(apartada->k);
    else if (apartada)
      texto += ": se mete " + textoCm(-apartada->distancia) + " cm en la pared " +
               std::to_string(apartada->k);
    texto += ". Se construyó contra una pared que luego se movió o se borró, y así no se puede "
             "montar.";
    out.push_back({Gravedad::Error, "armario-sin-pared", texto, kArregloSinPared,
                   ObjetoDiseno{ObjetoDiseno::Tipo::Armario, {}, apartada ? apartada->k : -1}});
  } else {
    for (const TramoSinPared& h : sinPared(suyas, W)) {
      std::string donde;
      if (h.desde <= kMedidaDespreciable)
        donde = "empieza " + textoCm(h.hasta) + " cm antes de la pared " +
                std::to_string(suyas.front().k);
      else if (h.hasta >= W - kMedidaDespreciable)
        donde = "pasa " + textoCm(h.hasta - h.desde) + " cm del final de la pared " +
                std::to_string(suyas.back().k);
      else
        donde =
            "queda sin pared detrás entre " + textoCm(h.desde) + " y " + textoCm(h.hasta) + " cm";
      out.push_back({Gravedad::Error, "armario-fuera-de-pared",
                     "El armario " + donde +
                         ": ese tramo no tiene pared detrás en la que apoyarse ni a la que "
                         "fijarse.",
                     "Alargue la pared hasta el armario, o vuelva a crear el armario sobre ella "
                     "con «Armario» (el interior y las puertas se hacen de nuevo).",
                     ObjetoDiseno{ObjetoDiseno::Tipo::Armario, {}, suyas.front().k}});
    }
  }

  // Against its wall, but on the far side of it from the room: a closed room drawn the other
  // way round, as the wardrobe goes on the right of a wall in the direction it was drawn.
  if (out.empty() && habitacionCerrada(doc) &&
      !dentroDeHabitacion(doc, enPlano(a, {a.size.x / 2, a.size.z / 2})))
    out.push_back(
        {Gravedad::Error, "armario-fuera-de-habitacion",
         "El armario está fuera de la habitación, al otro lado de su pared: se "
         "construye a la derecha de la pared en el sentido en que se dibujó, y la "
         "habitación se dibujó al revés.",
         "Dibuje las paredes de nuevo en el sentido de las agujas del reloj y vuelva a "
         "crear el armario con «Armario».",
         ObjetoDiseno{ObjetoDiseno::Tipo::Armario, {}, suyas.empty() ? -1 : suyas.front().k}});

  // Walls standing inside its footprint.
  for (const ParedVista& v : otras) {
    if (apartada && v.k == apartada->k) continue;
    const Solape s = solapeConArmario(a, cuerpoPared(doc, v.k));
    if (s.ancho() <= kHolguraPared || s.fondo() <= kHolguraPared) continue;
    out.push_back({Gravedad::Error, "armario-atraviesa-pared",
                   "El armario atraviesa la pared " + std::to_string(v.k) + " (" +
                       textoCm(s.ancho()) + " × " + textoCm(s.fondo()) +
                       " cm): no cabe en la habitación tal como está dibujada.",
                   "Haga el armario menos profundo («Profundidad» en «Configurar») o construya "
                   "el armario en otra pared.",
                   ObjetoDiseno{ObjetoDiseno::Tipo::Pared, {}, v.k}});
  }
  return out;
}
