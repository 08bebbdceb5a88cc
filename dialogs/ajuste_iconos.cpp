// The icon-size setting in the user's configuration folder.
#include "dialogs/ajuste_iconos.h"

#include <QSettings>

namespace {

// The key the setting has always lived under; its value is the key's default text.
constexpr const char* kClave = "Software/Quarvel/Iconos";
// Together with the native format and user scope, these two names choose where QSettings keeps the
// value.
constexpr const char* kOrganizacion = "Quarvel";
constexpr const char* kPrograma = "Quarvel";

// Only the exact texts "1", "2" and "3" count. Anything else, including an empty or missing value,
// gives Ninguna.
EleccionIconos deTexto(const QString& valor) {
  if (valor == "1") return EleccionIconos::Pequenos;
  if (valor == "2") return EleccionIconos::Medianos;
  if (valor == "3") return EleccionIconos::Grandes;
  return EleccionIconos::Ninguna;
}

} // namespace

EleccionIconos leerEleccionIconos() {
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrganizacion, kPrograma);
  if (!s.contains(kClave)) {
    // A missing key is written and synced at once, so later reads find "2", Medianos, stored.
    s.setValue(kClave, "2");
    s.sync();
  }
  return deTexto(s.value(kClave).toString());
}

EleccionIconos eleccionIconosAlArrancar() {
  const QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrganizacion, kPrograma);
  // The const QSettings only reads, so a missing key is not created here.
  if (!s.contains(kClave)) return EleccionIconos::Medianos;
  return deTexto(s.value(kClave).toString());
}

void guardarEleccionIconos(EleccionIconos e) {
  if (e == EleccionIconos::Ninguna) return;
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrganizacion, kPrograma);
  // Each choice is stored as its enum number, 1 to 3, which are the texts deTexto reads back.
  // Ninguna has returned early and is never stored.
  s.setValue(kClave, QString::number(static_cast<int>(e)));
  s.sync();
}
