// Label texts of the dimension arrows, in the number format of the default locale (the
// system's unless a test sets another), written with characters the label fonts hold.
#include <QLocale>
#include <QString>

#include "base/cotas.h"
#include "base/texto_etiqueta.h"

std::string numeroCota(double valor, int decimales) {
  const QLocale locale;
  QString texto = locale.toString(valor, 'f', decimales);
  // A separator the fonts lack becomes a plain one: French groups thousands with a narrow
  // no-break space, which would otherwise turn into something else or be lost.
  const QString grupo = locale.groupSeparator(), punto = locale.decimalPoint();
  if (paraEtiqueta(grupo) != grupo) texto.replace(grupo, QStringLiteral(" "));
  if (paraEtiqueta(punto) != punto) texto.replace(punto, QStringLiteral("."));
  return paraEtiqueta(texto).toStdString();
}

std::string textoCotaPlano(double longitud) { return numeroCota(longitud, 0) + " cm"; }

std::string textoCotaAncho(double longitud) { return " " + numeroCota(longitud, 1) + " c"; }

std::string textoCotaAltura(double longitud) { return numeroCota(longitud, 1) + " c"; }
