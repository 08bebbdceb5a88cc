// The order's texts: a document's index names its item, and a number no list has names nothing.
#include <gtest/gtest.h>

#include <functional>

#include "order/textos_pedido.h"

// Out-of-range indices, negatives included, are expected to give nullptr. textoAlcance gives
// nothing at 0 but names 3, so its range does not start at zero.
TEST(TextosPedido, AnIndexOutsideItsListNamesNothing) {
  struct Caso {
    // std::function lets one table hold the different text functions.
    std::function<const char*(int)> texto;
    int indice;
    const char* esperado; // null: names nothing
  };
  const Caso casos[] = {
      {textoMadera, 0, "Ninguno"},       {textoMadera, 1, "Castaño"},
      {textoMadera, 18, "Mel. Sapely"},  {textoMadera, 19, nullptr},
      {textoMadera, -1, nullptr},        {textoPerfilMadera, 14, "Teka"},
      {textoPerfilMadera, 15, nullptr},  {textoAcabado, 3, "Melamina"},
      {textoLetraColor, 7, "E1"},        {textoCostado, 4, "Luna Viselada"},
      {textoAluminio, 1000000, nullptr}, {textoAlcance, 3, "Frente"},
      {textoAlcance, 0, nullptr},
  };
  for (const Caso& c : casos) {
    const char* t = c.texto(c.indice);
    // A null expectation is compared as a pointer; other expectations are compared by string
    // content.
    if (!c.esperado)
      EXPECT_EQ(t, nullptr) << "index " << c.indice;
    else
      EXPECT_STREQ(t, c.esperado) << "index " << c.indice;
  }
}

// The count at 15 feeds both tallies, while the count at 13 feeds only the Inox group-4 tally: 1 +
// 2 = 3 there, and 1 for Corbatero.
TEST(TextosPedido, PullOutTrouserRackWithTieRackCountsInBothTallies) {
  Pagina doc;
  doc.recuentos[15] = 1;
  doc.recuentos[13] = 2;
  int inox = -1, corbatero = -1;
  for (const RecuentoAccesorios& r : recuentosAccesorios()) {
    // More than one entry can carry the label "Inox:", so the group picks the one under test.
    if (std::string(r.etiqueta) == "Inox:" && r.grupo == 4) inox = valorRecuento(doc, r);
    if (std::string(r.etiqueta) == "Corbatero:") corbatero = valorRecuento(doc, r);
  }
  EXPECT_EQ(inox, 3);
  EXPECT_EQ(corbatero, 1);
}
