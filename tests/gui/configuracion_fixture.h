// A shown main window whose stored settings live in a throw-away folder, and helpers to read
// and write the icon setting there.
#pragma once

#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>

#include "tests/gui/ventana_fixture.h"

// Points the user's settings at `carpeta`; must run before any setting is read.
inline void ajustesEn(const QTemporaryDir& carpeta) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, carpeta.path());
}

// The stored icon choice, or an invalid QVariant when the key is missing.
inline QVariant iconosGuardados() {
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Quarvel", "Quarvel");
  return s.value("Software/Quarvel/Iconos");
}

inline void guardarIconos(const QString& valor) {
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Quarvel", "Quarvel");
  s.setValue("Software/Quarvel/Iconos", valor);
  s.sync();
}

// Types `texto` into `w` key by key, as a keyboard would, letters outside ASCII included.
inline void teclear(QWidget* w, const QString& texto) {
  for (const QChar c : texto) {
    QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &suelta);
  }
}

class ConfiguracionTest : public VentanaTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    ajustesEn(carpeta);
    VentanaTest::SetUp();
  }

  QTemporaryDir carpeta;
};
