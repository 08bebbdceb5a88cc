// A shown OpenGL panel wired to the view paths, with a host that records what they ask of it.
#pragma once

#include <QApplication>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "document/pagina.h"
#include "draw/estado_ventana.h"
#include "tests/fake_host.h"
#include "views/gl_panel_widget.h"
#include "views/vistas.h"

class VistasTest : public ::testing::Test {
protected:
  static constexpr int W = 400, H = 300;

  void SetUp() override {
    host_.width = W;
    host_.height = H;
    host_.setTag(Accion::HerramientasSnap, 1);
    host_.setTag(Accion::HerramientasRejilla, 1);
    host_.setTag(Accion::HerramientasCinta, 1);
    host_.setTag(Accion::VerParedes, 1);
    host_.setTag(Accion::VerPuerta, 1);
    host_.setTag(Accion::VerArmario, 1);
    host_.vista(Accion::VerSuperior);
    doc_.reiniciar(host_);
    vistas_ = std::make_unique<Vistas>(doc_, estado_, host_);

    panel_.setFixedSize(W, H);
    panel_.onInit = [this] { vistas_->OGLP1Init(panel_.width(), panel_.height()); };
    panel_.onResize = [this] { vistas_->OGLP1Resize(panel_.width(), panel_.height()); };
    // As in the window: the views' OpenGL objects go before the panel's context.
    panel_.onCleanup = [this] { vistas_->recursos().liberar(); };
    panel_.onPaint = [this] {
      if (pintar)
        pintar(panel_.width(), panel_.height());
      else
        vistas_->OGLP1Paint(panel_.width(), panel_.height());
    };
    panel_.show();
    QApplication::processEvents();
  }

  void TearDown() override { panel_.hide(); }

  // Renders the panel now and returns its pixels.
  QImage capturar() { return panel_.grabFramebuffer().convertToFormat(QImage::Format_RGB32); }

  FakeHost host_;
  Pagina doc_;
  EstadoVentana estado_;
  std::unique_ptr<Vistas> vistas_;
  GLPanel panel_;
  // Replaces the main view's paint when set (w, h in pixels).
  std::function<void(int, int)> pintar;
};

// Colour channels compared within a couple of steps of 8-bit rounding.
inline ::testing::AssertionResult colorCercano(QRgb c, float r, float g, float b, int tol = 3) {
  const int er = static_cast<int>(r * 255 + 0.5f), eg = static_cast<int>(g * 255 + 0.5f),
            eb = static_cast<int>(b * 255 + 0.5f);
  if (std::abs(qRed(c) - er) <= tol && std::abs(qGreen(c) - eg) <= tol &&
      std::abs(qBlue(c) - eb) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << qRed(c) << ", " << qGreen(c) << ", " << qBlue(c) << "), expected (" << er
         << ", " << eg << ", " << eb << ")";
}
