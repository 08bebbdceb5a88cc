// The one-sentence explanations of the commands, for tool tips and the status bar.
#include "app/explicaciones.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>

// Gives each action its fixed sentence, shared by consejo's tool tips and the status bar. Count,
// or any value not listed, leaves the switch and yields an empty string.
QString explicacion(Accion a) {
  switch (a) {
  case Accion::ArchivoNuevo:
    return "Empieza un diseño nuevo, vacío.";
  case Accion::ArchivoAbrir:
    return "Abre un proyecto guardado (.qvp).";
  case Accion::ArchivoGuardar:
    return "Guarda el proyecto en su archivo .qvp.";
  case Accion::ArchivoGuardarComo:
    return "Guarda el proyecto en un archivo nuevo.";
  case Accion::ArchivoExportar:
    return "Escribe el pedido (.q2t) para el programa de pedidos.";
  case Accion::ArchivoImprimir:
    return "Muestra la vista previa de las hojas del proyecto y las imprime.";
  case Accion::ArchivoConfigurar:
    return "Datos del cliente, tamaño de los iconos y medidas del próximo armario.";
  case Accion::ArchivoSalir:
    return "Cierra Quarvel.";
  case Accion::AyudaAcercade:
    return "Nombre y edición del programa.";
  case Accion::HerramientasSeleccionar:
    return "Con un clic elige una pared, un cajeado, un hueco o un panel de puerta.";
  case Accion::HerramientasMover:
    return "Arrastre paredes, cajeados, baldas, divisiones, accesorios y perfiles.";
  case Accion::HerramientasZoom:
    return "Suba o baje el ratón para acercar o alejar el plano; un clic fija la escala.";
  case Accion::HerramientasSnap:
    return "Los puntos nuevos se ajustan a la rejilla.";
  case Accion::HerramientasRejilla:
    return "Muestra u oculta la rejilla del plano.";
  case Accion::HerramientasCinta:
    return "Muestra las medidas de las paredes en el plano y de los huecos en el interior.";
  case Accion::HerramientasPrecision:
    return "Movimientos finos al arrastrar en las vistas frontal y de puertas.";
  case Accion::HerramientasBorrar:
    return "Borra lo elegido: pared, cajeado, balda, división, accesorio o perfil.";
  case Accion::HerramientasC_Tipo:
    return "Cambia la balda elegida entre fija y extraíble, o el tipo de la puerta elegida.";
  case Accion::VerSuperior:
    return "El plano de la habitación, visto desde arriba.";
  case Accion::VerFrontal:
    return "El interior del armario, visto de frente.";
  case Accion::VerPuertas:
    return "Las puertas del armario, vistas de frente.";
  case Accion::Ver_3D:
    return "El diseño en 3D: arrastre para girarlo, con el botón derecho para acercarlo.";
  case Accion::VerParedes:
    return "En 3D, la habitación entera o solo el armario.";
  case Accion::VerArmario:
    return "En 3D, muestra u oculta el armario.";
  case Accion::VerPuerta:
    return "En 3D, muestra u oculta las puertas.";
  case Accion::CrearPared:
    return "Dibuja paredes: un clic en cada esquina, doble clic para terminar.";
  case Accion::CrearCajeado:
    return "Dibuja un pilar o cajeado: un clic en una esquina y otro en la opuesta.";
  case Accion::CrearMueble:
    return "Construye el armario contra la pared elegida en el plano.";
  case Accion::CrearDivision:
    return "Parte el hueco elegido con divisiones verticales; cada pulsación añade una.";
  case Accion::CrearBalda:
    return "Parte el hueco elegido, o el panel de puerta elegido, con baldas horizontales.";
  case Accion::CrearPuertas:
    return "Añade una puerta corredera; las puertas se reparten por el frente.";
  case Accion::CrearBorrarP:
    return "Quita una puerta; las demás conservan sus paneles y acabados.";
  case Accion::ArchivoExportarPiezas:
    return "Escribe la lista de piezas del diseño en un archivo CSV.";
  case Accion::EditarDeshacer:
    return "Deshace el último cambio del diseño.";
  case Accion::EditarRehacer:
    return "Vuelve a hacer el cambio deshecho.";
  case Accion::ArchivoExportarPDF:
    return "Escribe las hojas impresas del proyecto en un archivo PDF.";
  case Accion::AyudaManual:
    return "Abre el manual de uso, paso a paso.";
  case Accion::VerComprobaciones:
    return "Lista lo que fallaría al montar el armario en casa del cliente, y cómo arreglarlo.";
  case Accion::VerAjustar:
    return "Encaja el plano entero en la vista; en la vista 3D, vuelve a encuadrar el armario.";
  // Count has no sentence of its own and falls through to the empty result.
  case Accion::Count:
    break;
  }
  return {};
}

// Builds rich text: the name in bold, then the shortcut in italics after two non-breaking spaces,
// then the sentence on its own line. Every piece is HTML-escaped, so a "<" or "&" in a name shows
// literally. For example, nombre "Abrir" and atajo "Ctrl+O" give
// "<b>Abrir</b>&nbsp;&nbsp;<i>Ctrl+O</i><br>Abre un proyecto guardado (.qvp).".
QString consejo(Accion a, const QString& nombre, const QString& atajo) {
  QString texto = "<b>" + nombre.toHtmlEscaped() + "</b>";
  // With no shortcut the italic part and its spacing are left out entirely.
  if (!atajo.isEmpty()) texto += "&nbsp;&nbsp;<i>" + atajo.toHtmlEscaped() + "</i>";
  const QString frase = explicacion(a);
  // An empty sentence adds no line break, so the tip is then just the name and shortcut.
  if (!frase.isEmpty()) texto += "<br>" + frase.toHtmlEscaped();
  return texto;
}

// The name is the button's current tool tip. A second call on the same button would therefore
// escape and wrap the HTML already built, so each button gets this once.
void ponerConsejo(QAbstractButton* b, const QAction* accion, Accion a) {
  // A null accion means no shortcut is shown. NativeText writes the key sequence in the platform's
  // own notation.
  const QString atajo = accion ? accion->shortcut().toString(QKeySequence::NativeText) : QString();
  b->setToolTip(consejo(a, b->toolTip(), atajo));
}
