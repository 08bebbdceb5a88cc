// What the measures panel asks of the main window.
#pragma once

class Pagina;
class RegistroCambios;

class MeasuresHost {
public:
  virtual ~MeasuresHost() = default;

  // The design the fields show and edit.
  virtual Pagina& documento() = 0;
  // The record each value typed in is one step of.
  virtual RegistroCambios& cambios() = 0;
  // The main view shows the edit at once.
  virtual void repaintOGLP1() = 0;
};
