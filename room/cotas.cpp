// Label texts of the dimension arrows, in the number format of the default locale (the
// system's unless a test sets another).
#include <QLocale>
#include <QString>

#include "room/cotas.h"

std::string numeroCota(double valor, int decimales) {
  return QLocale().toString(valor, 'f', decimales).toStdString();
}

std::string textoCotaPlano(double longitud) { return numeroCota(longitud, 0) + " cm"; }
