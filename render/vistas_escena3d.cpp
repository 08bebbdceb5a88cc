// The lit 3-D scene and the render passes shared by the front, doors and 3-D views.
#include <GL/gl.h>

#include "doors/puerta_draw.h"
#include "render/pases.h"
#include "render/vistas.h"
#include "room/host.h"
#include "room/pilar_draw.h"
#include "room/plano_draw.h"

namespace {

// Depth testing uses LEQUAL so that a later line at the same depth still passes; back faces are
// culled, with clockwise winding as the front.
void preparacionSolida() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glPolygonMode(GL_FRONT, GL_FILL);
}

// Puts back the state that the door passes changed: culling off, depth LESS, line width 1 and
// filled polygons on both sides.
void restaurarTrasPuertas() {
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LESS);
  glCullFace(GL_BACK);
  glLineWidth(1);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// Culling the front faces leaves the back faces, drawn as lines; LEQUAL lets edges lying at the
// depth of filled faces through.
void contornosDetras() {
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glCullFace(GL_FRONT);
  glDepthFunc(GL_LEQUAL);
}

} // namespace

void Vistas::pasadaSolida(TipoPanel panel, int pass, int viewCode) {
  preparacionSolida();
  if (doc_.armario) {
    // The front code draws the wardrobe's front with cajeados in TopViewCode, and any other code
    // draws it in 3-D with cajeados in FrontViewCode; without a wardrobe nothing is drawn, and
    // depth testing stays on afterwards.
    if (viewCode == FrontViewCode) {
      doc_.armario->drawFront(pass, FrontViewCode);
      dibujarCajeados(panel, SolidPass, TopViewCode);
      dibujarCajeados(panel, OutlinePass, TopViewCode);
    } else {
      doc_.armario->draw3D(pass, viewCode);
      dibujarCajeados(panel, SolidPass, FrontViewCode);
      dibujarCajeados(panel, OutlinePass, FrontViewCode);
    }
  }
  glDisable(GL_CULL_FACE);
}

void Vistas::pasadaContorno() {
  // Wardrobe edges are drawn over the solid pass with LEQUAL so that lines on filled faces show,
  // then the state returns to LESS, back culling and fill, with culling off.
  glFrontFace(GL_CW);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glDepthFunc(GL_LEQUAL);
  glLineWidth(1);
  if (doc_.armario) doc_.armario->drawFront(OutlinePass, FrontViewCode);
  glDepthFunc(GL_LESS);
  glCullFace(GL_BACK);
  glLineWidth(1);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glDisable(GL_CULL_FACE);
}

void Vistas::pasadaContornoGrueso() {
  // Three-pixel edges of the 3-D wardrobe; unlike pasadaContorno, this pass leaves culling on and
  // depth at LEQUAL.
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glDepthFunc(GL_LESS);
  glLineWidth(3);
  if (doc_.armario) doc_.armario->draw3D(OutlinePass, TopViewCode);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  glLineWidth(1);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void Vistas::puertasFrontal(int pass) {
  preparacionSolida();
  // The same row the doors pick draws, so a click lands on what is shown.
  if (!doc_.puertas.empty()) {
    drawDoorsRow(doc_, pass);
    contornosDetras();
    drawDoorsRowOutline(doc_);
  }
  restaurarTrasPuertas();
}

void Vistas::puertas3D(int pass) {
  preparacionSolida();
  if (!doc_.puertas.empty()) {
    glPushMatrix();
    // The counter is set to -1 before the solid doors draw.
    doc_.contadorPuertas = -1;
    for (Puerta& p : doc_.puertas)
      drawDoor3D(p, pass);
    contornosDetras();
    glLineWidth(2);
    for (Puerta& p : doc_.puertas)
      drawDoor3D(p, OutlinePass);
    glPopMatrix();
  }
  restaurarTrasPuertas();
}

void Vistas::escena3D(TipoPanel panel) {
  // The tape tag is saved and cleared by hand here, and is put back as the last step.
  const int cinta = host().tag(Accion::HerramientasCinta);
  host().setTag(Accion::HerramientasCinta, 0);

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearDepth(1);
  glDepthRange(-1, 1);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glEnable(GL_LIGHTING);
  glLightfv(GL_LIGHT0, GL_AMBIENT, doc_.luzAmbiente);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, doc_.luzDifusa);
  glLightfv(GL_LIGHT0, GL_SPECULAR, doc_.luzEspecular);
  glLightfv(GL_LIGHT0, GL_POSITION, doc_.luzPosicion);
  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, doc_.luzDireccion);
  glEnable(GL_LIGHT0);
  glPushMatrix();
  glEnable(GL_NORMALIZE);
  // The whole scene is moved along z by distanciaCamara before any turning.
  glTranslatef(0, 0, doc_.distanciaCamara);

  Armario* armario = doc_.armario.get();
  auto armarioYPuertas = [&] {
    if (armario && tagOn(Accion::VerArmario)) {
      pasadaSolida(panel, SolidPass, TopViewCode);
      pasadaContornoGrueso();
    }
    if (!doc_.puertas.empty() && tagOn(Accion::VerPuerta)) {
      glPushMatrix();
      if (armario) {
        // Doors take the wardrobe's position and y turn, so their coordinates are relative to it;
        // without a wardrobe, they stand at the origin.
        glTranslated(armario->position.x, 0, armario->position.z);
        glRotated(armario->rotation.y, 0, 1, 0);
      }
      puertas3D(SolidPass);
      glPopMatrix();
    }
  };

  if (tagOn(Accion::VerParedes)) {
    // With the walls shown, the whole room turns about the world origin by yaw and pitch.
    glRotated(estado_.yaw3D, 0, 1, 0);
    glRotated(estado_.pitch3D, 1, 0, 0);
    glColor4f(0.3f, 0.3f, 0.3f, 1);
    glCallList(doc_.listaSuelo);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    dibujarParedes3D();
    // Cajeados draw with depth testing off, so they cover the walls drawn before them; depth
    // testing comes back on for the wardrobe and doors.
    glDisable(GL_DEPTH_TEST);
    dibujarCajeados(panel, SolidPass, FrontViewCode);
    dibujarCajeados(panel, OutlinePass, FrontViewCode);
    glEnable(GL_DEPTH_TEST);
    armarioYPuertas();
    glDisable(GL_LINE_SMOOTH);
  } else {
    glColor4f(0.3f, 0.3f, 0.3f, 1);
    glCallList(doc_.listaSuelo);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glPushMatrix();
    if (armario) {
      // The wardrobe turns about its own centre; the pitch is not used.
      const Punto& s = armario->size;
      const Punto& p = armario->position;
      const double r = armario->rotation.y;
      glTranslated(p.x, 0, p.z);
      glRotated(r, 0, 1, 0);
      // With position x 100, z 50, turn 0 and size x 60, z 40, the yaw pivot lands at x 130, z 70;
      // the floor, already drawn, stays still.
      glTranslated(s.x / 2, 0, s.z / 2);
      glRotated(estado_.yaw3D, 0, 1, 0);
      glTranslated(-s.x / 2, 0, -s.z / 2);
      glRotated(-r, 0, 1, 0);
      glTranslated(-p.x, 0, -p.z);
    }
    armarioYPuertas();
    glPopMatrix();
    glDisable(GL_LINE_SMOOTH);
  }

  glPopMatrix();
  // Lighting, depth testing, culling and normalising are turned off again, while colour material
  // stays enabled.
  glDisable(GL_LIGHT0);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_NORMALIZE);
  host().setTag(Accion::HerramientasCinta, cinta);
}
