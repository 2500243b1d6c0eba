"""The constellation boundary file "NMBDATC.DAT": the boundaries of
d3-celestial's constellations.bounds.json as strokes of RegPuntoTrazo, every
edge that two constellations share drawn once.

The boundaries were drawn in 1930 along the meridians and parallels of the
equinox of B1875.0; the source gives their corners at J2000. An edge whose
two corners have the same B1875 declination is an arc of that parallel; any
other edge is the great circle through its corners (a B1875 meridian, or one
of the few edges near the pole that the source gives by intermediate
points). The file follows these true edges: a drawn segment, the straight
chord between two stored points, stays within the tolerance of the edge at
every zoom and in every view, since the chart's orthographic projection never
lengthens a distance. Every corner of the source is a stored point, the same
bits in every stroke that passes through it or ends at it, so the boundaries
close: where three or four constellations meet, their lines meet in one
point.
"""

import json
import math
import struct

from . import fuentes as F
from .registro import v3, vector_de

# Largest distance between a drawn segment and the true boundary: under three
# pixels of the chart at its largest zoom.
TOLERANCIA = math.radians(2 / 60)
# Step of the samples taken along each true edge.
PASO = math.radians(0.25)
# Corners closer than this (degrees) are the same point; a corner this near
# another constellation's edge lies on it.
MISMO = 1e-3

_AS = math.pi / 180 / 3600


def _matriz_b1875():
    """IAU 1976 precession from J2000 to B1875.0 (T = -1.25 centuries)."""
    t = (2405889.258550475 - 2451545.0) / 36525
    zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t ** 3) * _AS
    z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t ** 3) * _AS
    th = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t ** 3) * _AS

    def rz(a):
        c, s = math.cos(a), math.sin(a)
        return ((c, -s, 0.0), (s, c, 0.0), (0.0, 0.0, 1.0))

    def ry(a):
        c, s = math.cos(a), math.sin(a)
        return ((c, 0.0, -s), (0.0, 1.0, 0.0), (s, 0.0, c))

    def mm(a, b):
        return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3))
                     for i in range(3))
    return mm(rz(z), mm(ry(th), rz(zeta)))


P = _matriz_b1875()


def _aplica(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def _inversa(v):
    return tuple(sum(P[k][i] * v[k] for k in range(3)) for i in range(3))


def _vec(ra, dec):
    """Standard vector (x to the equinox, z to the pole) of degrees ra, dec."""
    a, b = math.radians(ra), math.radians(dec)
    return (math.cos(b) * math.cos(a), math.cos(b) * math.sin(a), math.sin(b))


def _radec(v):
    return (math.degrees(math.atan2(v[1], v[0])) % 360.0,
            math.degrees(math.asin(max(-1.0, min(1.0, v[2])))))


def _clave(p):
    ra = round(p[0] % 360.0, 4)
    return (0.0 if ra >= 360.0 else ra, round(p[1], 4))


def _norma(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


class _Arista:
    """An edge between two corners along its true curve."""

    def __init__(self, a, b):
        self.a, self.b = a, b
        self.va, self.vb = _vec(*a), _vec(*b)
        self.ra = _radec(_aplica(P, self.va))
        self.rb = _radec(_aplica(P, self.vb))
        self.paralelo = abs(self.ra[1] - self.rb[1]) < MISMO and \
            abs((self.rb[0] - self.ra[0] + 180.0) % 360.0 - 180.0) > MISMO
        self.meridiano = abs((self.rb[0] - self.ra[0] + 180.0) % 360.0 - 180.0) < MISMO

    def punto(self, t):
        """The point at fraction t of the edge (standard vector, J2000); at
        t = 0 and t = 1 exactly its corners."""
        if t == 0:
            return self.va
        if t == 1:
            return self.vb
        if self.paralelo:
            d = (self.rb[0] - self.ra[0] + 180.0) % 360.0 - 180.0
            dec = self.ra[1] + t * (self.rb[1] - self.ra[1])
            return _inversa(_vec(self.ra[0] + t * d, dec))
        w = math.acos(max(-1.0, min(1.0, sum(x * y for x, y in zip(self.va, self.vb)))))
        if w == 0:
            return self.va
        s = math.sin(w)
        fa, fb = math.sin((1 - t) * w) / s, math.sin(t * w) / s
        return _norma(tuple(fa * x + fb * y for x, y in zip(self.va, self.vb)))

    def largo(self):
        if self.paralelo:
            d = abs((self.rb[0] - self.ra[0] + 180.0) % 360.0 - 180.0)
            return math.radians(d) * math.cos(math.radians(self.ra[1]))
        return math.acos(max(-1.0, min(1.0, sum(x * y for x, y in zip(self.va, self.vb)))))

    def fraccion(self, p):
        """The fraction t at which corner p lies on the edge, or None."""
        if p == self.a or p == self.b:
            return None
        if self.paralelo:
            r = _radec(_aplica(P, _vec(*p)))
            if abs(r[1] - self.ra[1]) > MISMO:
                return None
            d = (self.rb[0] - self.ra[0] + 180.0) % 360.0 - 180.0
            e = (r[0] - self.ra[0] + 180.0) % 360.0 - 180.0
            t = e / d
        else:
            v = _vec(*p)
            n = _norma(tuple(self.va[(i + 1) % 3] * self.vb[(i + 2) % 3]
                             - self.va[(i + 2) % 3] * self.vb[(i + 1) % 3]
                             for i in range(3)))
            if abs(sum(x * y for x, y in zip(n, v))) > math.radians(MISMO):
                return None
            w = self.largo()
            da = math.acos(max(-1.0, min(1.0, sum(x * y for x, y in zip(self.va, v)))))
            db = math.acos(max(-1.0, min(1.0, sum(x * y for x, y in zip(self.vb, v)))))
            if abs(da + db - w) > math.radians(MISMO):
                return None
            t = da / w
        return t if 1e-9 < t < 1 - 1e-9 else None


def lee_aristas(fu):
    """The edges of every constellation's boundary, split where another
    constellation's corner lies on them; each shared edge once. Returns
    (edges, number of edges in the source, number of distinct edges, number
    of source edges split)."""
    with open(fu.ruta(F.D3, "package/data/constellations.bounds.json"),
              encoding="utf-8") as f:
        rasgos = json.load(f)["features"]
    anillos = []
    for e in rasgos:
        for anillo in e["geometry"]["coordinates"]:
            puntos = [_clave(p) for p in anillo]
            if puntos[0] == puntos[-1]:
                puntos = puntos[:-1]
            anillos.append(puntos)
    esquinas = sorted({p for a in anillos for p in a})
    aristas_fuente = [(a[i], a[(i + 1) % len(a)]) for a in anillos for i in range(len(a))]
    unicas, partidas = {}, 0
    for a, b in aristas_fuente:
        arista = _Arista(a, b)
        dmin = min(a[1], b[1]) - 1.0
        dmax = max(a[1], b[1]) + 1.0
        cortes = sorted((t, p) for p in esquinas if dmin <= p[1] <= dmax
                        for t in [arista.fraccion(p)] if t is not None)
        partidas += bool(cortes)
        tramo = [a] + [p for _, p in cortes] + [b]
        for p, q in zip(tramo, tramo[1:]):
            clave = (p, q) if p < q else (q, p)
            unicas.setdefault(clave, _Arista(*clave))
    return [unicas[k] for k in sorted(unicas)], len(aristas_fuente), len(unicas), partidas


def trazos(aristas):
    """The edges chained into strokes: each stroke a list of (edge, reversed).
    A stroke starts at a corner with an odd number of unused edges when there
    is one, and goes on along the first unused edge (in sorted order)."""
    por_esquina = {}
    for i, e in enumerate(aristas):
        por_esquina.setdefault(e.a, []).append(i)
        por_esquina.setdefault(e.b, []).append(i)
    usada = [False] * len(aristas)

    def libres(p):
        return [i for i in por_esquina[p] if not usada[i]]

    salida = []
    orden = sorted(por_esquina)
    while True:
        impares = [p for p in orden if len(libres(p)) % 2 == 1]
        con_libres = impares or [p for p in orden if libres(p)]
        if not con_libres:
            return salida
        p, trazo = con_libres[0], []
        while libres(p):
            i = libres(p)[0]
            usada[i] = True
            e = aristas[i]
            invertida = e.b == p
            trazo.append((e, invertida))
            p = e.a if invertida else e.b
        salida.append(trazo)


def _muestras(trazo):
    """The samples of each edge of a stroke along its true curve, corners
    included, as standard vectors: one list per edge, each beginning at the
    corner where the previous one ends."""
    tramos = []
    for e, invertida in trazo:
        n = max(1, math.ceil(e.largo() / PASO))
        ts = [k / n for k in range(n + 1)]
        if invertida:
            ts = [1 - t for t in ts]
        tramos.append([e.punto(t) for t in ts])
    return tramos


def _distancia_cuerda(p, a, b):
    """Distance in space from p to the segment a-b (radius 1)."""
    d = tuple(y - x for x, y in zip(a, b))
    dd = sum(c * c for c in d)
    t = 0.0 if dd == 0 else max(0.0, min(1.0, sum((x - y) * c for x, y, c in zip(p, a, d)) / dd))
    q = tuple(x + t * c for x, c in zip(a, d))
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(p, q)))


def _cabe(muestras, i, j, tol2):
    """True when every sample between i and j lies within the tolerance
    (squared: tol2) of the chord i-j."""
    ax, ay, az = muestras[i]
    bx, by, bz = muestras[j]
    dx, dy, dz = bx - ax, by - ay, bz - az
    dd = dx * dx + dy * dy + dz * dz
    for k in range(i + 1, j):
        px, py, pz = muestras[k]
        t = ((px - ax) * dx + (py - ay) * dy + (pz - az) * dz) / dd if dd else 0.0
        t = 0.0 if t < 0 else 1.0 if t > 1 else t
        ex, ey, ez = px - ax - t * dx, py - ay - t * dy, pz - az - t * dz
        if ex * ex + ey * ey + ez * ez > tol2:
            return False
    return True


def simplifica(muestras, tolerancia):
    """Indices of the samples kept: from each kept sample, the farthest next
    one (before the first that fails) whose chord stays within the tolerance
    of every sample between."""
    kept, i, n, tol2 = [0], 0, len(muestras), tolerancia * tolerancia
    while i < n - 1:
        j = i + 1
        while j + 1 < n and _cabe(muestras, i, j + 1, tol2):
            j += 1
        kept.append(j)
        i = j
    return kept


def _puntos(tramos):
    """The points of a stroke: every corner, and between two corners the
    samples that simplifica keeps."""
    puntos = [tramos[0][0]]
    for m in tramos:
        puntos += [m[k] for k in simplifica(m, TOLERANCIA)[1:]]
    return puntos


def desvio(trazos_muestras):
    """The largest distance between a drawn segment and the samples of the
    true edge that it stands for."""
    peor = 0.0
    for tramos in trazos_muestras:
        for m in tramos:
            kept = simplifica(m, TOLERANCIA)
            for i, j in zip(kept, kept[1:]):
                for k in range(i + 1, j):
                    peor = max(peor, _distancia_cuerda(m[k], m[i], m[j]))
    return peor


def menos_trazos(aristas):
    """The fewest strokes that draw a connected set of edges: half the
    corners with an odd number of edges, or one when there are none."""
    grado = {}
    for e in aristas:
        grado[e.a] = grado.get(e.a, 0) + 1
        grado[e.b] = grado.get(e.b, 0) + 1
    return max(1, sum(g % 2 for g in grado.values()) // 2)


def construye(fu):
    """(records as lists of (mark, standard vector), facts for FUENTES.md).

    The table holds exactly the points drawn: the program's table of
    boundary points has the size of this file."""
    aristas, n_fuente, n_unicas, partidas = lee_aristas(fu)
    ts = trazos(aristas)
    if len(ts) != menos_trazos(aristas):
        raise ValueError(f"{len(ts)} strokes, {menos_trazos(aristas)} would do")
    muestras = [_muestras(t) for t in ts]
    trazos_puntos = [_puntos(m) for m in muestras]
    registros = [(0 if k else 1, p) for t in trazos_puntos for k, p in enumerate(t)]
    hechos = {
        "aristas_fuente": n_fuente, "aristas": n_unicas, "trazos": len(ts),
        "paralelos": sum(1 for e in aristas if e.paralelo), "partidas": partidas,
        "otras": sum(1 for e in aristas if not e.paralelo and not e.meridiano),
        "esquinas": len({p for e in aristas for p in (e.a, e.b)}),
        "puntos": len(registros), "desvio": desvio(muestras),
        "muestras": sum(len(m) - 1 for t in muestras for m in t) + len(ts),
    }
    return registros, hechos


def fichero_limites(registros):
    """NMBDATC.DAT: RegPuntoTrazo (mark, vector), in the program's vector
    convention, from the J2000 position of each point."""
    salida = bytearray()
    for marca, v in registros:
        ra, dec = _radec(v)
        salida += struct.pack("<h", marca) + v3(vector_de(ra, dec))
    return bytes(salida)
