// The few things the model asks of the main window, behind one interface that tests fill.
#pragma once

#include <string>

// Every action of the main window. The window keeps each action's integer tag
// (1 on, 0 off); the model and the view paths read and write them through Host.
enum class Accion {
  ArchivoNuevo,
  ArchivoAbrir,
  ArchivoGuardar,
  ArchivoGuardarComo,
  ArchivoExportar,
  ArchivoImprimir,
  ArchivoConfigurar,
  ArchivoSalir,
  AyudaAcercade,
  HerramientasSeleccionar,
  HerramientasMover,
  HerramientasZoom,
  HerramientasSnap,
  HerramientasRejilla,
  HerramientasCinta,
  HerramientasPrecision,
  HerramientasBorrar,
  HerramientasC_Tipo,
  VerSuperior,
  VerFrontal,
  VerPuertas,
  Ver_3D,
  VerParedes,
  VerArmario,
  VerPuerta,
  CrearPared,
  CrearCajeado,
  CrearMueble,
  CrearDivision,
  CrearBalda,
  CrearPuertas,
  CrearBorrarP,
  Count
};

// The popup menus the view paths put on a panel.
enum class Popup { None, OGLP1_S, OGLP1_F_S, OGLP1_F_M, OGLP1_F_S_P };

struct Fecha {
  int dia = 0, mes = 0, anio = 0;
};

class Host {
public:
  virtual ~Host() = default;

  virtual int tag(Accion a) const = 0;
  virtual void setTag(Accion a, int value) = 0;

  // Size of the main OpenGL view OGLP1, in pixels.
  virtual int planPanelWidth() const = 0;
  virtual int planPanelHeight() const = 0;
  // Position of the "Medidas" scroll bar TPEscal (0 to 40).
  virtual int escalaPosition() const = 0;
  // Print page number: 0 outside printing.
  virtual int printPage() const = 0;
  // A plain modal message box with a fixed text.
  virtual void message(const std::string& text) = 0;
  // The date the delivery-date picker is set to on a reset: today.
  virtual Fecha today() const = 0;

  // Window-side effects of the view paths.
  virtual void setPopup(Popup p) = 0;
  virtual void syncControls() = 0;          // buttons and popup checks from the tags
  virtual void syncVisibilityButtons() = 0; // VParedBoton, VArmarioBoton, VPuertaBoton
  virtual void showCajeadosPanel(bool visible) = 0;
  virtual void repaintOGLP2() = 0;
  virtual void repaintOGLP1() = 0;
  // Loads the cajeado panel FCajeados from cajeado k.
  virtual void cajeadoSelec(int) {}
  // Makes the main view's OpenGL context current (for picking outside a paint).
  virtual void makeCurrentOGLP1() {}
};

// The one host of the program (the main window), or a test's.
Host& host();
void setHost(Host* h);

// Short forms for the tag reads that fill the drawing code.
inline bool tagOn(Accion a) { return host().tag(a) != 0; }
