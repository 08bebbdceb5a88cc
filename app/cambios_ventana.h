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
class Recuperacion;
class TForm1;
struct CopiaHuerfana;

class CambiosVentana : public QObject, public RegistroCambios {
  Q_OBJECT
public:
  explicit CambiosVentana(TForm1& form);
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

  MenuRecientes& recientes() { return *recientes_; }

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
  std::string nombreDelGesto() const;
  Accion vistaActiva() const;
  void irAVista(Accion vista);
  // Actions, buttons and caption brought in line; the recovery copy planned or removed.
  void actualizar();
  void actualizarTitulo();
  void programarCopia();
  void escribirCopia();
  bool aplicarCopia(const CopiaHuerfana& copia);

  TForm1& form_;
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

  std::unique_ptr<MenuRecientes> recientes_;
};
