#!/usr/bin/env python3
"""Writes the program's four click sounds, mono PCM WAVE files.

    sonidos.py CARPETA

Each click is a few damped sine partials with a touch of noise at the
attack, a raised-cosine attack and fade-out (no pop at either end), its mean
taken out (no offset) and its peak well below full scale. The noise comes from
a fixed sequence, so every run writes the same bytes.
"""

import math
import os
import sys
import wave

# id: (rate, bytes per sample, length in ms, peak, partials (Hz, decay ms, weight))
SONIDOS = {
    4: (24000, 2, 145, 0.30, [(1250, 14.0, 1.0), (620, 28.0, 0.7), (2900, 4.0, 0.25)]),
    6: (22050, 1, 39, 0.32, [(2100, 5.0, 1.0), (900, 9.0, 0.6), (4200, 1.6, 0.2)]),
    7: (22050, 1, 48, 0.26, [(1500, 6.0, 1.0), (640, 11.0, 0.7), (3100, 1.8, 0.2)]),
    9: (22050, 1, 21, 0.28, [(2800, 3.0, 1.0), (1300, 5.0, 0.5), (5200, 1.0, 0.2)]),
}

ATAQUE_MS = 0.8
FINAL_MS = 6.0
RUIDO_MS = 1.2


def ruido(n):
    estado = 12345
    for _ in range(n):
        estado = (estado * 1103515245 + 12345) % 2**31
        yield estado / 2**30 - 1.0


def ventana(i, n, rate):
    """Raised-cosine attack and fade-out; 1 between them."""
    t = i / rate * 1000.0
    resto = (n - 1 - i) / rate * 1000.0
    v = 1.0
    if t < ATAQUE_MS:
        v *= 0.5 - 0.5 * math.cos(math.pi * t / ATAQUE_MS)
    if resto < FINAL_MS:
        v *= 0.5 - 0.5 * math.cos(math.pi * resto / FINAL_MS)
    return v


def muestras(rate, ms, pico, parciales):
    n = round(rate * ms / 1000.0)
    aleatorio = list(ruido(n))
    senal = []
    for i in range(n):
        t = i / rate
        x = sum(p * math.exp(-t * 1000.0 / d) * math.sin(2 * math.pi * f * t)
                for f, d, p in parciales)
        x += 0.35 * aleatorio[i] * math.exp(-t * 1000.0 / RUIDO_MS)
        senal.append(x)
    w = [ventana(i, n, rate) for i in range(n)]
    senal = [x * v for x, v in zip(senal, w)]
    # The offset is taken out in the window's shape, so the ends stay at zero.
    media = sum(senal) / n
    media_w = sum(w) / n
    senal = [x - media * v / media_w for x, v in zip(senal, w)]
    escala = pico / max(abs(x) for x in senal)
    return [x * escala for x in senal]


def escribe(ruta, rate, ancho, senal):
    if ancho == 1:
        datos = bytes(min(255, max(0, 128 + round(x * 127))) for x in senal)
    else:
        datos = b"".join(max(-32768, min(32767, round(x * 32767))).to_bytes(2, "little", signed=True)
                         for x in senal)
    with wave.open(ruta, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(ancho)
        w.setframerate(rate)
        w.writeframes(datos)


def main():
    if len(sys.argv) != 2:
        print("uso: sonidos.py CARPETA", file=sys.stderr)
        return 2
    carpeta = sys.argv[1]
    os.makedirs(carpeta, exist_ok=True)
    for ident, (rate, ancho, ms, pico, parciales) in SONIDOS.items():
        escribe(os.path.join(carpeta, f"{ident}.wav"), rate, ancho, muestras(rate, ms, pico, parciales))
    return 0


if __name__ == "__main__":
    sys.exit(main())
