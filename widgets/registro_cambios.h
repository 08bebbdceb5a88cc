// The record of the design's changes that makes each of them one step of "Deshacer". The main
// window keeps it; panels and dialogs are handed this much of it, not the window.
#pragma once

#include <string>

class RegistroCambios {
public:
  virtual ~RegistroCambios() = default;

  // A change from empezar() to terminar() (CambioDiseno below): one step named `nombre` as
  // the user knows the command ("División"). A change inside another (the configuration
  // opened from the order form) is part of the outer one.
  virtual void empezar(const std::string& nombre) = 0;
  virtual void terminar() = 0;
};

// One change of the design, recorded when it goes out of scope.
class CambioDiseno {
public:
  CambioDiseno(RegistroCambios& cambios, const std::string& nombre) : cambios_(cambios) {
    cambios_.empezar(nombre);
  }
  ~CambioDiseno() { cambios_.terminar(); }
  CambioDiseno(const CambioDiseno&) = delete;
  CambioDiseno& operator=(const CambioDiseno&) = delete;

private:
  RegistroCambios& cambios_;
};
