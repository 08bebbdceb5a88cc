// The few things the model asks of the main window, behind one interface that tests fill.
#pragma once

#include <string>

// Every action of the main window. The window keeps each action's integer tag
// (1 on, 0 off); commands and view paths read and write them through Host.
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
  // The cut list of the design as a CSV file.
  ArchivoExportarPiezas,
  // Undo and redo of the design.
  EditarDeshacer,
  EditarRehacer,
  // Printing: the printed set written to a PDF file.
  ArchivoExportarPDF,
  // The design checks' panel, shown and hidden.
  VerComprobaciones,
  // The user's manual, shipped with the program (F1).
  AyudaManual,
  // The top view fitted to the room.
  VerAjustar,
  Count
};

struct Fecha {
  int dia = 0, mes = 0, anio = 0;
};

// What the document and the design commands need from the window: the tags of its actions,
// the size of its main view, a message box and today's date. Passed in by reference to
// whatever needs it; nothing reaches the window through a global.
class Host {
public:
  virtual ~Host() = default;

  virtual int tag(Accion a) const = 0;
  virtual void setTag(Accion a, int value) = 0;
  bool tagOn(Accion a) const { return tag(a) != 0; }

  // Size of the main OpenGL view OGLP1, in pixels.
  virtual int planPanelWidth() const = 0;
  virtual int planPanelHeight() const = 0;
  // A plain modal message box with a fixed text.
  virtual void message(const std::string& text) = 0;
  // The date the delivery-date picker is set to on a reset: today.
  virtual Fecha today() const = 0;
  // A question before a change that would lose part of the design: `text` with two buttons,
  // `goOn` and "Cancelar". True when the user chose `goOn`. A host with nobody to ask (the
  // command-line tasks, printing) goes on, as the commands did before they asked.
  virtual bool ask(const std::string& /*text*/, const std::string& /*goOn*/) { return true; }
};
