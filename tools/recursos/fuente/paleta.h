// The one palette of every picture of the program: the greys of the engraved
// frames, the greens of the lamps and arrows, the night blues of the sky and
// the terracotta of the button panel, in the accents. Light falls from the top left.
#pragma once

#include <QColor>
#include <QRgb>

namespace paleta {
inline constexpr QRgb blanco = 0xFFFFFFFF;
inline constexpr QRgb negro = 0xFF000000;
inline constexpr QRgb grisClaro = 0xFFDFDFDF;
inline constexpr QRgb gris = 0xFFC0C0C0;
inline constexpr QRgb grisMedio = 0xFF808080;
inline constexpr QRgb grisOscuro = 0xFF404040;

// Arrows and lamps: dark green at rest, light green when pressed or lit.
inline constexpr QRgb verdeApagado = 0xFF147A1E;
inline constexpr QRgb verdeApagadoLuz = 0xFF5FAE62;
inline constexpr QRgb verdeApagadoBorde = 0xFF063A0C;
inline constexpr QRgb verdeEncendido = 0xFF5EE85A;
inline constexpr QRgb verdeEncendidoLuz = 0xFFD4FFD0;
inline constexpr QRgb verdeEncendidoBorde = 0xFF107A18;

// The selector's value box, a pale display.
inline constexpr QRgb pantalla = 0xFFB9D2AE;

// Night sky, from the zenith down to the horizon.
inline constexpr QRgb nocheCenit = 0xFF060B26;
inline constexpr QRgb nocheMedia = 0xFF122150;
inline constexpr QRgb nocheHorizonte = 0xFF2A4380;
inline constexpr QRgb nocheSuelo = 0xFF05070F;

// Accents shared by the symbols.
inline constexpr QRgb tinta = 0xFF24283A;
inline constexpr QRgb azul = 0xFF2F5DB8;
inline constexpr QRgb azulClaro = 0xFF8FB4EA;
inline constexpr QRgb tejaClara = 0xFFEE8866;
inline constexpr QRgb oro = 0xFFF2C14E;
inline constexpr QRgb oroClaro = 0xFFFFE9A8;
inline constexpr QRgb verde = 0xFF2E9E3A;
inline constexpr QRgb rojo = 0xFFC8322A;
inline constexpr QRgb papel = 0xFFFBF8EE;
inline constexpr QRgb madera = 0xFFB07A48;
inline constexpr QRgb acero = 0xFF7F95B5;

// Mode keys of the configurations dialog: night blue.
inline constexpr QRgb teclaCara = 0xFF3A58B0;
inline constexpr QRgb teclaCaraBaja = 0xFF101A44;
inline constexpr QRgb teclaLuz = 0xFF7F97DC;
inline constexpr QRgb teclaSombra = 0xFF080C22;
} // namespace paleta
