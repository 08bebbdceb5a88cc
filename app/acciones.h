// The action table of the main window: every command with its category, caption, initial
// tag, shortcut and handler, and the tags that hold the state of the tools and views.
#pragma once

#include <array>

#include "base/host.h"

class QAction;
class TForm1;

// How an action runs when triggered.
enum class Manejador {
  Cambiar, // HerramientasCambiar: a tool or visibility switch
  Vista,   // VerCambiar: one of the four views
  Comando, // a command handler of its own
};

struct DefAccion {
  Accion id;
  const char* nombre;    // object name of the QAction
  const char* categoria; // Archivo, Ayuda, Herramientas, Ver, Crear
  const char* caption;   // with "&" before the letter that picks it in its menu
  int tagInicial;
  const char* atajo; // portable key sequence text; empty for none
  Manejador tipo;
  void (TForm1::*comando)(); // only for Manejador::Comando
};

class Acciones {
public:
  static constexpr int N = static_cast<int>(Accion::Count);

  static const DefAccion& def(Accion a);
  // The action whose object name is `nombre`; Accion::Count when there is none.
  static Accion porNombre(const char* nombre);

  // Makes one QAction per row, owned by the window and triggering its handler.
  void crear(TForm1& form);

  int tag(Accion a) const { return tags_[i(a)]; }
  void setTag(Accion a, int v) { tags_[i(a)] = v; }
  QAction* accion(Accion a) const { return acciones_[i(a)]; }

  // Image index of an action as its menu items show it; -1 is none.
  int imagen(Accion a) const { return imagenes_[i(a)]; }
  void setImagen(Accion a, int indice);

private:
  static int i(Accion a) { return static_cast<int>(a); }
  std::array<int, N> tags_{};
  std::array<int, N> imagenes_{};
  std::array<QAction*, N> acciones_{};
};
