// iconos_app: renders the program's SVG icon into the PNG sizes of the hicolor theme, for
// desktops and menus that do not scale the SVG themselves.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Uso: iconos_app ICONO.svg CARPETA\n");
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "No se pudo leer %s\n", argv[1]);
    return 1;
  }
  const QDir salida(QString::fromLocal8Bit(argv[2]));
  for (int lado : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString carpeta = QStringLiteral("hicolor/%1x%1/apps").arg(lado);
    if (!salida.mkpath(carpeta)) return 1;
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    if (!img.save(salida.filePath(carpeta + "/quarvel.png"), "PNG")) {
      std::fprintf(stderr, "No se pudo escribir el icono de %d px\n", lado);
      return 1;
    }
  }
  return 0;
}
