# The layers of the code, from the bottom up. A file includes headers of its own folder and of
# the folders below it, never of one above: the model knows nothing of drawing, drawing
# nothing of the windows. CMakeLists.txt builds its libraries from these lists and the
# Costuras test holds every include to the order.
set(QUARVEL_CAPAS_MODELO
  base       # geometry, DeepPtr, the host interface, number and label formatting
  wardrobe   # the wardrobe: carcass, compartments, boards, accessories
  doors      # the sliding doors and their panels
  room       # walls, cajeados, the guide
  document   # the document over them: design, selection, view state
  order      # what the order is made of: cut list, order texts, panel counts, the sheet
  checks     # the design checks
  files      # project and order files, recovery, recent files
  commands)  # every change of the document, as functions
set(QUARVEL_CAPAS_DIBUJO
  gl         # contexts, fonts, textures, glyph atlas, meshes
  draw       # the drawing of each part, cameras and the picks
  views)     # the views' paths, the OpenGL panel, the printed pages
set(QUARVEL_CAPAS_VENTANA
  widgets    # icons, art, small controls shared by dialogs and panels
  dialogs    # the dialogs
  panels     # the side panels and the cajeado panel
  app)       # the main window, its tools and mouse handlers, the command line
set(QUARVEL_CAPAS ${QUARVEL_CAPAS_MODELO} ${QUARVEL_CAPAS_DIBUJO} ${QUARVEL_CAPAS_VENTANA})
