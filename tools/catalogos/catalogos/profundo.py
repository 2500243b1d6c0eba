"""The deep-sky files: "NMBDATG.DAT" (Messier), "NMBDAT3.DAT" (galaxies),
"NMBDAT4.DAT" (planetary nebulae), "NMBDAT5.DAT" (diffuse nebulae),
"NMBDAT6.DAT" (open clusters) and "NMBDAT7.DAT" (globular clusters).

Positions, NGC/IC numbers, kinds and sizes come from OpenNGC as KStars ships
it (OpenNGC.kscat, an SQLite database). The Messier visual magnitudes and the
finer Messier kinds (spiral, elliptical, ... galaxy; emission or reflection
nebula) come from d3-celestial's messier.json.
"""

import json
import re
import sqlite3
import struct

from . import fuentes as F
from .registro import posicion, texto, v3

# Object types of the catalogue database (KStars' numbering).
CUMULO_ABIERTO, CUMULO_GLOBULAR, NEBULOSA, NEB_PLANETARIA = 3, 4, 5, 6
RESTO_SUPERNOVA, GALAXIA = 7, 8

N_GALAXIAS, NIVELES_GALAXIAS = 1234, (1, 2, 25, 1233)
N_PLANETARIAS, NIVELES_PLANETARIAS = 142, (13, 141)
N_DIFUSAS, NIVELES_DIFUSAS = 174, (70, 173)
N_ABIERTOS, NIVELES_ABIERTOS = 296, (14, 295)
N_GLOBULARES, NIVELES_GLOBULARES = 75, (3, 74)

# The Messier number that the catalogue database lacks, and the object that
# d3-celestial's messier.json (like most modern lists) takes it to be.
M102_NGC = "NGC5866"


def abre_openngc(fu):
    ruta = fu.ruta(F.KSTARS, "usr/share/kstars/OpenNGC.kscat")
    return sqlite3.connect(f"file:{ruta}?mode=ro", uri=True)


def _filas(con, consulta, *args):
    con.row_factory = sqlite3.Row
    return [dict(r) for r in con.execute(consulta, args)]


def codigo(identificador):
    """The 6-character code of an NGC or IC object: "N224", "I1396",
    "N5194A"; of a Messier object without either number: "M45"."""
    m = re.fullmatch(r"M (\d+)", identificador)
    if m:
        return "M" + m.group(1)
    m = re.fullmatch(r"(NGC|IC)0*(\d+)([A-Z]*)", identificador)
    if not m:
        raise ValueError(f"not an NGC or IC identifier: {identificador!r}")
    return m.group(1)[0] + m.group(2) + m.group(3)


# --- galaxies, planetary and diffuse nebulae --------------------------------

def por_tamano(filas, cuantos):
    """The `cuantos` largest objects by major axis (objects without a size
    last), largest first; ties by magnitude, then by identifier."""
    def clave(r):
        eje = r["major_axis"]
        mag = r["magnitude"] if r["magnitude"] is not None else 99.0
        return (eje is None, -(eje or 0.0), mag, r["catalog_identifier"])
    return sorted(filas, key=clave)[:cuantos]


def con_niveles(filas, niveles):
    """(row, level) pairs: level n ends at record niveles[n - 1]."""
    salida, n = [], 0
    for i, r in enumerate(filas):
        while i > niveles[n]:
            n += 1
        salida.append((r, n + 1))
    return salida


def _ngc_ic(con, tipos, messier=False):
    """The NGC and IC objects of the given types (and, with `messier`, the
    Messier objects that have neither number, listed under "M k"). Parts of
    an object that the database lists under its number and a component
    suffix ("NGC4656 NED01") are left out: the object itself is listed."""
    filas = _filas(con, "SELECT catalog_identifier, name, ra, dec, magnitude, "
                        "major_axis FROM cat WHERE type IN ({})".format(
                            ",".join(str(t) for t in tipos)))
    patron = r"(NGC|IC)\d+[A-Z]*|M \d+" if messier else r"(NGC|IC)\d+[A-Z]*"
    return [r for r in filas if re.fullmatch(patron, r["catalog_identifier"])]


def todas_las_galaxias(con):
    """(identifier, ra, dec) in degrees of every galaxy of the database, with
    or without an NGC or IC number."""
    return [(r["catalog_identifier"], r["ra"], r["dec"]) for r in
            _filas(con, "SELECT catalog_identifier, ra, dec FROM cat WHERE type = ? "
                        "ORDER BY catalog_identifier", GALAXIA)]


def selecciona_profundos(con):
    """The three lists of (row, level): galaxies, planetary nebulae, diffuse
    nebulae (emission, reflection and H II nebulae and supernova remnants)."""
    gal = _ngc_ic(con, (GALAXIA,))
    pla = _ngc_ic(con, (NEB_PLANETARIA,))
    dif = _ngc_ic(con, (NEBULOSA, RESTO_SUPERNOVA))
    return (con_niveles(por_tamano(gal, N_GALAXIAS), NIVELES_GALAXIAS),
            con_niveles(por_tamano(pla, N_PLANETARIAS), NIVELES_PLANETARIAS),
            con_niveles(por_tamano(dif, N_DIFUSAS), NIVELES_DIFUSAS))


def selecciona_cumulos(con):
    """The two lists of (row, level): open clusters and globular clusters,
    with the Messier clusters that have no NGC or IC number (M45)."""
    abi = _ngc_ic(con, (CUMULO_ABIERTO,), messier=True)
    glo = _ngc_ic(con, (CUMULO_GLOBULAR,), messier=True)
    return (con_niveles(por_tamano(abi, N_ABIERTOS), NIVELES_ABIERTOS),
            con_niveles(por_tamano(glo, N_GLOBULARES), NIVELES_GLOBULARES))


def fichero_profundo(pares, cuantos):
    """RegObjetoProfundo records (code, AR, Dec, level, vector); records
    beyond the real objects stay all zero."""
    salida = bytearray()
    for r, nivel in pares:
        ra, dec, vec = posicion(r["ra"], r["dec"])
        salida += texto(codigo(r["catalog_identifier"]), 6)
        salida += struct.pack("<ffh", ra, dec, nivel) + v3(vec)
    salida += bytes(28 * (cuantos - len(pares)))
    return bytes(salida)


# --- Messier -------------------------------------------------------------

# Kinds of d3-celestial's messier.json: symbol class (1 point, 2 galaxy,
# 3 diffuse nebula, 4 planetary nebula, 5 open cluster, 6 globular cluster)
# and the Spanish kind.
TIPOS_MESSIER = {
    "gc": ("6", "Cúmulo globular"),
    "oc": ("5", "Cúmulo abierto"),
    "pn": ("4", "Nebulosa planetaria"),
    "snr": ("3", "Resto de supernova"),
    "sfr": ("3", "Nebulosa de emisión"),
    "rn": ("3", "Neb. de reflexión"),
    "s": ("2", "Galaxia espiral"),
    "e": ("2", "Galaxia elíptica"),
    "i": ("2", "Galaxia irregular"),
}

# The three Messier objects of kind "pos" (a position: star cloud, double
# star, asterism) are drawn as a point.
TIPOS_POSICION = {24: "Nube estelar", 40: "Estrella doble", 73: "Asterismo"}

# M102's row in the search list stops after the kind: the kind says why.
TIPO_M102 = "Identidad dudosa"

# Spanish names, written for NIMBORA, of the Messier objects that have a
# common name (from the English names of messier.json); the others keep the
# name field blank.
NOMBRES_MESSIER = {
    1: "Cangrejo", 6: "Mariposa", 7: "Ptolomeo", 8: "Laguna",
    11: "Pato Salvaje", 13: "Cúmulo Hércules", 16: "Águila", 17: "Omega",
    20: "Trífida", 24: "Nube Sagitario", 27: "Haltera", 31: "Andrómeda",
    33: "Triángulo", 40: "Winnecke 4", 42: "Neb. de Orión", 44: "Pesebre",
    45: "Pléyades", 51: "Remolino", 57: "Anillo", 63: "Girasol",
    64: "Ojo Negro", 76: "Pequeña Haltera", 77: "Cetus A",
    81: "Galaxia de Bode", 82: "Cigarro", 83: "Molinete Sur", 87: "Virgo A",
    94: "Ojo de Gato", 97: "Búho", 101: "Molinete", 102: "Huso",
    104: "Sombrero",
}


def selecciona_messier(con, fu):
    """The 109 Messier objects M1..M109 as dicts ready for NMBDATG.DAT."""
    with open(fu.ruta(F.D3, "package/data/messier.json"), encoding="utf-8") as f:
        d3 = {int(e["id"][1:]): e["properties"]
              for e in json.load(f)["features"]}
    filas = _filas(con, "SELECT name, catalog_identifier, ra, dec, type "
                        "FROM cat WHERE name GLOB 'M [0-9]*'")
    base = {int(r["name"][2:]): r for r in filas}
    base[102] = _filas(con, "SELECT name, catalog_identifier, ra, dec, type "
                            "FROM cat WHERE catalog_identifier = ?", M102_NGC)[0]
    messier = []
    for m in range(1, 110):
        r, p = base[m], d3[m]
        if m == 102:
            clase, tipo = "2", TIPO_M102
        elif p["type"] == "pos":
            clase, tipo = "1", TIPOS_POSICION[m]
        else:
            clase, tipo = TIPOS_MESSIER[p["type"]]
        ident = r["catalog_identifier"]
        mm = re.fullmatch(r"(NGC|IC)0*(\d+)", ident)
        ngc = "" if mm is None else (mm.group(2) if mm.group(1) == "NGC"
                                     else "IC" + mm.group(2))
        messier.append({
            "m": m, "clase": clase, "ngc": ngc, "ra": r["ra"], "dec": r["dec"],
            "magnitud": f"{float(p['mag']):4.1f}", "tipo": tipo,
            "nombre": NOMBRES_MESSIER.get(m, ""), "tipo_openngc": r["type"],
        })
    return messier


def fichero_messier(messier):
    """NMBDATG.DAT: RegMessier (class, NGC, AR, Dec, magnitude text, kind,
    name, vector). The NGC number is right-aligned in its 6 columns."""
    salida = bytearray()
    for o in messier:
        ra, dec, vec = posicion(o["ra"], o["dec"])
        salida += texto(o["clase"], 1) + texto(o["ngc"].rjust(6), 6)
        salida += struct.pack("<ff", ra, dec) + texto(o["magnitud"], 4)
        salida += texto(o["tipo"], 20) + texto(o["nombre"], 15) + v3(vec)
    return bytes(salida)
