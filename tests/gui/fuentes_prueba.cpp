// A fontconfig set-up of the tests' own, in the run's temporary folder.
#include "tests/gui/fuentes_prueba.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

// Makes a `fuentes` folder under `carpeta` and symlinks into it the six DejaVu faces found in the
// system folder. It then writes a fonts.conf that lists only that folder, with fontconfig's cache
// under `carpeta`/cache, and points FONTCONFIG_FILE at that file.
void usarFuentesDePrueba(const QString& carpeta) {
  const QString fuentes = carpeta + "/fuentes";
  QDir().mkpath(fuentes);
  const QString origen = "/usr/share/fonts/truetype/dejavu/";
  for (const char* nombre : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                             "DejaVuSansMono-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"})
    QFile::link(origen + nombre, fuentes + "/" + nombre);
  const QString conf = carpeta + "/fonts.conf";
  QFile f(conf);
  // If fonts.conf cannot be opened, the function returns before setting the variable, so the
  // environment stays as it was.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  QTextStream(&f) << "<?xml version=\"1.0\"?>\n"
                  << "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                  << "<fontconfig>\n  <dir>" << fuentes << "</dir>\n  <cachedir>" << carpeta
                  << "/cache</cachedir>\n</fontconfig>\n";
  f.close();
  qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
}
