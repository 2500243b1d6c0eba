// The five cursors of the program, 32 × 32 with alpha.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

struct Cursor {
    QString nombre;
    QPoint punto; // hot spot
    QImage imagen;
};

std::vector<Cursor> DibujaCursores();
