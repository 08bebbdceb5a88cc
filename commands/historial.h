// The undo and redo history of the design: whole snapshots of the document, which is small
// enough to keep a few hundred of, with the name of each change and the view it was made in.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/host.h"
#include "document/pagina.h"

class Historial {
public:
  // Steps kept for undo; the oldest go first, so memory stays bounded.
  static constexpr std::size_t kPasos = 250;

  explicit Historial(std::size_t limite = kPasos);

  // Forgets every step: a new design, or one just opened, which is the one on disk.
  void vaciar();

  // A change the user made: `antes` is the document as it was, `ahora` as it is. Nothing is
  // kept when the design did not change (a click that only selects, a hover, a zoom). A
  // change with the same `fusion` as the step just recorded joins it, so that typing a
  // number or dragging a scroll bar is one step; an empty `fusion` never joins. Returns
  // whether the design changed.
  bool registrar(const Pagina& antes, const Pagina& ahora, std::string nombre, Accion vista,
                 std::string fusion = {});

  bool puedeDeshacer() const { return !deshacer_.empty(); }
  bool puedeRehacer() const { return !rehacer_.empty(); }
  // What the next undo and redo take back or make again ("División"), and the view it was
  // made in; empty and Accion::Count when there is none.
  std::string nombreDeshacer() const;
  std::string nombreRehacer() const;
  Accion vistaDeshacer() const;
  Accion vistaRehacer() const;
  std::size_t pasosDeshacer() const { return deshacer_.size(); }
  std::size_t pasosRehacer() const { return rehacer_.size(); }
  std::size_t limite() const { return limite_; }

  // `doc` goes back to the design and selection before the last change (forward again for
  // redo); its view stays. False, and nothing changes, when there is nothing to take.
  bool deshacer(Pagina& doc);
  bool rehacer(Pagina& doc);

  // The design as it stands is the one on disk.
  void marcarGuardado();
  // The design differs from every file and no undo leads back to one (a recovered copy).
  void marcarSinGuardar() { guardado_.reset(); }
  // The design differs from the one on disk.
  bool modificado() const { return guardado_ != posicion(); }

private:
  struct Paso {
    Pagina documento; // before the change for undo, after it for redo
    std::string nombre;
    Accion vista = Accion::Count;
    std::string fusion;
  };

  // Where the design stands in the whole history: every step ever recorded and not undone,
  // counting those the limit dropped.
  long posicion() const { return descartados_ + static_cast<long>(deshacer_.size()); }

  std::size_t limite_;
  std::deque<Paso> deshacer_;
  std::vector<Paso> rehacer_;
  long descartados_ = 0;
  std::optional<long> guardado_ = 0;
  // The last step may take the next change of the same kind.
  bool fusionAbierta_ = false;
};
