// Copies of unsaved designs kept while the program runs, so that a crash or a kill loses no
// work. Each running program keeps its own copy beside a lock that says it is still running,
// so two programs never write over each other's copy and none offers a living one's.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

class Pagina;
class QLockFile;

// "Quarvel/recuperacion" in the user's data folder ($XDG_DATA_HOME, else ~/.local/share).
std::string carpetaRecuperacion();

// A copy whose program is no longer running.
struct CopiaHuerfana {
  std::string base;    // its files without their extension
  std::string archivo; // the project it was made from; empty for a design never saved
  long long hora = 0;  // when it was written, milliseconds since the epoch
};

class Recuperacion {
public:
  // Takes this program's place in `carpeta` (made when missing). Without a folder it can
  // write, nothing is kept and nothing is offered.
  explicit Recuperacion(std::string carpeta = carpetaRecuperacion());
  // Lets the lock go but keeps the copy: an end that was not a confirmed exit leaves the
  // design to be offered on the next start.
  ~Recuperacion();
  Recuperacion(const Recuperacion&) = delete;
  Recuperacion& operator=(const Recuperacion&) = delete;

  bool activa() const;
  // This program's copy of `doc`, replacing the last one whole; `archivo` is the project the
  // design was opened from or saved to, if any.
  bool guardar(const Pagina& doc, const std::string& archivo);
  // This program's copy goes: the design was saved, or there is none to keep.
  void borrar();
  bool hayCopia() const;
  std::string rutaCopia() const;
  // A confirmed exit: the copy goes and the lock is let go.
  void terminar();

  // The newest copy left by a program that is gone. Its lock is now held here, so another
  // program starting at the same time does not offer it too, until descartar() or soltar().
  std::optional<CopiaHuerfana> buscarHuerfana();
  // Reads the copy into `doc`, which the caller has just reset.
  bool leer(const CopiaHuerfana& copia, Pagina& doc) const;
  // The copy's files go (recovered into this program, or turned down).
  void descartar(const CopiaHuerfana& copia);
  // The copy stays for a later start.
  void soltar(const CopiaHuerfana& copia);

private:
  std::string carpeta_;
  std::string base_; // this program's files without their extension
  std::unique_ptr<QLockFile> lock_;
  std::map<std::string, std::unique_ptr<QLockFile>> ajenas_;
};
