// The picks' shared frame over the selection pass.
#include "draw/pick_gl.h"

#include <GL/gl.h>

#include "draw/view_host.h"
#include "gl/pase_seleccion.h"

// The viewport is saved before the pass. The camera is then set again over the saved viewport's
// width and height, not over viewWidth x viewHeight.
PickHits pickMainView(ViewHost& host, const PickRegion& region, const std::function<void()>& camera,
                      const std::function<void()>& draw) {
  host.makeCurrentOGLP1();
  PickHits hits;
  if (region.viewWidth <= 0 || region.viewHeight <= 0) return hits;

  GLint pixels[4];
  glGetIntegerv(GL_VIEWPORT, pixels);
  const int vista[4] = {0, 0, region.viewWidth, region.viewHeight};
  hits.count =
      seleccionar(region.x, region.y, region.width, region.height, vista, camera, draw, hits.first);

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glViewport(0, 0, pixels[2], pixels[3]);
  camera();
  glMatrixMode(GL_MODELVIEW);
  return hits;
}
