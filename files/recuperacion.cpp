// Recovery copies: written through QSaveFile, so a crash in the middle of a write leaves the
// previous copy whole; owned through QLockFile, whose lock names the running program and is
// found stale once that program is gone, whatever way it ended.
#include "files/recuperacion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <fstream>

#include "files/proyecto_reader.h"
#include "files/proyecto_writer.h"

namespace {

QString q(const std::string& s) { return QFile::decodeName(s.c_str()); }
std::string s(const QString& q) { return QFile::encodeName(q).toStdString(); }

// The copy, the project it came from, and the lock of the program that keeps it.
QString copia(const std::string& base) { return q(base) + ".qvp"; }
QString origen(const std::string& base) { return q(base) + ".txt"; }
QString cerrojo(const std::string& base) { return q(base) + ".lock"; }

bool escribir(const QString& ruta, const std::string& texto) {
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const auto n = static_cast<qint64>(texto.size());
  if (f.write(texto.data(), n) != n) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

// A lock held for as long as its program runs: never taken for stale because of its age,
// only because the program that holds it is gone.
std::unique_ptr<QLockFile> tomar(const QString& ruta) {
  auto lock = std::make_unique<QLockFile>(ruta);
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

} // namespace

std::string carpetaRecuperacion() {
  QString datos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (datos.isEmpty()) datos = QDir::home().filePath(".local/share");
  return s(QDir(datos).filePath("Quarvel/recuperacion"));
}

Recuperacion::Recuperacion(std::string carpeta) : carpeta_(std::move(carpeta)) {
  if (!QDir().mkpath(q(carpeta_))) return;
  // The process number and a random part: a later program that gets the same number from
  // the system still takes a name of its own.
  const QString nombre = QStringLiteral("sesion-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
  base_ = s(QDir(q(carpeta_)).filePath(nombre));
  lock_ = tomar(cerrojo(base_));
}

Recuperacion::~Recuperacion() = default;

bool Recuperacion::activa() const { return lock_ != nullptr; }

bool Recuperacion::guardar(const Pagina& doc, const std::string& archivo) {
  if (!activa()) return false;
  std::string texto;
  if (!textoProyecto(doc, texto)) return false;
  // The project's name first: a copy is never found without it.
  return escribir(origen(base_), archivo) && escribir(copia(base_), texto);
}

void Recuperacion::borrar() {
  if (!activa()) return;
  QFile::remove(copia(base_));
  QFile::remove(origen(base_));
}

bool Recuperacion::hayCopia() const { return activa() && QFileInfo::exists(copia(base_)); }

std::string Recuperacion::rutaCopia() const { return activa() ? s(copia(base_)) : std::string(); }

void Recuperacion::terminar() {
  borrar();
  lock_.reset(); // QLockFile removes its file when it lets go
}

std::optional<CopiaHuerfana> Recuperacion::buscarHuerfana() {
  if (!activa()) return std::nullopt;
  const QDir dir(q(carpeta_));
  std::optional<CopiaHuerfana> mejor;
  std::unique_ptr<QLockFile> lockMejor;
  for (const QFileInfo& f : dir.entryInfoList({"sesion-*.qvp"}, QDir::Files, QDir::Time)) {
    const std::string base = s(dir.filePath(f.completeBaseName()));
    if (base == base_ || ajenas_.count(base)) continue;
    // A running program holds its lock; a program that is gone left it stale or none.
    std::unique_ptr<QLockFile> lock = tomar(cerrojo(base));
    if (!lock) continue;
    CopiaHuerfana c{base, {}, f.lastModified().toMSecsSinceEpoch()};
    QFile meta(origen(base));
    if (meta.open(QIODevice::ReadOnly)) c.archivo = meta.readAll().toStdString();
    if (!mejor || c.hora > mejor->hora) {
      mejor = c;
      lockMejor = std::move(lock);
    }
  }
  // Locks of program that is gone and left no copy would pile up: they go.
  for (const QFileInfo& f : dir.entryInfoList({"sesion-*.lock"}, QDir::Files)) {
    const std::string base = s(dir.filePath(f.completeBaseName()));
    if (base == base_ || ajenas_.count(base) || (mejor && base == mejor->base)) continue;
    if (QFileInfo::exists(copia(base))) continue;
    if (auto lock = tomar(cerrojo(base))) lock->unlock();
  }
  if (mejor) ajenas_[mejor->base] = std::move(lockMejor);
  return mejor;
}

bool Recuperacion::leer(const CopiaHuerfana& c, Pagina& doc) const {
  std::ifstream in(s(copia(c.base)), std::ios::binary);
  return in && leerProyecto(doc, in);
}

void Recuperacion::descartar(const CopiaHuerfana& c) {
  QFile::remove(copia(c.base));
  QFile::remove(origen(c.base));
  ajenas_.erase(c.base);
}

void Recuperacion::soltar(const CopiaHuerfana& c) { ajenas_.erase(c.base); }
