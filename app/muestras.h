// Pictures of the texture and colour swatches of the side panel.
#pragma once

#include <QPixmap>
#include <string>

// The caption of each swatch and the picture file it shows, slot 0 first.
struct DefMuestra {
  const char* nombre; // object name of the swatch
  const char* hint;
  const char* archivo; // picture in the data folder, relative
};
extern const DefMuestra kTexturas[8];
extern const DefMuestra kColores[7];

// The installed picture of a swatch when it can be read, else one painted here; lado x lado.
QPixmap imagenMuestra(const std::string& carpetaDatos, bool textura, int tag, int lado);
