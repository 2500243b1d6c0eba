#pragma once
// A picture box: a widget that shows a persistent drawing surface and
// reports the mouse in the surface's user scale. What is drawn on the
// surface stays when the widget is covered; Refresca() shows it.

#include "platform/superficie_imagen.h"

#include <QWidget>
#include <functional>

namespace nimbora {

// Mouse buttons as the handlers receive them: 1 left, 2 right, 4 middle.
enum BotonRaton : int16_t { BOTON_IZQUIERDO = 1, BOTON_DERECHO = 2, BOTON_CENTRAL = 4 };

class CajaImagen : public QWidget {
    Q_OBJECT
  public:
    explicit CajaImagen(QWidget* padre = nullptr);

    // The surface always has the widget's size in pixels; a new size keeps
    // the scale and clears to the background colour.
    SuperficieImagen& Superficie();
    const SuperficieImagen& Superficie() const;

    // A pixel scale (the default) follows the widget's size: (0, 0) at the
    // top-left pixel, one unit a pixel. Otherwise the owner sets the scale.
    void PonEscalaPixeles(bool enPixeles);

    // Handlers: (button, shift state, x, y in the surface's scale).
    using Manejador = std::function<void(int16_t boton, int16_t mayus, float x, float y)>;
    Manejador AlPulsar, AlMover, AlSoltar;
    std::function<void()> AlDobleClic;

    // The surface point under a widget position.
    float EscalaX(double pixel) const;
    float EscalaY(double pixel) const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

  private:
    // Shows what is drawn on the surface.
    class SuperficieCaja : public SuperficieImagen {
      public:
        SuperficieCaja(CajaImagen& caja) : SuperficieImagen(1, 1), caja_(caja) {}
        // Nothing drawn since the last refresh asked for a paint: nothing
        // new to show.
        void Refresca() override {
            if (Cambios() == refrescados_) return;
            refrescados_ = Cambios();
            caja_.update();
        }

      private:
        CajaImagen& caja_;
        uint64_t refrescados_ = ~uint64_t{0}; // the count of drawings at the last refresh
    };
    void Avisa(const Manejador& m, QMouseEvent* e, int16_t boton);
    // The widget's size may change while it is hidden, before any resize
    // event: the surface follows it whenever it is used.
    void Sincroniza() const;

    mutable SuperficieCaja superficie_;
    bool escalaPixeles_ = true;
};

} // namespace nimbora
