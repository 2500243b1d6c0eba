#pragma once
// The splash window: the program's picture for a paced 1.5 seconds at the
// start.

#include <QWidget>

namespace nimbora {

class Careta : public QWidget {
    Q_OBJECT
  public:
    Careta();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage dibujo_;
};

// Shows the splash window, waits, and returns when it has closed.
void MuestraCareta();

} // namespace nimbora
