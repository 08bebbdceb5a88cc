// The main menu AdvMainMenu1 and the four popup menus of OGLP1.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "app/form1.h"

namespace {

// An item of a menu: an action, a separator when `accion` is Count, or a submenu of `sub`.
struct Item {
  Accion accion;
  const char* caption = nullptr; // when the item reads other than its action
  const char* nombre = nullptr;  // object name of a popup item or a submenu
  bool check = false;            // the popup item shows the action's tag as a check
  std::vector<Item> sub = {};
};

constexpr Accion kSep = Accion::Count;

// A shortcut as the menu items show it. Qt's Spanish name for Backspace is "Borrar", which
// reads like the "Borrar" command of the same menus: the program calls that key "Retroceso".
QString textoAtajo(const QKeySequence& atajo) {
  if (atajo == QKeySequence(Qt::Key_Backspace)) return QStringLiteral("Retroceso");
  return atajo.toString(QKeySequence::NativeText);
}

struct DefMenu {
  const char* nombre;
  const char* caption;
  std::vector<Item> items;
};

const std::vector<DefMenu>& menusPrincipales() {
  static const std::vector<DefMenu> menus = {
      {"MenuArchivo",
       "&Archivo",
       {{Accion::ArchivoNuevo},
        {Accion::ArchivoAbrir},
        {kSep},
        {Accion::ArchivoGuardar},
        {Accion::ArchivoGuardarComo},
        {kSep},
        {Accion::ArchivoExportar, "&Exportar"},
        {Accion::ArchivoExportarPiezas},
        {kSep},
        {Accion::ArchivoImprimir, "&Imprimir..."},
        {Accion::ArchivoExportarPDF},
        {Accion::ArchivoConfigurar},
        {kSep},
        {Accion::ArchivoSalir}}},
      {"MenuEditar", "&Editar", {{Accion::EditarDeshacer}, {Accion::EditarRehacer}}},
      {"MenuVer",
       "&Ver",
       {{Accion::VerSuperior},
        {Accion::VerFrontal},
        {Accion::VerPuertas},
        {Accion::Ver_3D},
        {Accion::VerAjustar},
        {kSep},
        // What the 3-D view shows, under the name of the bar of its buttons: its "Puertas"
        // is not the view above.
        {kSep,
         "Ver/&Ocultar Elementos",
         "MenuVerOcultar",
         false,
         {{Accion::VerParedes}, {Accion::VerArmario}, {Accion::VerPuerta}}},
        {kSep},
        {Accion::VerComprobaciones}}},
      {"MenuCrear",
       "&Crear",
       {{Accion::CrearPared},
        {Accion::CrearCajeado},
        {kSep},
        {Accion::CrearMueble},
        {Accion::CrearBalda},
        {Accion::CrearDivision, "&División"},
        {kSep},
        {Accion::CrearPuertas, "Puerta  &+"},
        {Accion::CrearBorrarP, "Puerta  &-"}}},
      {"MenuHerramientas",
       "&Herramientas",
       {{Accion::HerramientasSeleccionar},
        {Accion::HerramientasMover},
        {Accion::HerramientasZoom},
        {Accion::HerramientasSnap},
        {Accion::HerramientasRejilla},
        {Accion::HerramientasCinta},
        {kSep},
        {Accion::HerramientasBorrar}}},
      {"MenuAyuda", "A&yuda", {{Accion::AyudaManual}, {kSep}, {Accion::AyudaAcercade}}},
  };
  return menus;
}

struct DefPopup {
  Popup popup;
  const char* nombre;
  std::vector<Item> items;
};

const std::vector<DefPopup>& menusPopup() {
  static const std::vector<DefPopup> popups = {
      {Popup::OGLP1_S,
       "PopupOGLP1_S",
       {{Accion::CrearPared, nullptr, "ParedPopUp", true},
        {Accion::CrearCajeado, nullptr, "CajeadoPopUp"},
        {Accion::CrearMueble, nullptr, "ArmarioPopUp"},
        {Accion::HerramientasBorrar, nullptr, "BorrarPopUp"},
        {kSep},
        {Accion::HerramientasSeleccionar, nullptr, "SeleccionarPopUp", true},
        {Accion::HerramientasMover, nullptr, "MoverPopUp", true},
        {Accion::HerramientasZoom, nullptr, "ZoomPopUp", true},
        {kSep},
        {Accion::HerramientasSnap, nullptr, "SnapPopUp", true},
        {Accion::HerramientasRejilla, nullptr, "RejillaPopUp", true},
        {Accion::HerramientasCinta, "C&inta", "CintaPopUp", true},
        {kSep}}},
      {Popup::OGLP1_F_S,
       "PopupOGLP1_F_S",
       {{Accion::HerramientasMover, nullptr, "MoverPopUp_F_S"},
        {Accion::HerramientasBorrar, nullptr, "BorrarPopUp_F_S"},
        {Accion::HerramientasC_Tipo, "&Tipo", "TipoPopUp_F_S"},
        {kSep},
        {Accion::CrearBalda, "B&alda", "BaldaPopUp_F_S"},
        {Accion::CrearDivision, nullptr, "DivisionPopUp_F_S"},
        {kSep},
        {Accion::HerramientasCinta, nullptr, "CintaPopUp_F_S"}}},
      {Popup::OGLP1_F_M,
       "PopupOGLP1_F_M",
       {{Accion::HerramientasSeleccionar, nullptr, "SeleccionarPopUp_F_M"},
        {Accion::HerramientasPrecision, nullptr, "MIPrecision"},
        {kSep},
        {Accion::HerramientasCinta, nullptr, "CintaPopUp_F_M"}}},
      {Popup::OGLP1_F_S_P,
       "PopupOGLP1_F_S_P",
       {{Accion::HerramientasMover, nullptr, "MoverPopUp_F_S_P"},
        {Accion::HerramientasBorrar, nullptr, "BorrarPopUp_F_S_P"},
        {Accion::HerramientasC_Tipo, "&Tipo", "TipoPopUp_F_S_P"},
        {kSep},
        {Accion::CrearBalda, "B&alda", "BaldaPopUp_F_S_P"},
        {kSep},
        {Accion::HerramientasCinta, nullptr, "CintaPopUp_F_S_P"}}},
  };
  return popups;
}

// The dark style of the popup menus (estiloNegro).
const char* kEstiloNegro =
    "QMenu { background: #24262b; color: #e9eaec; border: 1px solid #111214; padding: 4px 0; }"
    "QMenu::item { padding: 5px 28px 5px 30px; }"
    "QMenu::item:selected { background: #3b73c4; color: white; }"
    "QMenu::item:disabled { color: #777a80; }"
    "QMenu::separator { height: 1px; background: #3c3f45; margin: 4px 8px; }"
    "QMenu::indicator { width: 14px; height: 14px; left: 8px; }";

} // namespace

void TForm1::crearMenus() {
  QMenuBar* barra = menuBar();
  barra->setObjectName("AdvMainMenu1");
  barra->setAccessibleName("Menú principal");
  std::function<void(QMenu*, const std::vector<Item>&)> llenar =
      [&](QMenu* menu, const std::vector<Item>& items) {
        for (const Item& it : items) {
          if (!it.sub.empty()) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(it.caption));
            sub->setObjectName(it.nombre);
            sub->setAccessibleName(QString::fromUtf8(it.caption).remove('&'));
            llenar(sub, it.sub);
            continue;
          }
          if (it.accion == kSep) {
            // The separator of "Crear" is a disabled item, as the others behave anyway.
            menu->addSeparator()->setEnabled(false);
            continue;
          }
          if (!it.caption) {
            menu->addAction(accion(it.accion));
            if (it.accion == Accion::HerramientasSnap) menu->addMenu(menuPasoSnap());
            continue;
          }
          // An item that reads differently from its action still runs the action, and shows its
          // shortcut without registering it twice.
          QString texto = QString::fromUtf8(it.caption);
          const QKeySequence atajo = accion(it.accion)->shortcut();
          if (!atajo.isEmpty()) texto += '\t' + textoAtajo(atajo);
          QAction* item = menu->addAction(accion(it.accion)->icon(), texto);
          item->setObjectName(QString::fromLatin1(Acciones::def(it.accion).nombre) + "Menu");
          item->setStatusTip(accion(it.accion)->statusTip());
          const Accion a = it.accion;
          connect(item, &QAction::triggered, this, [this, a] { ejecutar(a); });
        }
      };
  for (const DefMenu& m : menusPrincipales()) {
    QMenu* menu = barra->addMenu(QString::fromUtf8(m.caption));
    menu->setObjectName(m.nombre);
    menu->setAccessibleName(QString::fromUtf8(m.caption).remove('&'));
    llenar(menu, m.items);
  }

  for (const DefPopup& p : menusPopup()) {
    auto* menu = new QMenu(this);
    menu->setObjectName(p.nombre);
    menu->setAccessibleName(p.nombre);
    menu->setStyleSheet(kEstiloNegro);
    for (const Item& it : p.items) {
      if (it.accion == kSep) {
        menu->addSeparator();
        continue;
      }
      QAction* origen = accion(it.accion);
      QString texto = it.caption ? QString::fromUtf8(it.caption) : origen->text();
      // Popup items show the shortcut of their action without registering it twice.
      if (!origen->shortcut().isEmpty()) texto += '\t' + textoAtajo(origen->shortcut());
      QAction* item = menu->addAction(texto);
      item->setObjectName(it.nombre);
      item->setCheckable(it.check);
      const Accion a = it.accion;
      connect(item, &QAction::triggered, this, [this, a] { ejecutar(a); });
      if (it.check) checksPopup_.emplace_back(a, item);
      if (it.accion == Accion::HerramientasPrecision) MIPrecision_ = item;
    }
    popups_[static_cast<int>(p.popup)] = menu;
  }
}
