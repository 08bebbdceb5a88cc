// Fuzz target of the accessory model reader: any text gives a model whose lists hold no more
// entries than the text has characters, and whose drawable faces name vertices it has.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/lentitud.h"
#include "wardrobe/instancia_obj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0; // a stream in memory needs at least one byte
  fuzz::Cronometro cronometro;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (!f) fuzz::fallo("no stream over the input");
  InstanciaOBJ modelo;
  modelo.leer(f);
  std::fclose(f);
  if (modelo.vertices.size() > size || modelo.faces.size() > size)
    fuzz::fallo("more vertices or faces than the text has characters");
  // What drawing does with a face it accepts: at() stops the run on a vertex that is not there.
  double suma = 0;
  for (const Cara& c : modelo.faces)
    if (modelo.caraDibujable(c))
      for (int i = 0; i < 3; ++i)
        suma += modelo.vertices.at(static_cast<size_t>(c.indices[i])).x;
  (void)suma;
  return 0;
}
