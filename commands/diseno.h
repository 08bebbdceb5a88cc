// What of a document is the design the user makes, apart from the view, the selection and a
// gesture half done; and how a snapshot of it is put back.
#pragma once

class Pagina;

// Whether two documents hold the same design: what the project file keeps (the tallies of
// the order form aside, which are counted afresh) and the construction settings. The view,
// the selection, the hover and a gesture in progress do not count.
bool mismoDiseno(const Pagina& a, const Pagina& b);

// No gesture is left half done: no drag, no cajeado corner waiting for the other one.
void terminarGestos(Pagina& doc);

// `doc` takes the design and the selection of the snapshot `estado`; the view (zoom, the plan
// and front frames, the guide, fine moves) stays as the user has it now, and no gesture is
// left half done.
void restaurar(Pagina& doc, Pagina estado);
