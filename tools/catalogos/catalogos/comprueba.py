"""An independent reader of the generated catalogue files, for the check mode.

It shares no code with the generator: record layouts, the vector convention
and the level tables are written out again here, and the spot checks compare
against published J2000 positions of a few well-known objects.
"""

import math
import os
import struct

# file -> (record length, records, struct format)
FORMATOS = {
    "NMBDATH.DAT": (28, 178, "<20sff"),
    "NMBDATG.DAT": (66, 109, "<c6sff4s20s15s3f"),
    "NMBDATE.DAT": (94, 88, "<h3s20s20s20s9sff3f"),
    "NMBDATB.DAT": (14, 873, "<h3f"),
    "NMBDAT3.DAT": (28, 1234, "<6sffh3f"),
    "NMBDAT4.DAT": (28, 142, "<6sffh3f"),
    "NMBDAT5.DAT": (28, 174, "<6sffh3f"),
    "NMBDAT2.DAT": (44, 2583, "<8s10sfffh3f"),
    "NMBDAT1.DAT": (18, 26520, "<fh3f"),
    "NMBDATD.DAT": (12, 900, "<3f"),
    "NMBDAT6.DAT": (28, 296, "<6sffh3f"),
    "NMBDAT7.DAT": (28, 75, "<6sffh3f"),
    "NMBDATC.DAT": (14, 1817, "<h3f"),
    "NMBDAT8.DAT": (32, 29, "<12sff3f"),
    "NMBDAT9.DAT": (32, 14, "<12sff3f"),
}

NUM_ESTRELLAS = (14, 51, 189, 874, 2836, 9063, 26519)
NUM_CATALOGO = (14, 51, 188, 813, 1987, 2301, 2582)
NUM_GALAXIAS = (1, 2, 25, 1233)
NUM_PLANETARIAS = (13, 141)
NUM_DIFUSAS = (70, 173)
NUM_LINEAS = (189, 529, 752, 872)
NUM_ABIERTOS = (14, 295)
NUM_GLOBULARES = (3, 74)

# Published J2000 positions (degrees) of objects every file must hold.
SIRIO = (101.2872, -16.7161)
VEGA = (279.2347, 38.7837)
BETELGEUSE = (88.7929, 7.4071)
RIGEL = (78.6345, -8.2016)
M31 = (10.6847, 41.2690)
M42 = (83.8221, -5.3911)
M45 = (56.75, 24.1167)
M44 = (130.1, 19.67)
OMEGA_CEN = (201.697, -47.4795)
M13 = (250.4235, 36.4613)
MIRA = (34.8366, -2.9776)
RHO_CAS = (358.5960, 57.4995)
ARCTURO = (213.9153, 19.1824)
MIZAR = (200.9814, 54.9254)
ALGOL = (47.0422, 40.9556)
CRAB_PULSAR = (83.6332, 22.0145)
TRES_C_273 = (187.2779, 2.0524)
# Corners of the boundary between Orion and Taurus (J2000).
ORION_TAURO = ((70.8524, 0.2375), (71.034, 15.7365), (76.2889, 15.6755),
               (81.7922, 15.6101), (85.7551, 12.5622), (88.2554, 12.5319),
               (88.3272, 18.0314), (87.3938, 22.8765), (90.144, 22.8431))


class Fallo(Exception):
    pass


def _exige(cond, texto):
    if not cond:
        raise Fallo(texto)


def vector(a, b):
    """x = -sin a |cos b|, y = sin b, z = cos a |cos b| (a, b in radians)."""
    c = abs(math.cos(b))
    return (-math.sin(a) * c, math.sin(b), math.cos(a) * c)


def _f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def _separacion(v, ra_g, dec_g):
    """Angle in degrees between unit vector v and the given position."""
    w = vector(math.radians(ra_g), math.radians(dec_g))
    d = sum(p * q for p, q in zip(v, w))
    x = (v[1] * w[2] - v[2] * w[1], v[2] * w[0] - v[0] * w[2], v[0] * w[1] - v[1] * w[0])
    return math.degrees(math.atan2(math.sqrt(sum(c * c for c in x)), d))


def _unitario(v, cual):
    n = math.sqrt(sum(c * c for c in v))
    _exige(abs(n - 1.0) < 2e-6, f"{cual}: vector of norm {n}")


def _coherente(ra, dec, v, cual):
    """The stored vector is the one made from the stored position."""
    w = vector(ra, dec)
    e = max(abs(p - q) for p, q in zip(v, w))
    _exige(e < 1e-6, f"{cual}: vector differs from its position by {e}")


def lee(carpeta, nombre):
    largo, cuantos, fmt = FORMATOS[nombre]
    _exige(struct.calcsize(fmt) == largo, f"{nombre}: layout of {struct.calcsize(fmt)} bytes")
    with open(os.path.join(carpeta, nombre), "rb") as f:
        datos = f.read()
    _exige(len(datos) == largo * cuantos,
           f"{nombre}: {len(datos)} bytes, expected {largo * cuantos}")
    return [struct.unpack_from(fmt, datos, i * largo) for i in range(cuantos)], datos


def _txt(b):
    return b.decode("cp1252")


def _nivel_de(indice, fines):
    for n, fin in enumerate(fines, start=1):
        if indice <= fin:
            return n
    raise Fallo(f"record {indice} beyond the last level")


def _mas_cercano(puntos, ra_g, dec_g):
    return min(range(len(puntos)), key=lambda i: _separacion(puntos[i], ra_g, dec_g))


def comprueba_estrellas(carpeta, informe):
    regs, _ = lee(carpeta, "NMBDAT1.DAT")
    mags = [r[0] for r in regs]
    _exige(all(a <= b for a, b in zip(mags, mags[1:])), "NMBDAT1: not sorted by magnitude")
    for i, r in enumerate(regs):
        _exige(r[1] in (0, 1, 2, 3), f"NMBDAT1 {i}: colour {r[1]}")
        _unitario(r[2:], f"NMBDAT1 {i}")
    vs = [r[2:] for r in regs]
    for nombre, pos, mag in (("Sirius", SIRIO, -1.44), ("Vega", VEGA, 0.03)):
        i = _mas_cercano(vs, *pos)
        _exige(_separacion(vs[i], *pos) < 0.02 and abs(mags[i] - mag) < 0.05,
               f"NMBDAT1: {nombre} not found")
        informe.append(f"NMBDAT1: {nombre} is record {i + 1}, magnitude {mags[i]:.2f}, "
                       f"colour {regs[i][1]}, {_separacion(vs[i], *pos) * 3600:.1f}\" "
                       f"from its J2000 position")
    _exige(mags[0] == _f32(-1.44), "NMBDAT1: the first star is not Sirius")
    # Colour classes from the GCVS and WDS lines of these stars: rho Cas
    # varies (4.1 to 6.2) and has no WDS entry; Mizar and Vega are in the WDS
    # and vary less than 0.1; Mira, Algol and Betelgeuse are in both;
    # Arcturus is in neither.
    for nombre, pos, clase in (("rho Cas", RHO_CAS, 1), ("Mizar", MIZAR, 2),
                               ("Vega", VEGA, 2), ("Mira", MIRA, 3), ("Algol", ALGOL, 3),
                               ("Betelgeuse", BETELGEUSE, 3), ("Arcturus", ARCTURO, 0)):
        i = _mas_cercano(vs, *pos)
        _exige(_separacion(vs[i], *pos) < 0.02 and regs[i][1] == clase,
               f"NMBDAT1: {nombre} has colour class {regs[i][1]}, expected {clase}")
    cuenta = [sum(1 for r in regs if r[1] == k) for k in range(4)]
    informe.append(f"NMBDAT1: stars per colour class 0/1/2/3: {cuenta}")
    limites = ", ".join(f"{n}: {mags[fin]:.2f}" for n, fin in enumerate(NUM_ESTRELLAS, 1))
    informe.append(f"NMBDAT1: faintest magnitude of each level {limites}")
    return mags


def _filtro_lista(codigo, mag):
    return mag <= 3.0 or (codigo[:2] != "  " and codigo[:1].upper() != "V")


def comprueba_catalogo(carpeta, informe):
    regs, _ = lee(carpeta, "NMBDAT2.DAT")
    mags = [r[4] for r in regs]
    _exige(all(a <= b for a, b in zip(mags, mags[1:])), "NMBDAT2: not sorted by magnitude")
    for i, r in enumerate(regs):
        _exige(r[5] in (0, 1, 2, 3), f"NMBDAT2 {i}: type {r[5]}")
        _exige(0 <= r[2] < 2 * math.pi and abs(r[3]) <= math.pi / 2, f"NMBDAT2 {i}: position")
        _coherente(r[2], r[3], r[6:], f"NMBDAT2 {i}")
        _exige(_txt(r[0]).strip() or _txt(r[1]).strip(), f"NMBDAT2 {i}: neither code nor name")
    vs = [r[6:] for r in regs]
    for nombre, pos, codigo, propio in (("Sirius", SIRIO, "ALF CMA ", "Sirio"),
                                        ("Vega", VEGA, "ALF LYR ", "Vega")):
        i = _mas_cercano(vs, *pos)
        r = regs[i]
        _exige(_separacion(vs[i], *pos) < 0.02, f"NMBDAT2: {nombre} not found")
        _exige(_txt(r[0]) == codigo and _txt(r[1]).rstrip() == propio,
               f"NMBDAT2: {nombre} is {_txt(r[0])!r} {_txt(r[1])!r}")
        informe.append(f"NMBDAT2: {nombre} is record {i + 1}: {_txt(r[0])!r} "
                       f"{_txt(r[1])!r} magnitude {r[4]:.2f} type {r[5]}")
    listadas = sum(_filtro_lista(_txt(r[0]), r[4]) for r in regs)
    limites = ", ".join(f"{n}: {mags[fin]:.2f}" for n, fin in enumerate(NUM_CATALOGO, 1))
    informe.append(f"NMBDAT2: faintest magnitude of each level {limites}")
    informe.append(f"NMBDAT2: {listadas} stars pass the search list's filter "
                   f"(the list keeps at most 1483)")
    puntos, _ = lee(carpeta, "NMBDAT1.DAT")
    por_magnitud = {}
    for p in puntos:
        por_magnitud.setdefault(p[0], []).append(p)
    for i, r in enumerate(regs):
        mismas = [p for p in por_magnitud.get(r[4], ())
                  if max(abs(a - b) for a, b in zip(p[2:], r[6:])) < 1e-5]
        _exige(len(mismas) == 1 and mismas[0][1] == r[5],
               f"NMBDAT2 {i}: type {r[5]}, its dot in NMBDAT1 "
               f"{[p[1] for p in mismas]}")
    informe.append("NMBDAT2: every named star has its type as colour class in NMBDAT1")


def comprueba_messier(carpeta, informe):
    regs, _ = lee(carpeta, "NMBDATG.DAT")
    for i, r in enumerate(regs):
        clase = _txt(r[0])
        _exige(clase in "123456" and clase, f"M{i + 1}: class {clase!r}")
        _coherente(r[2], r[3], r[7:], f"M{i + 1}")
        float(_txt(r[4]))
        _exige(_txt(r[5]).strip(), f"M{i + 1}: no kind")
    for m, pos, clase in ((31, M31, "2"), (42, M42, "3"), (45, M45, "5")):
        r = regs[m - 1]
        sep = _separacion(r[7:], *pos)
        _exige(sep < 0.2 and _txt(r[0]) == clase,
               f"M{m}: {sep:.3f} degrees from its position, class {_txt(r[0])}")
        informe.append(f"NMBDATG: M{m} class {_txt(r[0])} {_txt(r[5]).rstrip()!r} "
                       f"{_txt(r[6]).rstrip()!r} mag {_txt(r[4])!r}, {sep * 60:.1f}' "
                       f"from its J2000 position")


def _sin_huecos(regs, fines, cual):
    """Real records first, then all-zero ones; levels in order, each real
    record inside the block of its level."""
    reales = 0
    for i, r in enumerate(regs):
        if r[0].strip(b"\0 ") == b"":
            _exige(all(x == 0 for x in r[1:]), f"{cual} {i}: blank code but data")
            continue
        _exige(i == reales, f"{cual} {i}: data after an empty record")
        reales += 1
        _exige(r[3] == _nivel_de(i, fines), f"{cual} {i}: level {r[3]} in block "
               f"{_nivel_de(i, fines)}")
        _coherente(r[1], r[2], r[4:], f"{cual} {i}")
    return reales


def comprueba_profundos(carpeta, informe):
    for nombre, fines in (("NMBDAT3.DAT", NUM_GALAXIAS), ("NMBDAT4.DAT", NUM_PLANETARIAS),
                          ("NMBDAT5.DAT", NUM_DIFUSAS)):
        regs, datos = lee(carpeta, nombre)
        reales = _sin_huecos(regs, fines, nombre)
        _exige(datos[28 * reales:] == bytes(len(datos) - 28 * reales),
               f"{nombre}: trailing records not all zero")
        informe.append(f"{nombre}: {reales} objects, {len(regs) - reales} empty records")
    galaxias, _ = lee(carpeta, "NMBDAT3.DAT")
    i = _mas_cercano([r[4:] for r in galaxias], *M31)
    _exige(_txt(galaxias[i][0]).rstrip() == "N224" and galaxias[i][3] == 1,
           "NMBDAT3: M31 is not a level-1 galaxy")


def comprueba_cumulos(carpeta, informe):
    for nombre, fines, buscados in (
            ("NMBDAT6.DAT", NUM_ABIERTOS, (("M45", M45, "M45"), ("M44", M44, "N2632"))),
            ("NMBDAT7.DAT", NUM_GLOBULARES, (("omega Cen", OMEGA_CEN, "N5139"),
                                             ("M13", M13, "N6205")))):
        regs, datos = lee(carpeta, nombre)
        reales = _sin_huecos(regs, fines, nombre)
        _exige(reales == len(regs), f"{nombre}: {reales} objects of {len(regs)}")
        vs = [r[4:] for r in regs]
        for cual, pos, codigo in buscados:
            i = _mas_cercano(vs, *pos)
            _exige(_separacion(vs[i], *pos) < 0.2 and _txt(regs[i][0]).rstrip() == codigo,
                   f"{nombre}: {cual} not found")
            informe.append(f"{nombre}: {cual} is record {i + 1}, {_txt(regs[i][0])!r} "
                           f"level {regs[i][3]}")


def _pixel(v, ancho):
    """Column and row of a unit vector on a map of the whole sky, ancho
    pixels wide (right ascension) and half as high (declination)."""
    a = math.atan2(-v[0], v[2]) % (2 * math.pi)
    d = math.asin(max(-1.0, min(1.0, v[1])))
    alto = ancho // 2
    return (min(ancho - 1, int(a / (2 * math.pi) * ancho)),
            min(alto - 1, int((math.pi / 2 - d) / math.pi * alto)))


def _traza(lineas, a, b, ancho, profundidad=0):
    """Marks the pixels of the chord a-b, halving it until its ends lie in
    the same or neighbouring pixels (so the line has no gap anywhere, the
    poles included)."""
    pa, pb = _pixel(a, ancho), _pixel(b, ancho)
    dc = abs(pa[0] - pb[0])
    if (min(dc, ancho - dc) <= 1 and abs(pa[1] - pb[1]) <= 1) or profundidad > 40:
        lineas.add(pa)
        lineas.add(pb)
        return
    m = [x + y for x, y in zip(a, b)]
    n = math.sqrt(sum(c * c for c in m))
    m = [c / n for c in m]
    _traza(lineas, a, m, ancho, profundidad + 1)
    _traza(lineas, m, b, ancho, profundidad + 1)


def regiones(datos, ancho=1800):
    """How many regions the boundary lines of an NMBDATC.DAT file part the
    sky into: the lines drawn on a map of the whole sky, the rest flood-filled
    (four neighbours; the map's left and right edges meet, and so do the
    points of its top and bottom rows across each pole)."""
    regs = [struct.unpack_from("<h3f", datos, i) for i in range(0, len(datos), 14)]
    lineas = set()
    for i in range(1, len(regs)):
        if regs[i][0] == 0:
            _traza(lineas, regs[i - 1][1:], regs[i][1:], ancho)
    alto = ancho // 2
    visto = bytearray(ancho * alto)
    for c, f in lineas:
        visto[f * ancho + c] = 1
    cuenta = 0
    for inicio in range(ancho * alto):
        if visto[inicio]:
            continue
        cuenta += 1
        visto[inicio] = 1
        pila = [inicio]
        while pila:
            f, c = divmod(pila.pop(), ancho)
            vecinos = [f * ancho + (c + 1) % ancho, f * ancho + (c - 1) % ancho]
            opuesto = (c + ancho // 2) % ancho
            vecinos.append((f - 1) * ancho + c if f > 0 else opuesto)
            vecinos.append((f + 1) * ancho + c if f < alto - 1 else f * ancho + opuesto)
            for k in vecinos:
                if not visto[k]:
                    visto[k] = 1
                    pila.append(k)
    return cuenta


def comprueba_limites(carpeta, informe):
    regs, datos = lee(carpeta, "NMBDATC.DAT")
    _exige(regs[0][0] != 0, "NMBDATC: the first point joins nothing")
    segmentos = []
    extremos = {}
    for i, r in enumerate(regs):
        _unitario(r[1:], f"NMBDATC {i}")
        if r[0] == 0:
            segmentos.append((regs[i - 1][1:], r[1:]))
            for p in (regs[i - 1][1:], r[1:]):
                extremos[p] = extremos.get(p, 0) + 1
            paso = math.degrees(math.acos(max(-1.0, min(1.0, sum(
                a * b for a, b in zip(r[1:], regs[i - 1][1:]))))))
            _exige(0 < paso < 30, f"NMBDATC {i}: a segment of {paso:.2f} degrees")
    # A stroke ends where other boundaries meet it: at the very point that
    # they pass through, so that three or more segments end there.
    for i, r in enumerate(regs):
        fin = i + 1 == len(regs) or regs[i + 1][0] != 0
        if r[0] != 0 or fin:
            _exige(extremos.get(r[1:], 0) >= 3,
                   f"NMBDATC {i}: a stroke ends off the corner it should meet")
    peor = 0.0
    for ra, dec in ORION_TAURO:
        d = min(_separacion(p, ra, dec) for p in extremos)
        peor = max(peor, d)
        _exige(d < 1 / 3600, f"NMBDATC: the Orion-Taurus corner {ra}, {dec} is "
               f"{d * 3600:.1f}\" from the nearest point")
    n = regiones(datos)
    _exige(n == 89, f"NMBDATC: the boundaries part the sky into {n} regions, not 89")
    informe.append(f"NMBDATC: {len(regs)} points, {len(segmentos)} segments; every stroke "
                   f"ends on a shared corner; the Orion-Taurus corners are points of the "
                   f"file (within {peor * 3600:.2f}\"); the sky in {n} regions")


def comprueba_compactos(carpeta, informe):
    for nombre, pos, codigo in (("NMBDAT8.DAT", TRES_C_273, "3C 273.0"),
                                ("NMBDAT9.DAT", CRAB_PULSAR, "J0534+2200")):
        regs, _ = lee(carpeta, nombre)
        codigos = [_txt(r[0]) for r in regs]
        _exige(len(set(codigos)) == len(regs) and all(c.strip() for c in codigos),
               f"{nombre}: codes missing or repeated")
        for i, r in enumerate(regs):
            _exige(0 <= r[1] < 2 * math.pi and abs(r[2]) <= math.pi / 2, f"{nombre} {i}")
            _coherente(r[1], r[2], r[3:], f"{nombre} {i}")
        i = _mas_cercano([r[3:] for r in regs], *pos)
        _exige(_separacion(regs[i][3:], *pos) < 0.01 and codigos[i].rstrip() == codigo,
               f"{nombre}: {codigo} not found")
        informe.append(f"{nombre}: {len(regs)} objects; {codigo} is record {i + 1}")
    # No quasar is drawn on a galaxy of the galaxy or Messier files.
    quasares, _ = lee(carpeta, "NMBDAT8.DAT")
    galaxias = [r[4:] for r in lee(carpeta, "NMBDAT3.DAT")[0] if r[0].strip(b"\0 ")]
    galaxias += [r[7:] for r in lee(carpeta, "NMBDATG.DAT")[0] if _txt(r[0]) == "2"]
    for q in quasares:
        ra, dec = math.degrees(q[1]), math.degrees(q[2])
        d = min(_separacion(g, ra, dec) for g in galaxias)
        _exige(d > 1 / 60, f"NMBDAT8: {_txt(q[0]).rstrip()} lies {d * 60:.2f}' from a galaxy")


def comprueba_constelaciones(carpeta, informe):
    regs, _ = lee(carpeta, "NMBDATE.DAT")
    abrevs = [_txt(r[1]) for r in regs]
    _exige(len(set(abrevs)) == 88, "NMBDATE: abbreviations repeat")
    for r in regs:
        _exige(r[0] in (1, 2, 3, 4), f"{_txt(r[1])}: level {r[0]}")
        _unitario(r[8:], _txt(r[1]))
    puntos, _ = lee(carpeta, "NMBDATB.DAT")
    _exige(puntos[0][0] != 0, "NMBDATB: the first point joins nothing")
    for fin in NUM_LINEAS[:-1]:
        _exige(puntos[fin + 1][0] != 0, f"NMBDATB: a stroke crosses the level end {fin}")
    for i, p in enumerate(puntos):
        _unitario(p[1:], f"NMBDATB {i}")
        if p[0] == 0:
            paso = math.degrees(math.acos(max(-1.0, min(1.0, sum(
                a * b for a, b in zip(p[1:], puntos[i - 1][1:]))))))
            _exige(0 < paso < 45, f"NMBDATB {i}: a segment of {paso:.2f} degrees")
    ori = regs[abrevs.index("Ori")]
    _exige(_txt(ori[2]).rstrip() == "Orion" and _txt(ori[4]).rstrip() == "Orión",
           "NMBDATE: Orion's names")
    vs = [p[1:] for p in puntos]
    for estrella, pos in (("Betelgeuse", BETELGEUSE), ("Rigel", RIGEL)):
        i = _mas_cercano(vs, *pos)
        _exige(_separacion(vs[i], *pos) < 0.01, f"NMBDATB: Orion's figure lacks {estrella}")
        _exige(i <= NUM_LINEAS[ori[0] - 1],
               f"NMBDATB: {estrella} is drawn only at a level above Orion's {ori[0]}")
    cuenta = [sum(1 for r in regs if r[0] == n) for n in (1, 2, 3, 4)]
    informe.append(f"NMBDATE: constellations per level {cuenta}; Orion level {ori[0]}, "
                   f"visible {_txt(ori[5])!r}")


def comprueba_via_lactea(carpeta, informe):
    regs, _ = lee(carpeta, "NMBDATD.DAT")
    for i, r in enumerate(regs):
        _unitario(r, f"NMBDATD {i}")
    for a, b in ((0, 292), (293, 860), (861, 899)):
        _exige(regs[a] == regs[b], f"NMBDATD: polyline {a}..{b} is not closed")
        for i in range(a + 1, b + 1):
            d = math.degrees(math.acos(max(-1.0, min(1.0, sum(
                x * y for x, y in zip(regs[i], regs[i - 1]))))))
            _exige(d < 15, f"NMBDATD {i}: a step of {d:.1f} degrees")


def comprueba_lugares(carpeta, informe):
    regs, _ = lee(carpeta, "NMBDATH.DAT")
    nombres = []
    for i, r in enumerate(regs):
        texto = _txt(r[0])
        _exige(texto[16:19].isalpha() and texto[16:19].isupper() and texto[19] == " ",
               f"place {i}: country code {texto[16:19]!r}")
        _exige(texto[:16].strip(), f"place {i}: no name")
        _exige(0 <= r[1] < 2 * math.pi and abs(r[2]) < math.pi / 2, f"place {i}: position")
        nombres.append(texto)
    malaga = regs[95]
    oeste, lat = math.degrees(malaga[1]), math.degrees(malaga[2])
    _exige(nombres[95] == "Málaga          ESP ", f"row 95 is {nombres[95]!r}")
    _exige(abs(lat - 36.72) < 0.01 and 4.0 < oeste < 5.0, "row 95: Málaga's position")
    espana = sum(1 for n in nombres if n[16:19] == "ESP")
    informe.append(f"NMBDATH: row 95 {nombres[95]!r} at {oeste:.4f} W {lat:.4f} N; "
                   f"{espana} places in Spain")


def comprueba(carpeta):
    """Runs every check; returns the lines of the report. Raises Fallo."""
    informe = []
    comprueba_lugares(carpeta, informe)
    comprueba_messier(carpeta, informe)
    comprueba_constelaciones(carpeta, informe)
    comprueba_profundos(carpeta, informe)
    comprueba_catalogo(carpeta, informe)
    comprueba_estrellas(carpeta, informe)
    comprueba_via_lactea(carpeta, informe)
    comprueba_cumulos(carpeta, informe)
    comprueba_limites(carpeta, informe)
    comprueba_compactos(carpeta, informe)
    return informe
