// The "Medidas exactas" panel of the side bar: the selected wall's length and angle, the
// wardrobe's size and place on its wall, and the selected board's position or accessory's
// height, each typed in cm.
#pragma once

#include <QWidget>
#include <deque>
#include <initializer_list>
#include <optional>

#include "base/geometria.h"
#include "commands/medidas_armario.h"
#include "wardrobe/armario.h"

class Host;
class MeasuresHost;
class QDoubleSpinBox;
class QLabel;

class PanelMedidas : public QWidget {
  Q_OBJECT
public:
  // The panel edits the design of `ventana`; `host` tells the view shown, and refuses values
  // and asks questions for the measures commands. It starts as a child of the main window
  // `principal` and goes into its side bar once it has something to show.
  PanelMedidas(MeasuresHost& ventana, Host& host, QWidget& principal);

  // The fields follow the document: which sections show, their values and limits. A field
  // being edited keeps what the user is typing.
  void actualizar();

  QDoubleSpinBox* longitudPared() const { return longitud_; }
  QDoubleSpinBox* anguloPared() const { return angulo_; }
  QDoubleSpinBox* anchoArmario() const { return ancho_; }
  QDoubleSpinBox* altoArmario() const { return alto_; }
  QDoubleSpinBox* fondoArmario() const { return fondo_; }
  QDoubleSpinBox* distanciaArmario() const { return distancia_; }
  QDoubleSpinBox* posicionTabla() const { return tabla_; }

private:
  // A field with its short caption at (fila, columna) of a section's grid; `accesible` is
  // its full name, for screen readers and the tip.
  QDoubleSpinBox* campo(const char* nombre, const QString& rotulo, const QString& accesible,
                        QWidget* seccion, int fila, int columna);
  // The wall the panel edits: the first selected one in the top view; -1 for none.
  int paredSeleccionada() const;
  void editarPared(bool esLongitud);
  void editarArmario();
  void editarDistancia();
  void editarTabla();
  void cargar(QDoubleSpinBox* s, double valor, double minimo, double maximo);
  // A value was set: the keys go back to the window, so that the views' shortcuts work again.
  void soltarTeclado(std::initializer_list<QDoubleSpinBox*> campos);
  // In the side bar under its captions; hidden with no section to show.
  void colocar();
  struct ColocarAlSalir;

  MeasuresHost& ventana_;
  Host& host_;
  QWidget& principal_;
  QWidget* lateral_ = nullptr;
  QWidget* pared_;
  QWidget* armario_;
  QWidget* tablaSeccion_;
  QDoubleSpinBox* longitud_;
  QDoubleSpinBox* angulo_;
  QDoubleSpinBox* ancho_;
  QDoubleSpinBox* alto_;
  QDoubleSpinBox* fondo_;
  QDoubleSpinBox* distancia_;
  QDoubleSpinBox* tabla_;
  QLabel* rotuloTabla_;
  QLabel* limitesTabla_;
  bool cargando_ = false;
  // Which sections the document calls for, applied together by colocar().
  bool verPared_ = false, verArmario_ = false, verTabla_ = false;

  // What the limits were last worked out for: finding them repeats drags on copies, so they
  // are found again only when the wardrobe or the room changed.
  std::optional<Armario> armarioVisto_;
  std::deque<MPunto> puntosVistos_;
  int alturaVista_ = 0;
  bool frontalVisto_ = false;
  LimitesArmario limites_;
  std::optional<TablaSeleccionada> tablaVista_;
  // The board being edited: kept once the pointer leaves it, until something else is clicked.
  std::optional<CaminoHueco> caminoTabla_, caminoVisto_;
  // The same for an accessory, edited in the board's section while no board is.
  std::optional<CaminoAccesorio> caminoAccesorio_;
};
