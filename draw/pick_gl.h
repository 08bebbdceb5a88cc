// The frame every pick of the main view shares: the view made current, one selection pass
// through a few pixels around the pointer with the view's own camera, and that camera put back.
#pragma once

#include <functional>

class ViewHost;

// Where a pick looks: a region of width x height pixels centred on (x, y), counted from the
// bottom-left corner of a view of viewWidth x viewHeight pixels. All are the mouse's logical
// pixels, as the panel's size is; the framebuffer's device pixels differ on a scaled screen.
struct PickRegion {
  double x = 0, y = 0;
  double width = 0, height = 0;
  int viewWidth = 0, viewHeight = 0;
};

struct PickHits {
  int count = 0;
  // The first name of the first hit record, or -1: the record order decides, not the depth.
  int first = -1;
};

// Makes the main view current and draws `draw` in select mode through `region`, with `camera`
// multiplying the projection. Afterwards the projection is `camera` alone over the whole
// viewport and the modelview is current, as the view draws. A view without pixels has
// nothing under the pointer.
PickHits pickMainView(ViewHost& host, const PickRegion& region, const std::function<void()>& camera,
                      const std::function<void()>& draw);
