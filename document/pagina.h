// The document: the room, the wardrobe, its doors, the defaults, the order form, and the
// view and selection state the views and mouse handlers share. Plain data: a copy is a
// snapshot of the whole design, and two documents compare equal field by field.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/deep_ptr.h"
#include "base/geometria.h"
#include "doors/puerta.h"
#include "room/guia.h"
#include "room/pared.h"
#include "room/pilar.h"
#include "wardrobe/armario.h"

class Host;

// The file name of a new document: a name of no file of its own.
inline constexpr const char* kArchivoNuevo = "ejemplo.qvp";

class Pagina {
public:
  bool operator==(const Pagina&) const = default;

  // A new empty project (start-up, "Nuevo", before a file is read): the plan takes the
  // size of the host's main view and the order date is the host's today.
  void reiniciar(const Host& host);
  // Clears the order form, the tallies and the file name.
  void reiniciarPedido();

  // The wall chain (walls.cpp): wall k runs from point k-1 to point k.
  void anadirPunto(MPunto& p);
  void recalcularParedes(int k);
  void borrarParedSeleccionada();
  void moverPared(int k);
  // The box of wall k: on the floor from point k-1 to point k, its thickness on the
  // side of its normal.
  Pared paredDe(int k) const;
  // Snaps a new wall or cajeado point to the grid when `activo`.
  void ajustarARejilla(MPunto& p, bool activo) const;

  // Cajeados (pilar.cpp).
  void moverCajeado(int k);
  void borrarCajeadoSeleccionado();

  int numPuntos() const { return static_cast<int>(puntos.size()); }
  int numParedes() const { return numPuntos() > 1 ? numPuntos() - 1 : 0; }
  int numCajeados() const { return static_cast<int>(cajeados.size()); }

  // Client data.
  std::string nombre, direccion, localidad, telefono, movil;
  std::string archivo; // kArchivoNuevo until the design is saved or opened
  std::string fecha = "0/0/00";
  std::string fechaEntrega = "0/0/00";

  // Order-form choices.
  int madera = 0, terminal = 0, numTerminal = 0;
  bool conColor = false;
  int letraC = -1, numeroC = -1;
  bool muestra = false;
  bool perfilEsMadera = false;
  int perfilMadera = 0;
  bool perfilEsAluminio = false;
  int perfilAluminio = 0;
  int lNormal = 0, lViselada = 0, lMadera = 0, persiana = 0, lColor = 0, lOxidoCol = 0,
      lMelamina = 0, cTraslucido = 0, cTRasDise = 0, cTMadera = 0;
  int costadoIzq = 0, costadoDer = 0;

  // Room settings and order scope.
  int tipoPedido = 0;
  int grosor = 10;
  int altura = 250;
  int moldura = 0;
  std::string interior;

  // Interaction points.
  MPunto puntoActual, puntoCursor, origenMovido, finMovido;
  std::optional<MPunto> esquina1, esquina2;
  Punto inicioArrastre;
  Punto desplazamiento;
  std::array<Punto, 5> puntosAux;
  Punto normalActual;
  std::array<double, 5> valoresAux{};
  // puntoCursor stands for the same point as puntoActual: set when a cajeado is made
  // before any wall point, so the rubber band then has no length.
  bool cursorEsActual = false;
  bool moviendoPlano = false;
  bool moviendoFrontal = false;
  float longitudActual = 0;

  // The room.
  std::deque<MPunto> puntos;
  std::vector<Pilar> cajeados;

  // View constants and plan view state.
  double fovy = 45, zNear = 15, zFar = 13000;
  int altoPlano = 0, anchoPlano = 0;
  double escala = 1.0;
  double escalaFrontalX = 1.0, escalaFrontalY = 1.0;
  int izquierdaFrontal = 0;
  DeepPtr<Guia> guia;
  bool verGuia = false;
  int pasoRejilla = 25;
  // The step new wall and cajeado points snap to while "Snap" is on: 1, 5, 10 or 25 cm.
  int pasoAjuste = 25;
  // The plan point at the top-left corner of the top view, where panning has taken it.
  double origenPlanoX = 0, origenPlanoY = 0;
  float anguloActual = 0;
  Punto origenEjes;
  bool dibujando = false;
  DeepPtr<Armario> armario;
  std::vector<Puerta> puertas;

  // Construction defaults of a new wardrobe.
  double profundidad = 64, altillo = 5, zocalo = 6, grosorF = 2, espacioPuertas = 8,
         espesorBalda = 2, anchoPerfil = 3;

  // Counters and flags of the wardrobe commands.
  int numDivision = 1, numBalda = 1, numBaldaPuerta = 1, numPuertas = 0;
  bool seleccionEsHueco = true;

  // Selection indices; -1 is none.
  int puertaSeleccionada = -1, resaltadoPlano = -1, resaltadoFrontal = -1, resaltadoPuertas = -1,
      movidoPlano = -1, movidoFrontal = -1, cajeadoSeleccionado = -1, contadorFrontal = -1,
      contadorPuertas = -1, seleccionFrontal = -1, seleccionPuertas = -1;

  // The 3-D camera's distance and the order-form tallies.
  float distanciaCamara = 0;
  std::array<int, 16> recuentos{};
  int recuentoA = 0, recuentoB = 0;
  bool precision = false;
};

// d/m/yy without leading zeros: 5 March 2009 gives "5/3/09".
std::string fechaCorta(int dia, int mes, int anio);
