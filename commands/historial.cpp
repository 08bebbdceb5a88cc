// Undo and redo over snapshots of the document.
#include "commands/historial.h"

#include <utility>

#include "commands/diseno.h"

Historial::Historial(std::size_t limite) : limite_(limite > 0 ? limite : 1) {}

void Historial::vaciar() {
  deshacer_.clear();
  rehacer_.clear();
  descartados_ = 0;
  guardado_ = 0;
  fusionAbierta_ = false;
}

bool Historial::registrar(const Pagina& antes, const Pagina& ahora, std::string nombre,
                          Accion vista, std::string fusion) {
  if (mismoDiseno(antes, ahora)) return false;
  // A saved design in between keeps the steps apart: undo must be able to reach it.
  const bool unir = fusionAbierta_ && !fusion.empty() && !deshacer_.empty() &&
                    deshacer_.back().fusion == fusion && guardado_ != posicion();
  fusionAbierta_ = !fusion.empty();
  if (unir) return true;
  // The steps that were undone cannot be redone after a new change; if the saved design
  // was one of them, no undo reaches it any more.
  rehacer_.clear();
  if (guardado_ && *guardado_ > posicion()) guardado_.reset();
  deshacer_.push_back(Paso{antes, std::move(nombre), vista, std::move(fusion)});
  if (deshacer_.size() > limite_) {
    deshacer_.pop_front();
    ++descartados_;
  }
  return true;
}

std::string Historial::nombreDeshacer() const {
  return deshacer_.empty() ? std::string() : deshacer_.back().nombre;
}

std::string Historial::nombreRehacer() const {
  return rehacer_.empty() ? std::string() : rehacer_.back().nombre;
}

Accion Historial::vistaDeshacer() const {
  return deshacer_.empty() ? Accion::Count : deshacer_.back().vista;
}

Accion Historial::vistaRehacer() const {
  return rehacer_.empty() ? Accion::Count : rehacer_.back().vista;
}

bool Historial::deshacer(Pagina& doc) {
  if (deshacer_.empty()) return false;
  Paso paso = std::move(deshacer_.back());
  deshacer_.pop_back();
  rehacer_.push_back(Paso{doc, paso.nombre, paso.vista, {}});
  restaurar(doc, std::move(paso.documento));
  fusionAbierta_ = false;
  return true;
}

bool Historial::rehacer(Pagina& doc) {
  if (rehacer_.empty()) return false;
  Paso paso = std::move(rehacer_.back());
  rehacer_.pop_back();
  deshacer_.push_back(Paso{doc, paso.nombre, paso.vista, {}});
  restaurar(doc, std::move(paso.documento));
  fusionAbierta_ = false;
  return true;
}

void Historial::marcarGuardado() {
  guardado_ = posicion();
  fusionAbierta_ = false;
}
