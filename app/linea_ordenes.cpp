// The command line, read with QCommandLineParser before any window or display is needed.
#include "app/linea_ordenes.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "widgets/producto.h"

namespace {

// QFileInfo resolves a relative name against the current folder: "casa.qvp" run in /tmp gives
// "/tmp/casa.qvp". encodeName turns it into the local file-name encoding.
std::string absoluta(const QString& ruta) {
  // Made absolute here: a bare name in the document means the projects folder.
  return QFile::encodeName(QFileInfo(ruta).absoluteFilePath()).toStdString();
}

// "--exportar PEDIDO.q2t PROYECTO.qvp"; a task that takes no file ends at its value.
QString forma(const OrdenSinVentana& o) {
  // The three values are filled in a single arg call. With an empty archivos, "--exportar
  // PEDIDO.q2t " loses its trailing space.
  return QStringLiteral("--%1 %2 %3")
      .arg(QLatin1String(o.nombre), QLatin1String(o.valor), QLatin1String(o.archivos))
      .trimmed();
}

QString uso() {
  QString texto = QStringLiteral("Uso: quarvel [PROYECTO.qvp]\n");
  for (const OrdenSinVentana& o : ordenesSinVentana())
    texto += QStringLiteral("     quarvel %1\n").arg(forma(o));
  return texto;
}

QString ayuda() {
  QString texto = uso();
  texto += QStringLiteral("\nQuarvel diseña armarios empotrados: paredes, armario, interior, "
                          "puertas y pedido.\nSin opciones abre su ventana, y en ella el "
                          "proyecto nombrado.\n\nOpciones:\n");
  // Pads the left column to 34 characters so the descriptions line up. A longer entry is not cut;
  // it pushes its description to the right.
  const auto linea = [&](const QString& izquierda, const QString& derecha) {
    texto += QStringLiteral("  %1  %2\n").arg(izquierda.leftJustified(34), derecha);
  };
  linea(QStringLiteral("-h, --help"), QStringLiteral("Muestra esta ayuda y termina."));
  linea(QStringLiteral("-v, --version"), QStringLiteral("Muestra la versión y termina."));
  for (const OrdenSinVentana& o : ordenesSinVentana())
    linea(forma(o), QString::fromUtf8(o.descripcion));
  linea(QStringLiteral("--"),
        QStringLiteral("Lo que sigue son nombres de archivo, aunque empiecen por \"-\"."));
  return texto;
}

// The parser's own error texts are English: ours say the same in the program's language.
QString error(const QCommandLineParser& parser) {
  // Only the first unknown option is named. Any other parse failure is reported as a missing
  // value.
  const QStringList desconocidas = parser.unknownOptionNames();
  if (!desconocidas.isEmpty())
    return QStringLiteral("Opción desconocida: %1\n").arg(desconocidas.front());
  return QStringLiteral("Falta el valor de una opción.\n");
}

} // namespace

// The checks run in a fixed order: parse error, help, version, tasks, project. So "-h --exportar
// X" prints the help.
LineaDeOrdenes leerLineaDeOrdenes(const QStringList& argumentos) {
  QCommandLineParser parser;
  // A single dash also starts a long option: "-help" works like "--help", while "-hv" is one
  // unknown option, not -h and -v.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption opcionAyuda(QStringList{"h", "help"});
  const QCommandLineOption opcionVersion(QStringList{"v", "version"});
  parser.addOption(opcionAyuda);
  parser.addOption(opcionVersion);
  // Entry i here matches entry i of ordenesSinVentana(); the task pointer below is taken by that
  // index.
  std::vector<std::unique_ptr<QCommandLineOption>> tareas;
  for (const OrdenSinVentana& o : ordenesSinVentana()) {
    tareas.push_back(std::make_unique<QCommandLineOption>(QString::fromLatin1(o.nombre),
                                                          QString::fromUtf8(o.descripcion),
                                                          QString::fromLatin1(o.valor)));
    parser.addOption(*tareas.back());
  }

  LineaDeOrdenes r;
  // parse, unlike process, does not print or exit on failure, which leaves the error text to
  // error().
  if (!parser.parse(argumentos)) {
    r.que = LineaDeOrdenes::Que::Error;
    r.texto = error(parser) + uso();
    return r;
  }
  if (parser.isSet(opcionAyuda)) {
    r.que = LineaDeOrdenes::Que::Ayuda;
    r.texto = ayuda();
    return r;
  }
  if (parser.isSet(opcionVersion)) {
    r.que = LineaDeOrdenes::Que::Version;
    r.texto = QStringLiteral("%1 %2\n").arg(QLatin1String(kProducto), QLatin1String(kEdicion));
    return r;
  }
  const QStringList posicionales = parser.positionalArguments();
  // Every task is checked, so a second one set turns the result into an error.
  for (size_t i = 0; i < tareas.size(); ++i) {
    if (!parser.isSet(*tareas[i])) continue;
    if (r.orden) {
      r.que = LineaDeOrdenes::Que::Error;
      r.texto = QStringLiteral("Solo una tarea cada vez.\n") + uso();
      return r;
    }
    r.que = LineaDeOrdenes::Que::Orden;
    r.orden = &ordenesSinVentana()[i];
    r.valor = parser.value(*tareas[i]);
    r.archivos = posicionales;
  }
  if (r.orden) return r;
  if (posicionales.size() > 1) {
    r.que = LineaDeOrdenes::Que::Error;
    r.texto = QStringLiteral("Un solo proyecto cada vez.\n") + uso();
    return r;
  }
  // An empty argument ("") leaves archivo unset, as if no project had been named.
  if (!posicionales.isEmpty() && !posicionales.front().isEmpty())
    r.archivo = absoluta(posicionales.front());
  return r;
}

// Runs the whole parse and keeps only the project. archivo is set only on the window path, so
// help, version, errors and tasks give nothing.
std::optional<std::string> archivoDeLineaDeOrdenes(const QStringList& argumentos) {
  return leerLineaDeOrdenes(argumentos).archivo;
}
