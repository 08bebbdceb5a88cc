// The controls of the main window: found by name and by accessible name; menus in order.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "tests/gui/ventana_fixture.h"

namespace {

// The object name to look up, and the accessible name that widget must carry.
struct Control {
  const char* nombre;
  const char* accesible;
};

// Some accessible names repeat, such as "Medidas" three times and "Armario" and "Paredes" twice
// each. That is why the count is checked as at least one, not exactly one.
const Control kControles[] = {
    {"OGLP1", "Vista principal"},
    {"OGLP2", "Vista 3D flotante"},
    {"ATBArchivo", "Archivo"},
    {"NuevoBoton", "Nuevo"},
    {"AbrirBoton", "Abrir..."},
    {"GuardarBoton", "Guardar"},
    {"ExportarBoton", "Exportar"},
    {"ImprimirBoton", "Imprimir"},
    {"HerramientasTB", "Herramientas"},
    {"SeleccionarBoton", "Seleccionar"},
    {"MoverBoton", "Mover"},
    {"SnapBoton", "Snap"},
    {"RejillaBoton", "Rejilla"},
    {"CintaBoton", "Cinta"},
    {"ZoomBoton", "Zoom"},
    {"TBMueble", "Armario"},
    {"MuebleBoton", "Armario"},
    {"DivisionBoton", "Division"},
    {"BaldaBoton", "Balda"},
    {"CrearPuertasBoton", "Puerta +"},
    {"BorrarPuertaBoton", "Puerta -"},
    {"ATVTabiques", "Paredes"},
    {"BorrarBoton", "Borrar"},
    {"CajeadoBoton", "Crear Cajeado"},
    {"ParedBoton", "Crear Pared"},
    {"ModifEscal", "Medidas"},
    {"F_Pedido", "F.Pedido:"},
    {"PDPF_Entrega", "Fecha de Entrega"},
    {"APEscala", "Medidas"},
    {"TPEscal", "Medidas"},
    {"ATBVer", "Vistas"},
    {"SuperiorBoton", "Superior"},
    {"FrontalBoton", "Frontal"},
    {"PuertasBoton", "Puertas"},
    {"Ver3DBoton", "- 3D -"},
    {"TBVista2", "Ver/Ocultar Elementos"},
    {"VParedBoton", "Paredes"},
    {"VArmarioBoton", "Ver/Ocultar Armario"},
    {"VPuertaBoton", "Ver/Ocultar Puertas"},
    {"ATPConfiguracion", "Configuración"},
    {"ATBconfigCliente", "Configurar Cliente"},
    {"ATBconfigPared", "Configurar Pared"},
    {"ATBconfigArmario", "Configurar Armario"},
    {"RBCompleto", "Comp."},
    {"RBFrente", "Frente"},
    {"RBInterior", "Interior"},
    {"ATPtextura", "Texturas"},
    {"T0", "Madera"},
    {"HotSpotImage1", "Madera Persiana"},
    {"T2", "Traslucido Normal"},
    {"T3", "Traslucido Diseño"},
    {"T4", "Transparente"},
    {"T5", "Espejo"},
    {"T6", "Espejo Rosado"},
    {"T7", "Biselado"},
    {"ATPColor", "Colores"},
    {"C1", "Negro"},
    {"C2", "Burdeos"},
    {"C3", "Rojo"},
    {"C4", "Manzano"},
    {"C5", "Naranja"},
    {"C6", "Amarillo"},
    {"C7", "Blanco"},
    {"ATPBarras", "Barras - Pantaloneros"},
    {"B1", "Barra Normal"},
    {"B2", "Barra Abatible"},
    {"B3", "Barra Extraible"},
    {"B4", "Cajon Pantalonero"},
    {"B5", "Pantalonero Metalico"},
    {"B6", "Pantalonero Extraible"},
    {"B7", "Corbatero"},
    {"B8", "Pantalonero-Corbatero"},
    {"ATPCajones", "Cajones - Zapateros"},
    {"CP1", "Cajon Grande 24"},
    {"CP2", "Cajon Cristal 24"},
    {"CP3", "Cajon Normal 17"},
    {"CP4", "Cajon Cristal 17"},
    {"CP5", "Cajon Clasificador"},
    {"CP6", "Zapatero Metálico"},
    {"CP7", "Zapatero Sin Frente"},
    {"CP8", "Cajon Zapatero"},
};

// Every widget of the window that carries this accessible name.
int conNombreAccesible(const TForm1& form, const QString& nombre) {
  // Walks every descendant of the window, not only direct children, and counts exact matches.
  int n = 0;
  for (QWidget* w : form.findChildren<QWidget*>())
    if (w->accessibleName() == nombre) ++n;
  return n;
}

// The items as the menu reads them: without the marks of the letters that pick them.
QStringList textos(const QMenu* menu) {
  // Separators read as "-". Ampersands are removed, but the tab and the shortcut text after it are
  // kept. A doubled "&&" would lose both of its characters.
  QStringList t;
  for (const QAction* a : menu->actions())
    t << (a->isSeparator() ? "-" : QString(a->text()).remove('&'));
  return t;
}

} // namespace

// For each row, the widget must exist, carry exactly the expected accessible name, and that name
// must be findable across the window.
TEST_F(VentanaTest, EveryControlIsFoundByItsNameAndItsAccessibleName) {
  for (const Control& c : kControles) {
    SCOPED_TRACE(c.nombre);
    QWidget* w = control(c.nombre);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->accessibleName(), QString::fromUtf8(c.accesible));
    EXPECT_GE(conNombreAccesible(*form, QString::fromUtf8(c.accesible)), 1);
  }
  // The title is padded with a space on each side.
  EXPECT_EQ(titulo(), " Quarvel ");
  // The window opens at a fixed 1024 by 805 size, with the right bar 225 wide and the floating 3-D
  // view 193 by 166 but hidden.
  EXPECT_EQ(form->size(), QSize(1024, 805));
  EXPECT_EQ(control("SBDerecha")->width(), 225);
  EXPECT_EQ(control("OGLP2")->size(), QSize(193, 166));
  EXPECT_FALSE(control("OGLP2")->isVisible());
  EXPECT_FALSE(control("F_Pedido")->isVisible());
  EXPECT_FALSE(control("PDPF_Entrega")->isVisible());
  EXPECT_TRUE(control("APEscala")->isVisible());
}

TEST_F(VentanaTest, SwatchesAndAccessoryButtonsCarryTheirTags) {
  // Tags number each group from zero: textures T0 to T7 run 0 to 7 with HotSpotImage1 as 1,
  // colours C1 to C7 run 0 to 6, and drawers CP1 to CP8 run 0 to 7. Bars B1 to B8 continue from 8
  // to 15.
  const std::pair<const char*, int> tags[] = {
      {"T0", 0},  {"HotSpotImage1", 1}, {"T7", 7}, {"C1", 0}, {"C7", 6},
      {"CP1", 0}, {"CP8", 7},           {"B1", 8}, {"B8", 15}};
  for (const auto& [nombre, tag] : tags) {
    SCOPED_TRACE(nombre);
    auto* b = control<QToolButton>(nombre);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->property("tag").toInt(), tag);
    // Every tagged button must also carry an icon.
    EXPECT_FALSE(b->icon().isNull());
  }
}

TEST_F(VentanaTest, MenusListTheirItemsInOrder) {
  const std::vector<std::pair<const char*, QStringList>> principal = {
      {"&Archivo",
       {"Nuevo", "Abrir...", "Recientes", "-", "Guardar", "Guardar como...", "-", "Exportar",
        "Exportar lista de piezas...", "-", "Imprimir...\tCtrl+P", "Exportar PDF...",
        "Configurar...", "-", "Salir"}},
      {"&Editar", {"Deshacer", "Rehacer"}},
      {"&Ver",
       {"Superior", "Frontal", "Puertas", "- 3D -", "Ajustar a la ventana", "-",
        "Ver/Ocultar Elementos", "-", "Comprobaciones"}},
      {"&Crear",
       {"Pared", "Cajeado", "-", "Armario", "Balda", "División\tD", "-", "Puerta  +\t+",
        "Puerta  -\t-"}},
      {"&Herramientas",
       {"Seleccionar", "Mover", "Zoom", "Snap", "Paso de Snap", "Rejilla", "Cinta", "-", "Borrar"}},
      {"A&yuda", {"Manual de uso", "-", "Acerca de..."}},
  };
  const QList<QAction*> menus = form->menuBar()->actions();
  // The count is asserted first, so that indexing the expected list below cannot run past the menu
  // bar's actions.
  ASSERT_EQ(menus.size(), static_cast<int>(principal.size()));
  for (size_t i = 0; i < principal.size(); ++i) {
    // Top-level titles keep their ampersand; only the items are read through textos.
    EXPECT_EQ(menus[i]->text(), QString::fromUtf8(principal[i].first));
    // Some items keep two spaces, as in "Puerta  +", and their shortcut after a tab.
    EXPECT_EQ(textos(menus[i]->menu()), principal[i].second) << principal[i].first;
  }
  // The three switches of the 3-D view, apart from the views under their bar's name.
  auto* elementos = form->menuBar()->findChild<QMenu*>("MenuVerOcultar");
  ASSERT_NE(elementos, nullptr);
  EXPECT_EQ(textos(elementos), (QStringList{"Paredes", "Armario", "Puertas"}));

  // "Borrar" shows the key that runs it, as the other items with a shortcut do.
  const QString borrar =
      "Borrar\t" + QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText);
  const std::vector<std::pair<Popup, QStringList>> popups = {
      {Popup::OGLP1_S,
       {"Pared\tP", "Cajeado\tC", "Armario\tA", borrar, "-", "Seleccionar", "Mover", "Zoom", "-",
        "Snap", "Rejilla", "Cinta", "-"}},
      {Popup::OGLP1_F_S,
       {"Mover", borrar, "Tipo\tT", "-", "Balda\tB", "Division\tD", "-", "Cinta"}},
      // Backspace by the program's name for it: Qt's Spanish "Borrar" reads as the command.
      {Popup::OGLP1_F_M, {"Seleccionar", "Precisión	Retroceso", "-", "Cinta"}},
      {Popup::OGLP1_F_S_P, {"Mover", borrar, "Tipo\tT", "-", "Balda\tB", "-", "Cinta"}},
  };
  // Each context menu of the main view is compared item by item, separators included.
  for (const auto& [p, esperado] : popups)
    EXPECT_EQ(textos(form->popup(p)), esperado);
}

TEST_F(VentanaTest, ActionsCarryCategoryCaptionTagAndShortcut) {
  struct Fila {
    Accion a;
    const char* categoria;
    const char* caption;
    int tag;
    const char* atajo;
  };
  // A sample across the table: each category, each initial tag, each shortcut.
  const Fila filas[] = {
      {Accion::ArchivoNuevo, "Archivo", "Nuevo", 0, "Ctrl+N"},
      {Accion::ArchivoAbrir, "Archivo", "Abrir...", 0, "Ctrl+A"},
      {Accion::ArchivoGuardar, "Archivo", "Guardar", 0, "Ctrl+G"},
      {Accion::ArchivoExportar, "Archivo", "Exportar Tolvane", 0, ""},
      {Accion::ArchivoImprimir, "Archivo", "Imprimir", 0, "Ctrl+P"},
      {Accion::ArchivoExportarPDF, "Archivo", "Exportar PDF...", 0, ""},
      {Accion::AyudaAcercade, "Ayuda", "Acerca de...", 0, ""},
      {Accion::HerramientasSnap, "Herramientas", "Snap", 1, ""},
      {Accion::HerramientasRejilla, "Herramientas", "Rejilla", 1, ""},
      {Accion::HerramientasCinta, "Herramientas", "Cinta", 1, ""},
      {Accion::HerramientasPrecision, "Herramientas", "Precisión", 0, "Backspace"},
      {Accion::HerramientasC_Tipo, "Herramientas", "CambiarTipo", 0, "T"},
      {Accion::VerSuperior, "Ver", "Superior", 1, "Ctrl+1"},
      {Accion::Ver_3D, "Ver", "- 3D -", 0, "Ctrl+4"},
      {Accion::VerParedes, "Ver", "Paredes", 1, ""},
      {Accion::VerArmario, "Ver", "Armario", 1, ""}, // set by the reset at start-up
      {Accion::VerPuerta, "Ver", "Puertas", 1, ""},
      {Accion::CrearBorrarP, "Crear", "Borrar Puerta", 0, "-"},
      {Accion::HerramientasBorrar, "Herramientas", "Borrar", 0, "Del"},
      {Accion::EditarDeshacer, "Editar", "Deshacer", 0, "Ctrl+Z"},
      {Accion::EditarRehacer, "Editar", "Rehacer", 0, "Ctrl+Y"},
      {Accion::AyudaManual, "Ayuda", "Manual de uso", 0, "F1"},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.caption);
    QAction* q = form->accion(f.a);
    // The category is a dynamic property on the action, not a Qt attribute.
    EXPECT_EQ(q->property("categoria").toString(), f.categoria);
    EXPECT_EQ(QString(q->text()).remove('&'), QString::fromUtf8(f.caption));
    // The tag is read through the window rather than from the action.
    EXPECT_EQ(form->tag(f.a), f.tag);
    // An empty shortcut string gives an empty key sequence, so actions without a shortcut must
    // have none. A "-" parses as the minus key.
    EXPECT_EQ(q->shortcut(), QKeySequence(QString::fromLatin1(f.atajo)));
  }
}
