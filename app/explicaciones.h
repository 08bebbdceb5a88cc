// What each command does, in one sentence, for its tool tip and the status bar.
#pragma once

#include <QString>

#include "base/host.h"

// The sentence that explains action `a`.
QString explicacion(Accion a);

// The tool tip of a button or menu item of action `a` that reads `nombre`: the name, the
// shortcut when the action has one, and the sentence.
QString consejo(Accion a, const QString& nombre, const QString& atajo);

class QAbstractButton;
class QAction;

// Gives button `b`, which runs `accion`, the tool tip of `a` under the name it shows.
void ponerConsejo(QAbstractButton* b, const QAction* accion, Accion a);
