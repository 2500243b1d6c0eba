#pragma once
// A drawing surface with the state of a classic picture box: a user scale,
// a current position, pen, fill and background, draw mode and font. Every
// operation moves the current position the classic way: a point or a line
// to its end, a box to its second corner, a circle, ellipse or pie to its
// centre, a text to the start of the next line.
//
// Colours are 24-bit values in blue-green-red order (&HBBGGRR).

#include <QString>
#include <cstdint>
#include <span>

namespace nimbora {

enum EstiloPluma : int16_t { ESTILO_SOLIDO = 0, ESTILO_INVISIBLE = 5 };
enum ModoDibujo : int16_t { MODO_XOR = 7, MODO_COPIA = 13 };
enum EstiloRelleno : int16_t { RELLENO_SOLIDO = 0, RELLENO_TRANSPARENTE = 1 };

inline constexpr int32_t SIN_COLOR = -1; // the operation uses the pen colour

// A point of a run of dots, in its own colour.
struct PuntoColor {
    float X, Y;
    int32_t Color;
};

class Superficie {
  public:
    virtual ~Superficie() = default;

    // Size in pixels.
    virtual int AnchoPixeles() const = 0;
    virtual int AltoPixeles() const = 0;

    // The user scale: the left and top edges and the signed width and
    // height (a negative height makes y grow upwards, a negative width
    // mirrors left to right).
    void Escala(float izquierda, float arriba, float ancho, float alto);
    float EscalaIzquierda() const { return izquierda_; }
    float EscalaArriba() const { return arriba_; }
    float EscalaAncho() const { return ancho_; }
    float EscalaAlto() const { return alto_; }

    float PosicionX() const { return posX_; }
    float PosicionY() const { return posY_; }
    void Posiciona(float x, float y) {
        posX_ = x;
        posY_ = y;
    }

    int32_t ColorPluma() const { return colorPluma_; }
    void PonColorPluma(int32_t c) { colorPluma_ = c; }
    int AnchoPluma() const { return anchoPluma_; }
    void PonAnchoPluma(int pixeles) { anchoPluma_ = pixeles < 1 ? 1 : pixeles; }
    int16_t Estilo() const { return estilo_; }
    void PonEstilo(int16_t e) { estilo_ = e; }
    int16_t Modo() const { return modo_; }
    void PonModo(int16_t m) { modo_ = m; }
    int16_t Relleno() const { return relleno_; }
    void PonRelleno(int16_t r) { relleno_ = r; }
    int32_t ColorRelleno() const { return colorRelleno_; }
    void PonColorRelleno(int32_t c) { colorRelleno_ = c; }
    int32_t ColorFondo() const { return colorFondo_; }
    // Setting the background colour clears the surface to it.
    void PonColorFondo(int32_t c);

    // Clears to the background colour; the current position goes to the
    // top-left corner.
    void Limpia();
    // A dot of the pen's width.
    void Punto(float x, float y, int32_t color = SIN_COLOR) {
        HazPunto(x, y, color == SIN_COLOR ? colorPluma_ : color);
        Posiciona(x, y);
    }
    // Dots of the pen's width, each in its own colour: what Punto at each
    // point in turn draws, the current position left at the last.
    void Puntos(std::span<const PuntoColor> puntos);
    void Linea(float x1, float y1, float x2, float y2, int32_t color = SIN_COLOR);
    // A line from the current position.
    void LineaA(float x, float y, int32_t color = SIN_COLOR);
    void Caja(float x1, float y1, float x2, float y2, int32_t color = SIN_COLOR);
    // A circle of radius r (in units of the x axis), an ellipse when aspecto
    // is not 1 (vertical semi-axis = r * aspecto), filled as the fill style
    // says.
    void Circulo(float x, float y, float r, int32_t color = SIN_COLOR, float aspecto = 1);
    // An arc from `inicio` to `fin`, radians counter-clockwise on the
    // screen, 0 pointing right. A negative angle also draws the radius to
    // that end, at its absolute value; with both negative the pie is closed
    // and filled. Equal ends make the whole circle. A mirrored scale mirrors
    // the arc with everything else.
    void Arco(float x, float y, float r, double inicio, double fin, int32_t color = SIN_COLOR);
    // Text with its top-left corner at the current position, transparent
    // background, in the pen colour. A mirrored scale mirrors where the
    // visible letters stand, not the letters: they keep reading left to
    // right, and each label keeps its side of and its distance from the
    // point it is printed at, measured to its nearest visible letter, blanks
    // at either end of the text notwithstanding.
    void Texto(const QString& texto);
    float AnchoTexto(const QString& texto) const;
    float AltoTexto(const QString& texto) const;
    virtual void Refresca() {}

    // Text background: transparent (the default), or the background colour
    // painted behind the letters.
    bool FondoTextoTransparente() const { return fondoTextoTransparente_; }
    void PonFondoTextoTransparente(bool t) { fondoTextoTransparente_ = t; }

    // Picture copies, in pixels of both surfaces whatever their scale: the
    // rectangle of the source at (sx, sy) to the same size at (dx, dy), or
    // stretched to dAncho x dAlto (nearest neighbour). The draw mode
    // applies; the current position does not move.
    void CopiaDe(const Superficie& origen, int sx, int sy, int ancho, int alto, int dx, int dy);
    void EstiraDe(const Superficie& origen, int sx, int sy, int sAncho, int sAlto, int dx, int dy,
                  int dAncho, int dAlto);

  protected:
    // What each implementation does; coordinates in user units, colours
    // already resolved. They are called with the invisible style too (which
    // draws nothing but is recorded).
    virtual void HazLimpia() = 0;
    virtual void HazPunto(float x, float y, int32_t color) = 0;
    // By default HazPunto at each point.
    virtual void HazPuntos(std::span<const PuntoColor> puntos);
    virtual void HazLinea(float x1, float y1, float x2, float y2, int32_t color) = 0;
    virtual void HazCaja(float x1, float y1, float x2, float y2, int32_t color) = 0;
    virtual void HazArco(float x, float y, float r, float aspecto, double inicio, double fin,
                         int32_t color) = 0;
    virtual void HazTexto(float x, float y, const QString& texto) = 0;
    virtual float AnchoTextoPixeles(const QString& texto) const = 0;
    virtual float AltoTextoPixeles(const QString& texto) const = 0;
    virtual void HazCopia(const Superficie& origen, int sx, int sy, int sAncho, int sAlto, int dx,
                          int dy, int dAncho, int dAlto) = 0;

    // Pixels per user unit across.
    double PixelesPorUnidadX() const;
    // Counts the settings of the scale: what an implementation derived from
    // the scale holds while it is unchanged.
    uint32_t CambiosEscala() const { return cambiosEscala_; }

    bool Visible() const { return estilo_ != ESTILO_INVISIBLE; }

  private:
    float izquierda_ = 0, arriba_ = 0, ancho_ = 1, alto_ = 1;
    uint32_t cambiosEscala_ = 0;
    float posX_ = 0, posY_ = 0;
    int32_t colorPluma_ = 0;
    int anchoPluma_ = 1;
    int16_t estilo_ = ESTILO_SOLIDO;
    int16_t modo_ = MODO_COPIA;
    int16_t relleno_ = RELLENO_TRANSPARENTE;
    int32_t colorRelleno_ = 0;
    int32_t colorFondo_ = 0;
    bool fondoTextoTransparente_ = true;
};

} // namespace nimbora
