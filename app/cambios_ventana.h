// The window's side of never losing a design: undo and redo of every change, the unsaved
// mark in the caption, the question before a design with changes is dropped, the copy kept
// for crash recovery, and the list of recent projects.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "commands/historial.h"
#include "views/raton.h"
#include "widgets/registro_cambios.h"

class MenuRecientes;
class QAction;
class QWidget;
class Recuperacion;
struct CopiaHuerfana;

// What the window's record of changes asks of the window it serves.
class UndoHost {
public:
  virtual ~UndoHost() = default;

  // The design whose changes are kept.
  virtual Pagina& documento() = 0;
  // The tags: the view shown and the tool in use name a gesture and are where a step was made.
  virtual int tag(Accion a) const = 0;
  // "Deshacer" and "Rehacer" name the step they would take.
  virtual QAction* accion(Accion a) const = 0;
  // Undo and redo go back to the view a step was made in.
  virtual void VerCambiar(Accion vista) = 0;
  // The design replaced as a whole (undo, redo, a recovery): the controls follow it and the
  // main view shows it.
  virtual void controlesDesdeDocumento() = 0;
  virtual void repaintOGLP1() = 0;
  // Every change recorded is checked, also one that repaints nothing (the order form).
  virtual void comprobarDeNuevo() = 0;
  // "Guardar" in the question before changes are dropped; true when the design was written.
  virtual bool guardar() = 0;
  // A recovered copy is read into a new design; a copy that cannot be read is said.
  virtual void nuevoDiseno() = 0;
  virtual void message(const std::string& text) = 0;
  // A project opened or saved goes to the head of the recent ones.
  virtual MenuRecientes& recientes() = 0;
};

class CambiosVentana : public QObject, public RegistroCambios {
  Q_OBJECT
public:
  // The changes of the design of `ventana`; `principal` is the main window, whose caption
  // shows the project and the unsaved mark, and over which the questions open.
  CambiosVentana(UndoHost& ventana, QWidget& principal);
  ~CambiosVentana() override;

  // A change of the window's commands, from empezar() to terminar(): one step.
  void empezar(const std::string& nombre) override;
  void terminar() override;
  // A change made outside the commands (the cajeado panel): `antes` is the document before.
  // Changes with the same `fusion` one after another make one step.
  void registrarSuelto(const Pagina& antes, const std::string& nombre, const std::string& fusion);

  // The mouse in the main view: from a left press to its release is one step (a drag, a wall
  // point, a cajeado), however many moves it takes.
  void alPulsar(const EventoRaton& ev);
  void alSoltar(const EventoRaton& ev);
  // Escape: the drag under way is dropped and the design is as it was before the press.
  void soltarGesto();

  // "Deshacer" and "Rehacer": the design, its selection and the view it was changed in.
  void deshacer();
  void rehacer();
  const Historial& historial() const { return historial_; }
  bool modificado() const { return historial_.modificado(); }
  // Whether the design has changes no file holds, a drag under way included.
  bool conCambiosSinGuardar();

  // What happened to the design as a whole. New: nothing to undo, no file. Opened or saved:
  // the design is the one in `ruta`. Recovered: a design with changes that no file holds,
  // made from project `archivo` when it is not empty.
  void disenoNuevo();
  void disenoAbierto(const std::string& ruta);
  void disenoGuardado(const std::string& ruta);
  void disenoRecuperado(const std::string& archivo);
  // The project file "Guardar" writes without asking; empty for a design never saved or opened.
  const std::string& rutaEnDisco() const { return rutaEnDisco_; }

  // Before a design with unsaved changes is dropped (Nuevo, Abrir..., Salir, closing, a
  // project named on the command line): "¿Guardar los cambios de <nombre>?" with "Guardar",
  // "No guardar" and "Cancelar". True when the caller may go on: no changes, saved, or not
  // wanted; false on "Cancelar" or when the save did not happen.
  bool preguntarAntesDePerder();

  // At start-up: a copy left by a program that ended without saving is offered.
  void ofrecerRecuperacion();
  // The exit is confirmed: this program's copy goes.
  void salidaConfirmada();
  const Recuperacion& recuperacion() const { return *recuperacion_; }

private:
  struct Gesto {
    Pagina antes;
    std::string nombre;
    Accion vista;
  };

  void registrar(const Pagina& antes, const std::string& nombre, Accion vista,
                 const std::string& fusion = {});
  // The drag under way becomes a step now; true when there was one.
  bool cerrarGesto();
  bool tagOn(Accion a) const { return ventana_.tag(a) != 0; }
  std::string nombreDelGesto() const;
  Accion vistaActiva() const;
  void irAVista(Accion vista);
  // Actions, buttons and caption brought in line; the recovery copy planned or removed.
  void actualizar();
  void actualizarTitulo();
  void programarCopia();
  void escribirCopia();
  bool aplicarCopia(const CopiaHuerfana& copia);

  UndoHost& ventana_;
  QWidget& principal_;
  Historial historial_;
  int profundidad_ = 0;
  std::optional<Pagina> antes_;
  std::string nombre_;
  Accion vista_ = Accion::Count;
  bool reabrirGesto_ = false;
  std::optional<Gesto> gesto_;

  std::string rutaEnDisco_;
  std::string nombreEnTitulo_; // the project the caption names; empty for none

  std::unique_ptr<Recuperacion> recuperacion_;
  QTimer rafaga_; // the copy is written once a burst of changes is over...
  QTimer tope_;   // ...and never more than a minute after the first change it misses
  bool copiaAtrasada_ = false;
};
