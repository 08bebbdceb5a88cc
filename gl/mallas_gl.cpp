// Display lists of the accessory models: a model of a few hundred triangles is one call
// instead of a glBegin and glEnd per triangle in every pass of every repaint.
#include "gl/mallas_gl.h"

#include <GL/gl.h>
#include <QObject>
#include <QOpenGLContext>
#include <algorithm>

#include "gl/matriz_gl.h"
#include "wardrobe/instancia_obj.h"

MallasGL::MallasGL() : vigia_(std::make_unique<QObject>()) {}

MallasGL::~MallasGL() = default;

MallasGL::Malla& MallasGL::malla(const InstanciaOBJ& modelo) {
  QOpenGLContext* contexto = QOpenGLContext::currentContext();
  auto [it, nuevo] = porContexto_.try_emplace(contexto);
  if (nuevo && contexto)
    QObject::connect(contexto, &QOpenGLContext::aboutToBeDestroyed, vigia_.get(),
                     [this, contexto] { porContexto_.erase(contexto); });
  Malla& m = it->second[&modelo];
  if (m.lista != 0 && m.caras == modelo.faces.data() && m.numCaras == modelo.faces.size()) return m;

  if (m.lista == 0) m.lista = glGenLists(1);
  m.caras = modelo.faces.data();
  m.numCaras = modelo.faces.size();
  m.vacia = true;
  glNewList(m.lista, GL_COMPILE);
  glBegin(GL_TRIANGLES);
  for (const Cara& cara : modelo.faces) {
    // A face naming a vertex the file never gave would read past the list.
    if (!modelo.caraDibujable(cara)) continue;
    for (int i = 0; i < 3; ++i) {
      const Punto& p = modelo.vertices[static_cast<size_t>(cara.indices[i])];
      glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
      if (m.vacia) {
        m.minimo = m.maximo = p;
        m.vacia = false;
      }
      m.minimo =
          Punto(std::min(m.minimo.x, p.x), std::min(m.minimo.y, p.y), std::min(m.minimo.z, p.z));
      m.maximo =
          Punto(std::max(m.maximo.x, p.x), std::max(m.maximo.y, p.y), std::max(m.maximo.z, p.z));
    }
  }
  glEnd();
  glEndList();
  return m;
}

unsigned MallasGL::lista(const InstanciaOBJ& modelo) { return malla(modelo).lista; }

void MallasGL::liberar() {
  const auto it = porContexto_.find(QOpenGLContext::currentContext());
  if (it == porContexto_.end()) return;
  for (const auto& [modelo, m] : it->second)
    if (m.lista != 0) glDeleteLists(m.lista, 1);
  porContexto_.erase(it);
}

bool MallasGL::caja(const InstanciaOBJ& modelo, Punto& minimo, Punto& maximo) {
  const Malla& m = malla(modelo);
  minimo = m.minimo;
  maximo = m.maximo;
  return !m.vacia;
}

bool MallasGL::fueraDeVista(const InstanciaOBJ& modelo) {
  const Malla& m = malla(modelo);
  if (m.vacia) return true;
  double t[16];
  matrizModeloAClip(t);
  // Outside when every corner of the mesh's box lies beyond the same clip plane.
  int fuera[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    const double x = i & 1 ? m.maximo.x : m.minimo.x;
    const double y = i & 2 ? m.maximo.y : m.minimo.y;
    const double z = i & 4 ? m.maximo.z : m.minimo.z;
    double c[4];
    for (int f = 0; f < 4; ++f)
      c[f] = t[f] * x + t[4 + f] * y + t[8 + f] * z + t[12 + f];
    fuera[0] += c[0] < -c[3];
    fuera[1] += c[0] > c[3];
    fuera[2] += c[1] < -c[3];
    fuera[3] += c[1] > c[3];
    fuera[4] += c[2] < -c[3];
    fuera[5] += c[2] > c[3];
  }
  return std::any_of(std::begin(fuera), std::end(fuera), [](int n) { return n == 8; });
}
