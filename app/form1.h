// The main window: tool bars, views, side panel, menus, and the window side of the model.
#pragma once

#include <QDate>
#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/acciones.h"
#include "app/cambios_ventana.h"
#include "app/dialogo_archivo.h"
#include "dialogs/settings_host.h"
#include "document/pagina.h"
#include "draw/estado_ventana.h"
#include "draw/view_host.h"
#include "panels/checks_host.h"
#include "panels/measures_host.h"

class MenuRecientes;
class PanelComprobaciones;
class EntradaPared;
class PanelMedidas;
class GLPanel;
class RatonOGLP1;
class TFCajeados;
class Vistas;
class QAbstractButton;
class QAction;
class QFileDialog;
class QKeyEvent;
class QLabel;
class QMenu;
class QProgressBar;
class QRadioButton;
class QScrollBar;
class QToolBar;
class QToolButton;
class SelectorFecha;
class TFAcerca;
class TFSalir;
class TFPresen;

struct OpcionesArranque {
  bool presentacion = true; // show TFPresen modally while constructing
};

class TForm1 : public QMainWindow,
               public ViewHost,
               public UndoHost,
               public MeasuresHost,
               public ChecksHost,
               public SettingsHost {
  Q_OBJECT
public:
  explicit TForm1(OpcionesArranque opciones = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  // The document the window shows and edits; it lives as long as the window.
  Pagina& documento() override { return documento_; }
  const Pagina& documento() const { return documento_; }

  // Host: what the model and the view paths ask of the window.
  int tag(Accion a) const override { return acciones_.tag(a); }
  void setTag(Accion a, int value) override;
  int planPanelWidth() const override;
  int planPanelHeight() const override;
  int posicionEscala() const override;
  int printPage() const override { return estado_.printPage; }
  void message(const std::string& text) override;
  Fecha today() const override;
  bool ask(const std::string& text, const std::string& goOn) override;
  void setPopup(Popup p) override { popupActual_ = p; }
  void syncControls() override;
  void syncVisibilityButtons() override;
  void mostrarPanelCajeados(bool visible) override;
  void repaintOGLP2() override;
  void repaintOGLP1() override;
  void cajeadoSelec(int k) override;
  void makeCurrentOGLP1() override;

  // What the view paths and mouse handlers work with.
  GLPanel* oglp1() const { return OGLP1_; }
  Vistas& vistas() { return *vistas_; }
  RatonOGLP1& raton() { return *raton_; }
  // Exact measures: the typed wall length and the side bar's measures panel.
  EntradaPared* entradaPared() const { return entradaPared_; }
  PanelMedidas* panelMedidas() const { return panelMedidas_; }
  TFCajeados* fCajeados() const { return FCajeados_; }
  GLPanel* oglp2() const { return OGLP2_; }
  EstadoVentana& estado() { return estado_; }
  QAction* accion(Accion a) const override { return acciones_.accion(a); }
  Popup popupActual() const { return popupActual_; }
  QMenu* popup(Popup p) const;
  // The popup of OGLP1 that belongs to the active view and tools.
  Popup popupDeVista() const;
  // Folder the swatch pictures and other installation data are read from.
  std::string carpetaDeDatos() const;

  // Runs an action as its menu item does.
  void ejecutar(Accion a);

  // Start-up, "Nuevo", exit and about.
  void reiniciarDocumento();
  void ArchivoNuevoExecute();
  void AyudaAcercadeExecute();
  // "Manual de uso" (F1): the manual shipped with the program, in a window of its own.
  void AyudaManualExecute();
  void SalirClick();
  bool FormCloseQuery();
  // How the process ends once the exit is confirmed; tests put their own here.
  std::function<void(int)> terminarProceso;
  TFSalir* fSalir() const { return FSalir_; }
  TFAcerca* fAcerca() const { return FAcerca_; }

  // Project files (form1_proyecto.cpp). The file chooser of "Abrir..." and "Guardar
  // como...": the file dialogs unless a test puts its own here; empty when cancelled.
  std::function<std::string(const PeticionArchivo&)> elegirArchivo;
  // Resets the document as "Nuevo" does and reads the file into it, as "Abrir..." does
  // once a file is chosen (also the file named on the command line).
  void abrirProyecto(const std::string& ruta);
  // Writes the document to `ruta`; a name without a folder goes to the projects folder.
  bool guardarProyecto(const std::string& ruta);
  // The projects folder: where a project named without a folder lives.
  std::string carpetaProyectos() const;
  // Where the open, save and export dialogs start: the folder one of them was last used in
  // (in this run or an earlier one) while it exists, otherwise the projects folder.
  std::string carpetaDialogos() const;
  // The project file the dialogs offer: the design's own file or name; for a new design one
  // named after the client when the client has a name, "ejemplo.qvp" otherwise.
  std::string nombrePropuesto() const;

  // Undo, redo, the unsaved mark, the questions before losing work and crash recovery
  // (cambios_ventana.cpp and the files beside it), and the recent projects.
  CambiosVentana& cambios() override { return *cambios_; }
  MenuRecientes& recientes() override { return *recientes_; }
  void EditarDeshacerExecute();
  void EditarRehacerExecute();
  // Once the window shows: a design a crash left behind is offered, then the project named
  // on the command line opens.
  void alArrancar(const std::optional<std::string>& archivo);
  // "Nuevo" without its question: a new document and nothing to undo.
  void nuevoDiseno() override;
  // "Guardar" and "Guardar como...": true when the design was written.
  bool guardar() override;
  bool guardarComo();
  // The controls that show document values follow it (after undo, redo, a recovery).
  void controlesDesdeDocumento() override;
  // Escape: the wall and cajeado tools end and a drag under way is dropped.
  void teclaEscape();

  // The design checks' panel and its indicator (panel_comprobaciones.cpp). The problems are
  // checked again on every repaint of the main view and every change recorded for undo.
  PanelComprobaciones& comprobaciones() { return *comprobaciones_; }
  // The status bar's texts from the tags and the document. Every paint of OGLP1 brings them in
  // line before it draws; a selection the paint makes shows at the next, or at this call.
  void actualizarBarraEstado() override;
  void VerComprobacionesExecute();
  void comprobarDeNuevo() override;

  // Keys, seen before any control.
  void FormKeyDown(const QKeyEvent& e);
  void FormKeyUp(const QKeyEvent& e);
  void FormKeyPress(const QKeyEvent& e);

  // Tools and views.
  void HerramientasCambiar(Accion a);
  void HerramientasCambiarBoton(QAbstractButton* boton);
  void VerCambiar(Accion a) override;
  void VerCambiarBoton(QAbstractButton* boton);
  void TPEscalChange(int posicion);
  // "Ajustar a la ventana": the top view shows the whole room.
  void VerAjustarExecute();
  void setTamanoIconos(int pixeles) override;

  // File, print and settings commands.
  void ArchivoAbrirAccept();
  void ArchivoGuardarExecute();
  void ArchivoGuardarComoAccept();
  void ArchivoExportarExecute();
  void ArchivoExportarPiezasExecute();
  void ArchivoImprimirExecute();
  void ArchivoExportarPDFExecute();
  void ArchivoConfigurarExecute();

  // Design commands.
  void MuebleBotonClick();
  void DivisionBotonClick();
  void BaldaBotonClick();
  void CrearPuertasExecute();
  void BorrarPuertaBotonClick();
  void BorrarBotonClick();
  void HerramientasC_TipoExecute();
  void InstanciaAsignar(int tag);
  void TexturaAsignar(int tag);
  void ColorAsignar(int tag);
  void ATBconfigArmarioClick() override;
  void RBCompletoClick();
  void PDPF_EntregaDaySelect(const QDate& dia);

protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  // Construction, one job each (form1.cpp, barras_herramientas.cpp, lateral.cpp, menus.cpp).
  void crearBarras();
  void crearBarraMedidas(QToolBar* barra);
  QWidget* crearZonaIzquierda();
  QWidget* crearLateral();
  QWidget* crearPanelConfiguracion();
  QWidget* crearPanelMuestras(bool texturas);
  QWidget* crearPanelAccesorios(int primero);
  void crearMenus();
  // The status bar and its two texts (barra_estado.cpp).
  void crearBarraEstado();
  void cargarImagenesMuestras();
  void cargarBiblioteca();
  QToolButton* crearBoton(const char* nombre, const char* caption, const char* hint, bool check);
  // The snap step (1, 5, 10 or 25 cm) beside "Snap": a menu after it in "Herramientas", and
  // the Snap button's menu when held down (form1_medidas.cpp).
  QMenu* menuPasoSnap();
  void ponerMenuPasoSnap(QToolButton* snap);

  // The view paths and mouse handlers are plugged in here (paneles.cpp).
  void inicializarVistas();
  void mostrarPopup(const QPoint& donde);
  // The file chooser in use, and the delivery date of an opened project.
  std::string elegir(const PeticionArchivo& peticion);
  // A save dialog of an export, started where the file dialogs start and offering the
  // project's name with `extension`; the chosen path, empty when cancelled.
  std::string elegirExportado(QFileDialog& dialogo, const char* extension);
  // A file dialog gave `ruta`: the next one starts in its folder, in this run and the next.
  void recordarCarpeta(const std::string& ruta);
  // "Abrir..." once the file is chosen: no question, the design is replaced.
  void cargarProyecto(const std::string& ruta);
  void mostrarFechaEntrega();

  // The coupling rules shared by the action and the button handlers.
  void cambiarHerramienta(Accion a, bool desdeAccion);
  // Shows a tag on its tool-bar check button, if it has one.
  void mostrarTag(Accion a);

  Acciones acciones_;
  Pagina documento_;
  EstadoVentana estado_;
  GLPanel* OGLP1_ = nullptr;
  GLPanel* OGLP2_ = nullptr;
  std::unique_ptr<Vistas> vistas_;
  std::unique_ptr<RatonOGLP1> raton_;
  TFCajeados* FCajeados_ = nullptr;
  Popup popupActual_ = Popup::None;
  std::array<QMenu*, 5> popups_{};
  QAction* MIPrecision_ = nullptr;
  // Popup items whose check follows a tag.
  std::vector<std::pair<Accion, QAction*>> checksPopup_;
  // Tool-bar check buttons: the action each one stands for.
  std::map<QAbstractButton*, Accion> accionDeBoton_;
  std::map<Accion, QToolButton*> botonDeAccion_;
  std::vector<QToolBar*> barras_;
  QWidget* APEscala_ = nullptr;
  QProgressBar* pbEscal_ = nullptr;
  QScrollBar* TPEscal_ = nullptr;
  QLabel* F_Pedido_ = nullptr;
  SelectorFecha* PDPF_Entrega_ = nullptr;
  QToolButton* ATBconfigCliente_ = nullptr;
  QRadioButton* RBCompleto_ = nullptr;
  QRadioButton* RBFrente_ = nullptr;
  QRadioButton* RBInterior_ = nullptr;
  TFSalir* FSalir_ = nullptr;
  TFAcerca* FAcerca_ = nullptr;
  TFPresen* FPresen_ = nullptr;
  bool filtroTeclas_ = false;
  PanelComprobaciones* comprobaciones_ = nullptr;
  QLabel* indicacion_ = nullptr; // status bar: what the current tool expects
  QLabel* eleccion_ = nullptr;   // status bar: what is chosen
  EntradaPared* entradaPared_ = nullptr;
  PanelMedidas* panelMedidas_ = nullptr;
  QMenu* menuPasoSnap_ = nullptr;
  std::string ultimaCarpeta_; // of the file dialogs; empty until one is used
  std::unique_ptr<MenuRecientes> recientes_;
  // Last: it goes before the controls it reaches.
  std::unique_ptr<CambiosVentana> cambios_;
};
