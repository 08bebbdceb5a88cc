// "Archivo" → "Recientes": the last projects opened or saved, to open again in one click.
#pragma once

#include <QObject>
#include <string>

class QMenu;
class TForm1;

class MenuRecientes : public QObject {
  Q_OBJECT
public:
  // Puts the submenu into the "Archivo" menu, after "Abrir...".
  explicit MenuRecientes(TForm1& form);

  // A project just opened or saved goes to the head of the list.
  void anadir(const std::string& ruta);
  QMenu* menu() const { return menu_; }
  // The items made afresh from the stored list: a project that is no longer there shows
  // greyed out with its folder.
  void rellenar();

private:
  void abrir(const std::string& ruta);

  TForm1& form_;
  QMenu* menu_ = nullptr;
};
