// The order's texts: a document's index names its item, and a number no list has names nothing.
#include <gtest/gtest.h>

#include "files/textos_pedido.h"

TEST(TextosPedido, AnIndexOutsideItsListNamesNothing) {
  struct Caso {
    std::span<const char* const> lista;
    int indice;
    const char* texto;
  };
  const Caso casos[] = {
      {kTextosMadera, 0, "Ninguno"},
      {kTextosMadera, 1, "Castaño"},
      {kTextosMadera, 18, "Mel. Sapely"},
      {kTextosMadera, 19, ""},
      {kTextosMadera, -1, ""},
      {kTextosTerminal, 3, "Melamina"},
      {kTextosLetraColor, 7, "E1"},
      {kTextosCostado, 4, "Luna Viselada"},
      {kTextosAluminio, 1000000, ""},
      {kTextosAlcance, 3, "Frente"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(textoDe(c.lista, c.indice), c.texto) << "index " << c.indice;
}

TEST(TextosPedido, PullOutTrouserRackWithTieRackCountsInBothTallies) {
  Pagina doc;
  doc.recuentos[15] = 1;
  doc.recuentos[13] = 2;
  int inox = -1, corbatero = -1;
  for (const DefRecuento& r : kRecuentos) {
    if (std::string(r.nombre) == "AEInoxE") inox = valorRecuento(doc, r);
    if (std::string(r.nombre) == "AECorbatero") corbatero = valorRecuento(doc, r);
  }
  EXPECT_EQ(inox, 3);
  EXPECT_EQ(corbatero, 1);
}

TEST(TextosPedido, LabelsReadWithoutTheFormsColonAndBlanks) {
  EXPECT_EQ(textoEtiqueta("Luna Normal:"), "Luna Normal");
  EXPECT_EQ(textoEtiqueta("Cristal Traslúcido"), "Cristal Traslúcido");
  EXPECT_EQ(textoEtiqueta(" Cajones "), "Cajones");
  EXPECT_EQ(textoEtiqueta(""), "");
}
