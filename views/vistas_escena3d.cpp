// The lit 3-D scene and the render passes shared by the front, doors and 3-D views.
#include <GL/gl.h>

#include "base/pases.h"
#include "draw/armario_draw.h"
#include "draw/pilar_draw.h"
#include "draw/plano_draw.h"
#include "draw/puerta_draw.h"
#include "views/vistas.h"

namespace {

// Solid state: depth test with LEQUAL lets a later pass at the same depth still draw; clockwise
// polygons are fronts, backs are culled, fronts filled.
void preparacionSolida() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glPolygonMode(GL_FRONT, GL_FILL);
}

// Puts back the state the door passes changed: LESS, back culling, line width 1, filled polygons,
// culling off.
void restaurarTrasPuertas() {
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LESS);
  glCullFace(GL_BACK);
  glLineWidth(1);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// Draws back-facing polygons as lines (fronts culled), with LEQUAL so they pass at the depths the
// solid pass wrote.
void contornosDetras() {
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glCullFace(GL_FRONT);
  glDepthFunc(GL_LEQUAL);
}

} // namespace

// The front view code draws the wardrobe front and the cajeados with TopViewCode; any other code
// draws the 3-D wardrobe and the cajeados with FrontViewCode. Without a wardrobe nothing draws,
// and the depth test stays on.
void Vistas::pasadaSolida(TipoPanel panel, int pass, int viewCode) {
  ContextoDibujo c = contexto();
  preparacionSolida();
  if (doc_.armario) {
    if (viewCode == FrontViewCode) {
      drawFront(c, *doc_.armario, pass, FrontViewCode);
      dibujarCajeados(c, panel, SolidPass, TopViewCode);
      dibujarCajeados(c, panel, OutlinePass, TopViewCode);
    } else {
      draw3D(c, *doc_.armario, pass, viewCode);
      dibujarCajeados(c, panel, SolidPass, FrontViewCode);
      dibujarCajeados(c, panel, OutlinePass, FrontViewCode);
    }
  }
  glDisable(GL_CULL_FACE);
}

// Outline of the front drawing over the solid pass: only culled-front polygons as one-pixel lines,
// then the fill state is restored.
void Vistas::pasadaContorno() {
  glFrontFace(GL_CW);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glDepthFunc(GL_LEQUAL);
  glLineWidth(1);
  ContextoDibujo c = contexto();
  if (doc_.armario) drawFront(c, *doc_.armario, OutlinePass, FrontViewCode);
  glDepthFunc(GL_LESS);
  glCullFace(GL_BACK);
  glLineWidth(1);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glDisable(GL_CULL_FACE);
}

// Thick outline of the 3-D wardrobe at width 3 with LESS. It ends with LEQUAL and culling still
// enabled.
void Vistas::pasadaContornoGrueso() {
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glDepthFunc(GL_LESS);
  glLineWidth(3);
  ContextoDibujo c = contexto();
  if (doc_.armario) draw3D(c, *doc_.armario, OutlinePass, TopViewCode);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  glLineWidth(1);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void Vistas::puertasFrontal(int pass) {
  preparacionSolida();
  // The same row the doors pick draws, so a click lands on what is shown.
  if (!doc_.puertas.empty()) {
    ContextoDibujo c = contexto();
    drawDoorsRow(c, pass);
    contornosDetras();
    drawDoorsRowOutline(c);
  }
  restaurarTrasPuertas();
}

void Vistas::puertas3D(int pass) {
  preparacionSolida();
  if (!doc_.puertas.empty()) {
    glPushMatrix();
    // contadorPuertas is reset before the doors draw, in both passes.
    doc_.contadorPuertas = -1;
    const ContextoDibujo c = contexto();
    for (const Puerta& p : doc_.puertas)
      drawDoor3D(c, p, pass);
    contornosDetras();
    // The door outlines are two pixels wide, drawn after all the solid doors.
    glLineWidth(2);
    for (const Puerta& p : doc_.puertas)
      drawDoor3D(c, p, OutlinePass);
    glPopMatrix();
  }
  restaurarTrasPuertas();
}

void Vistas::escena3D(TipoPanel panel) {
  // The tape tag is off for the whole scene and put back at the end, so no dimension lines draw in
  // 3-D.
  const int cinta = host_.tag(Accion::HerramientasCinta);
  host_.setTag(Accion::HerramientasCinta, 0);
  const ContextoDibujo c = contexto();

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearDepth(1);
  glDepthRange(-1, 1);
  // With colour material on, each glColor sets ambient and diffuse, so the grey of the floor and
  // walls is lit.
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glEnable(GL_LIGHTING);
  glLightfv(GL_LIGHT0, GL_AMBIENT, recursos_.luzAmbiente);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, recursos_.luzDifusa);
  glLightfv(GL_LIGHT0, GL_SPECULAR, recursos_.luzEspecular);
  // The light position is taken through the modelview loaded as identity above, so the light stays
  // fixed to the eye however the scene turns.
  glLightfv(GL_LIGHT0, GL_POSITION, recursos_.luzPosicion);
  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, recursos_.luzDireccion);
  glEnable(GL_LIGHT0);
  glPushMatrix();
  // Normals are renormalised after transforms, so lighting stays correct if drawing code scales.
  glEnable(GL_NORMALIZE);
  // The main view's framing eye stands in the world itself: the scene is not moved or turned.
  const bool ojoPropio = panel == TipoPanel::Principal && estado_.camara3D.activa;
  if (!ojoPropio) glTranslatef(0, 0, doc_.distanciaCamara);

  Armario* armario = doc_.armario.get();
  auto armarioYPuertas = [&] {
    if (armario && host_.tagOn(Accion::VerArmario)) {
      pasadaSolida(panel, SolidPass, TopViewCode);
      pasadaContornoGrueso();
    }
    if (!doc_.puertas.empty() && host_.tagOn(Accion::VerPuerta)) {
      glPushMatrix();
      if (armario) {
        // The doors are drawn in the wardrobe's frame: moved to its position and turned by its y
        // rotation.
        glTranslated(armario->position.x, 0, armario->position.z);
        glRotated(armario->rotation.y, 0, 1, 0);
      }
      puertas3D(SolidPass);
      glPopMatrix();
    }
  };

  if (host_.tagOn(Accion::VerParedes)) {
    if (!ojoPropio) {
      // Yaw then pitch turn the whole room, walls and wardrobe together.
      glRotated(estado_.yaw3D, 0, 1, 0);
      glRotated(estado_.pitch3D, 1, 0, 0);
    }
    glColor4f(0.3f, 0.3f, 0.3f, 1);
    if (panel != TipoPanel::Impresion) glCallList(recursos_.listaSuelo);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    dibujarParedes3D(c);
    // Depth test off: the cajeados show over the walls that would hide them.
    glDisable(GL_DEPTH_TEST);
    dibujarCajeados(c, panel, SolidPass, FrontViewCode);
    dibujarCajeados(c, panel, OutlinePass, FrontViewCode);
    glEnable(GL_DEPTH_TEST);
    armarioYPuertas();
    glDisable(GL_LINE_SMOOTH);
  } else {
    glColor4f(0.3f, 0.3f, 0.3f, 1);
    if (panel != TipoPanel::Impresion) glCallList(recursos_.listaSuelo);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glPushMatrix();
    // Turns the wardrobe by the yaw about its centre. The steps go into its frame, move to the
    // middle of its footprint (200 x 60 gives 100, 30), rotate, and then undo those moves.
    if (armario && !ojoPropio) {
      // The wardrobe turns about its own centre; the pitch is not used.
      const Punto& s = armario->size;
      const Punto& p = armario->position;
      const double r = armario->rotation.y;
      glTranslated(p.x, 0, p.z);
      glRotated(r, 0, 1, 0);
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

  // Pops the scene matrix and turns off every state this scene enabled.
  glPopMatrix();
  glDisable(GL_LIGHT0);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_NORMALIZE);
  host_.setTag(Accion::HerramientasCinta, cinta);
}
