// Construction and the two resets of the document.
#include "document/pagina.h"

#include "base/host.h"

// A year of two characters or fewer is kept whole: 5, 3, 9 gives "5/3/9".
std::string fechaCorta(int dia, int mes, int anio) {
  // The year is written in full and its first two characters dropped.
  const std::string year = std::to_string(anio);
  return std::to_string(dia) + "/" + std::to_string(mes) + "/" +
         (year.size() > 2 ? year.substr(2) : year);
}

// Some fields keep their values across this reset: guia, pasoAjuste, cursorEsActual, origenEjes
// and distanciaCamara are not touched here.
void Pagina::reiniciar(const Host& host) {
  nombre.clear();
  direccion.clear();
  localidad.clear();
  telefono.clear();
  movil.clear();
  fecha.clear();
  fechaEntrega.clear();

  puntos.clear();
  puertas.clear();
  cajeados.clear();

  tipoPedido = 0;
  grosor = 10;
  altura = 250;
  moldura = 0;
  interior.clear();

  puntoActual = MPunto();
  puntoCursor = MPunto();
  origenMovido = MPunto();
  finMovido = MPunto();
  esquina1.reset();
  esquina2.reset();

  inicioArrastre = Punto();
  desplazamiento = Punto();
  normalActual = Punto();
  puntosAux.fill(Punto());
  valoresAux.fill(0);
  moviendoPlano = false;
  moviendoFrontal = false;
  longitudActual = 0;

  fovy = 45;
  zNear = 15;
  zFar = 13000;
  escala = 1.0;
  origenPlanoX = origenPlanoY = 0;
  // The plan size reads escala, so escala is set to 1 first. A panel of 800 by 600 then gives
  // anchoPlano 800 and altoPlano 600.
  altoPlano = trunca(host.planPanelHeight() * escala);
  anchoPlano = trunca(host.planPanelWidth() * escala);
  escalaFrontalY = 1.0;
  escalaFrontalX = 1.0;
  izquierdaFrontal = 0;
  verGuia = false;
  pasoRejilla = 25;
  anguloActual = 0;
  dibujando = false;

  armario.reset();

  profundidad = 64;
  altillo = 5;
  zocalo = 6;
  grosorF = 2;
  espacioPuertas = 8;
  espesorBalda = 2;
  anchoPerfil = 3;
  numDivision = numBalda = numBaldaPuerta = 1;
  numPuertas = 0;
  seleccionEsHueco = true;
  puertaSeleccionada = resaltadoPlano = resaltadoFrontal = resaltadoPuertas = movidoPlano =
      movidoFrontal = cajeadoSeleccionado = contadorFrontal = contadorPuertas = seleccionFrontal =
          seleccionPuertas = -1;
  precision = false;

  // This also sets archivo back to kArchivoNuevo and clears the order-form choices and tallies.
  reiniciarPedido();

  // The date is written last, so the fecha cleared above ends up as today's short date.
  const Fecha hoy = host.today();
  fecha = fechaCorta(hoy.dia, hoy.mes, hoy.anio);
}

// The client details and both dates are left alone. Only the order-form choices, the tallies and
// the file name return to their start values.
void Pagina::reiniciarPedido() {
  recuentos.fill(0);
  recuentoA = recuentoB = 0;
  archivo = kArchivoNuevo;
  madera = terminal = numTerminal = 0;
  conColor = false;
  letraC = numeroC = -1;
  muestra = perfilEsMadera = false;
  perfilMadera = 0;
  perfilEsAluminio = false;
  perfilAluminio = 0;
  lNormal = lViselada = lMadera = persiana = lColor = lOxidoCol = lMelamina = cTraslucido =
      cTRasDise = cTMadera = 0;
  costadoIzq = costadoDer = 0;
}
