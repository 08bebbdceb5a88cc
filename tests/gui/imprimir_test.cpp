// "Imprimir..." and "Exportar PDF..." in the window, and quarvel --pdf from a shell: every
// sheet of the set is there, its texts are text, the window's design is left as it was, and a
// PDF is written whole or not at all.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <map>
#include <vector>

#include "app/acciones.h"
#include "tests/gui/ventana_fixture.h"
#include "tests/model/proyecto_rico.h"

namespace {

// What a program printed and how it ended.
struct Salida {
  // Stays -1 when the run does not end normally, so a check for status 0 or 1 fails instead of
  // passing on a crashed or hung program.
  int estado = -1;
  QString salida, error;
};

// Starts the program with the given environment and waits up to 60 s; only a normal exit fills the
// status and both streams, each decoded from the local 8-bit encoding.
Salida ejecutar(const QString& programa, const QStringList& argumentos,
                const QProcessEnvironment& entorno = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(entorno);
  p.start(programa, argumentos);
  Salida s;
  // A run that is still going after 60000 ms, or that crashed, returns with estado -1 and empty
  // texts, never with partial output.
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return s;
  s.estado = p.exitCode();
  s.salida = QString::fromLocal8Bit(p.readAllStandardOutput());
  s.error = QString::fromLocal8Bit(p.readAllStandardError());
  return s;
}

// Looks the tool up on PATH; when it is missing the failure is recorded but the test goes on with
// an empty path, which ejecutar then cannot start, so it returns estado -1.
QString herramienta(const char* nombre) {
  const QString ruta = QStandardPaths::findExecutable(nombre);
  EXPECT_FALSE(ruta.isEmpty()) << nombre << " (poppler-utils) is needed to read the PDF";
  return ruta;
}

QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  // A missing or unreadable file reads as empty, so a before/after comparison of a path that never
  // existed compares two empty arrays.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribir(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  // ASSERT inside a void helper only leaves the helper; the calling test carries on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}

// Watches for the print preview while it lives: as soon as the preview shows, its pages are
// counted and it is closed.
class VistaPrevia {
public:
  // Polls the active modal widget every 5 ms from the event loop, so it catches a preview opened
  // by a modal exec() without any hook in the window's code.
  VistaPrevia() {
    sondeo_.setInterval(5);
    QObject::connect(&sondeo_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      // Until a modal widget is up and shown, each tick returns and the timer keeps running.
      if (!w || !w->isVisible()) return;
      // Stopping first marks the preview as seen, since vista() reads the timer, and keeps a later
      // tick from closing some other dialog.
      sondeo_.stop();
      esVistaPrevia = qobject_cast<QPrintPreviewDialog*>(w) != nullptr;
      if (auto* vista = w->findChild<QPrintPreviewWidget*>()) {
        // The pages are laid out before pageCount reads them.
        vista->updatePreview();
        paginas = vista->pageCount();
      }
      // Closing the dialog ends its modal loop, so the print request that opened it returns to the
      // test.
      w->close();
    });
    sondeo_.start();
  }
  bool vista() const { return !sondeo_.isActive(); }
  bool esVistaPrevia = false;
  // Left at -1 when the modal widget holds no QPrintPreviewWidget.
  int paginas = -1;

private:
  QTimer sondeo_;
};

class ImprimirTest : public VentanaTest {
protected:
  // The rich design in the window, with a selection everywhere and the doors view showing
  // without the tape, as a user leaves it before printing.
  void disenoConSeleccion() {
    proyecto_rico::construir(doc());
    proyecto_rico::marcarSeleccion(doc());
    doc().seleccionFrontal = 4;
    doc().resaltadoPlano = 2;
    form->VerCambiar(Accion::VerPuertas);
    form->HerramientasCambiar(Accion::HerramientasCinta);
    // Painted before the test takes its snapshot, so that snapshot is the state after a normal
    // redraw.
    form->repaintOGLP1();
  }

  // Every action's tag, indexed by the action's value from 0 to N-1, so one comparison checks that
  // printing restored all view and tool toggles.
  std::array<int, Acciones::N> tags() const {
    std::array<int, Acciones::N> t{};
    for (int a = 0; a < Acciones::N; ++a)
      t[static_cast<size_t>(a)] = form->tag(static_cast<Accion>(a));
    return t;
  }
};

// The environment of the command-line runs: Qt's own notices about a missing runtime folder
// would add lines to standard error.
QProcessEnvironment entornoLimpio(const QTemporaryDir& runtime) {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  // Owner-only permissions on the temporary runtime folder, so the program finds it usable and
  // prints nothing about it on standard error.
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  e.insert("XDG_RUNTIME_DIR", runtime.path());
  return e;
}

} // namespace

TEST_F(ImprimirTest, EveryWayToPrintPreviewsTheWholeSetAndLeavesTheDesignAsItWas) {
  disenoConSeleccion();
  // A copy of the document compared with == after each print, together with the tags.
  const Pagina antes = doc();
  const auto tagsAntes = tags();
  struct Caso {
    const char* como;
    std::function<void(const VistaPrevia&)> pedir;
  };
  const Caso casos[] = {
      // A window shortcut needs the window active; a dialog of another test on the same
      // display may take the focus, so the key is tried again until it lands.
      {"Ctrl+P",
       [&](const VistaPrevia& v) {
         // Up to ten tries of 500 ms each; the loop stops as soon as the preview has been caught
         // and closed.
         for (int intento = 0; intento < 10 && !v.vista(); ++intento) {
           form->activateWindow();
           if (QTest::qWaitForWindowActive(form.get(), 500))
             QTest::keyClick(form->windowHandle(), Qt::Key_P, Qt::ControlModifier);
         }
       }},
      {"button", [&](const VistaPrevia&) { pulsar("ImprimirBoton"); }},
      {"menu", [&](const VistaPrevia&) { control<QAction>("ArchivoImprimirMenu")->trigger(); }},
  };
  for (const Caso& c : casos) {
    // A fresh watcher for each way of printing, so each starts polling with paginas at -1.
    VistaPrevia vista;
    c.pedir(vista);
    EXPECT_TRUE(vista.vista() && vista.esVistaPrevia) << c.como;
    EXPECT_EQ(vista.paginas, 6) << c.como << ": order sheet, plan, doors, interior, both 3-D views";
    EXPECT_TRUE(doc() == antes) << c.como;
    EXPECT_EQ(tags(), tagsAntes) << c.como;
  }
}

TEST_F(ImprimirTest, ExportPdfWritesTheChosenFileWholeOrNotAtAll) {
  proyecto_rico::construir(doc());
  QTemporaryDir dir;
  // With the project named casa.qvp, the save dialog is expected to offer casa.pdf in the same
  // folder.
  doc().archivo = dir.filePath("casa.qvp").toStdString();
  // A plain file named no-carpeta makes any path through it impossible to create, which drives the
  // failing case.
  escribir(dir.filePath("no-carpeta"), "a file, not a folder");
  struct Caso {
    const char* que;
    QString elegido; // what the save dialog answers; empty is cancelled
    bool escrito;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"a new file", dir.filePath("pedido.pdf"), true, nullptr},
      {"cancelled", "", false, nullptr},
      {"inside a file", dir.filePath("no-carpeta/pedido.pdf"), false, "Error al exportar el PDF: "},
  };
  for (const Caso& c : casos) {
    QString ofrecido, filtro;
    QString mensaje;
    alAbrirseModal([&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr) << c.que;
      // The offered name is read before selectFile replaces it.
      ofrecido = d->selectedFiles().value(0);
      filtro = d->nameFilters().join(';');
      if (c.elegido.isEmpty()) {
        // Rejecting stands for a cancelled dialog; nothing may be written.
        d->reject();
        return;
      }
      d->selectFile(c.elegido);
      if (c.mensaje) {
        // Armed before accept so the error box that the failed write opens is caught, its text
        // kept, and closed.
        alAbrirseModal([&](QWidget* caja) {
          if (auto* m = qobject_cast<QMessageBox*>(caja)) mensaje = m->text();
          caja->close();
        });
      }
      static_cast<QDialog*>(d)->accept(); // as the dialog's own button does
    });
    control<QAction>("ArchivoExportarPDF")->trigger();
    EXPECT_TRUE(ofrecido.endsWith("/casa.pdf")) << c.que << ": " << ofrecido.toStdString();
    EXPECT_EQ(filtro, "PDF (*.pdf)") << c.que;
    // The cancelled case has an empty path and short-circuits to false, matching escrito.
    EXPECT_EQ(!c.elegido.isEmpty() && QFile::exists(c.elegido), c.escrito) << c.que;
    if (c.escrito) {
      EXPECT_TRUE(leer(c.elegido).startsWith("%PDF")) << c.que;
    }
    if (c.mensaje) {
      // The expected message is the fixed prefix followed by the chosen path.
      EXPECT_EQ(mensaje, c.mensaje + c.elegido) << c.que;
    }
  }
  // Nothing but the PDF was left in the folder: no temporary file of a failed write.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({"no-carpeta", "pedido.pdf"}));
}

TEST(OrdenPdf, PdfOfAStoredProjectHasEverySheetWithRealTextAndSharpViews) {
  QTemporaryDir dir, runtime;
  const QString pdf = dir.filePath("rico.pdf");
  const Salida s =
      ejecutar(QUARVEL_BINARY, {"--pdf", pdf, QUARVEL_TEST_DATA_DIR "/proyectos/rico.qvp"},
               entornoLimpio(runtime));
  // The run must end with status 0 and write nothing at all on standard error.
  ASSERT_EQ(s.estado, 0) << s.error.toStdString();
  EXPECT_TRUE(s.error.isEmpty()) << s.error.toStdString();

  const Salida info = ejecutar(herramienta("pdfinfo"), {pdf});
  EXPECT_TRUE(info.salida.contains(QRegularExpression("Pages:\\s+6\\n")))
      << info.salida.toStdString();
  EXPECT_TRUE(info.salida.contains("A4")) << info.salida.toStdString();

  const Salida texto = ejecutar(herramienta("pdftotext"), {"-enc", "UTF-8", pdf, "-"});
  // Re-encoding with the local encoding gets back pdftotext's bytes, which are then read as the
  // UTF-8 asked for with -enc, keeping the accented names intact.
  const QString t = QString::fromUtf8(texto.salida.toLocal8Bit());
  for (const char* esperado :
       {"Hoja de pedido", "Ramón Gómez Núñez", "León", "20/4/09", "Completo", "Cerezo",
        "Aluminio Bronce", "Luna Viselada", "Corbatero", "Plano", "Puertas", "Interior",
        "Vista 3D con puertas", "Vista 3D sin puertas", "rico.qvp", "Página 1 de 6",
        "Página 6 de 6"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;

  // One picture on each view's sheet; the plan (sheet 2) and the interior (sheet 4) at
  // print resolution.
  const Salida imagenes = ejecutar(herramienta("pdfimages"), {"-list", pdf});
  // pdfimages -list prints two header lines before one line per picture.
  const QStringList lineas = imagenes.salida.split('\n', Qt::SkipEmptyParts).mid(2);
  std::map<int, int> ppi;
  for (const QString& l : lineas) {
    const QStringList c = l.simplified().split(' ');
    // Column 0 is the page and column 12 the horizontal ppi; a page with several pictures keeps
    // the last one's value.
    if (c.size() > 12) ppi[c[0].toInt()] = c[12].toInt();
  }
  // Sheet 1, the order sheet, needs no picture.
  for (int hoja : {2, 3, 4, 5, 6})
    EXPECT_TRUE(ppi.count(hoja)) << "a picture on sheet " << hoja;
  EXPECT_GE(ppi[2], 200) << "plan";
  EXPECT_GE(ppi[4], 200) << "interior";
}

// The sheets of a PDF as small pictures, in page order.
std::vector<QImage> hojas(const QString& pdf, const QString& carpeta) {
  QDir().mkpath(carpeta);
  // At 30 dpi an A4 sheet becomes roughly 248 x 351 pixels, enough to compare drawings and cheap
  // to scan.
  const Salida s = ejecutar(herramienta("pdftoppm"), {"-r", "30", "-png", pdf, carpeta + "/hoja"});
  EXPECT_EQ(s.estado, 0) << s.error.toStdString();
  std::vector<QImage> r;
  // Sorted by name, which for the six sheets pdftoppm writes is page order.
  for (const QString& f : QDir(carpeta).entryList({"hoja-*.png"}, QDir::Files, QDir::Name))
    r.push_back(QImage(carpeta + "/" + f).convertToFormat(QImage::Format_RGB32));
  return r;
}

TEST(OrdenPdf, OnAServerWithNoDisplayTheSetIsDrawnAsWithOne) {
  QTemporaryDir dir, runtime;
  const QString rico = QUARVEL_TEST_DATA_DIR "/proyectos/rico.qvp";
  QProcessEnvironment sinPantalla = entornoLimpio(runtime);
  // With no display variables the program must draw the sheets without a screen.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    sinPantalla.remove(variable);
  const QString sin = dir.filePath("sin.pdf"), con = dir.filePath("con.pdf");
  const Salida s = ejecutar(QUARVEL_BINARY, {"--pdf", sin, rico}, sinPantalla);
  ASSERT_EQ(s.estado, 0) << s.error.toStdString();
  EXPECT_TRUE(s.error.isEmpty()) << s.error.toStdString();
  const Salida info = ejecutar(herramienta("pdfinfo"), {sin});
  EXPECT_TRUE(info.salida.contains(QRegularExpression("Pages:\\s+6\\n")))
      << info.salida.toStdString();

  // The same project drawn with the display, as the reference for each sheet.
  ASSERT_EQ(ejecutar(QUARVEL_BINARY, {"--pdf", con, rico}, entornoLimpio(runtime)).estado, 0);
  const std::vector<QImage> sinHojas = hojas(sin, dir.filePath("sin")),
                            conHojas = hojas(con, dir.filePath("con"));
  ASSERT_EQ(sinHojas.size(), 6u);
  ASSERT_EQ(conHojas.size(), 6u);
  for (size_t i = 0; i < sinHojas.size(); ++i) {
    const QImage &a = sinHojas[i], &b = conHojas[i];
    ASSERT_EQ(a.size(), b.size()) << "sheet " << i + 1;
    // Between the title and the footer every sheet shows its view (or the order's tables).
    int distintos = 0, tinta = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
        // A pixel counts as different only when a channel moves by more than 48 of 255.
        distintos += std::abs(qRed(p) - qRed(q)) > 48 || std::abs(qGreen(p) - qGreen(q)) > 48 ||
                     std::abs(qBlue(p) - qBlue(q)) > 48;
        // Ink is counted only between the top and bottom fifths, away from the title and footer,
        // so a sheet with only its header still counts as blank.
        if (y > a.height() / 5 && y < a.height() * 4 / 5) tinta += qGray(p) < 200;
      }
    const int total = a.width() * a.height();
    // With about 87000 pixels per sheet, fewer than about 435 may differ.
    EXPECT_LT(distintos, total / 200) << "sheet " << i + 1 << " differs from the display's";
    EXPECT_GT(tinta, total / 30) << "sheet " << i + 1 << " is blank";
  }
}

TEST(OrdenPdf, FailsWithOneLineAndNoPdfOnAnUnreadableProjectOrAnUnwritablePath) {
  QTemporaryDir dir, runtime;
  const QString rico = QUARVEL_TEST_DATA_DIR "/proyectos/rico.qvp";
  const QString danado = dir.filePath("danado.qvp");
  // Section headings followed by a number beyond a 32-bit int and a junk line.
  escribir(danado, "*** Datos del Cliente ***\nAna\n*** Tabiques ***\n99999999999\nbasura\n");
  escribir(dir.filePath("archivo"), "no es una carpeta");
  const QString existente = dir.filePath("existente.pdf");
  // An existing PDF that a failed run must leave exactly as it was.
  escribir(existente, "%PDF-1.4 the old one");
  struct Caso {
    const char* que;
    QString pdf, proyecto;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"damaged project", dir.filePath("a.pdf"), danado, "Error al abrir el archivo: "},
      {"missing project", dir.filePath("b.pdf"), dir.filePath("no-esta.qvp"),
       "Error al abrir el archivo: "},
      {"damaged project over an old PDF", existente, danado, "Error al abrir el archivo: "},
      {"PDF inside a file", dir.filePath("archivo/c.pdf"), rico, "Error al exportar el PDF: "},
      {"PDF in a missing folder", dir.filePath("falta/d.pdf"), rico, "Error al exportar el PDF: "},
  };
  for (const Caso& c : casos) {
    // The file's bytes before the run; empty for paths that do not exist.
    const QByteArray antes = leer(c.pdf);
    const Salida s = ejecutar(QUARVEL_BINARY, {"--pdf", c.pdf, c.proyecto}, entornoLimpio(runtime));
    EXPECT_EQ(s.estado, 1) << c.que;
    EXPECT_TRUE(s.error.startsWith(c.mensaje)) << c.que << ": " << s.error.toStdString();
    // Exactly one line on standard error: the message with its newline.
    EXPECT_EQ(s.error.count('\n'), 1) << c.que << ": " << s.error.toStdString();
    EXPECT_EQ(leer(c.pdf), antes) << c.que << ": the PDF is as it was";
  }
  // After all failures the folder holds only the three files the test wrote: no new PDF and no
  // temporary file.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
            QStringList({"archivo", "danado.qvp", "existente.pdf"}));
}
