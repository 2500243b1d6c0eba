"""The compact-object files: "NMBDAT8.DAT" (quasars) and "NMBDAT9.DAT"
(pulsars), RegObjetoCompacto records (code, AR, Dec, vector).

Stellarium's Debian package ships its catalogues of quasars and of pulsars
(the latter based on the ATNF Pulsar Catalogue) as Qt resources built into
its program file: ":/Quasars/quasars.json" and ":/Pulsars/pulsars.json".
The generator takes them out of the pinned program file: each resource is
stored as a 4-byte big-endian length, the 4-byte big-endian length of the
text and its zlib stream; the resource whose text is the catalogue is
recognised by its checksum, pinned in fuentes.py.

The quasar catalogue mixes quasars with the nuclei of nearby galaxies,
whose whole light gives them bright V magnitudes: the file keeps only the
objects that the catalogue classes as quasars and that are not galaxies of
OpenNGC.

No package of Debian or npm ships a catalogue of black holes: that table
has no file.
"""

import hashlib
import json
import math
import re
import struct
import zlib

from . import fuentes as F
from .registro import posicion, texto, v3

N_QUASARES = 29
N_PULSARES = 14
LARGO_CODIGO = 12
# Classes of the quasar catalogue that are not quasars: Seyfert 2 nuclei,
# LINERs (S3, S3b) and Seyfert nuclei of no stated type (S, S?). A quasar has
# no class, a type 1 (broad-line) class such as S1.0 (3C 273), S1.5 or S1n,
# HP (high polarisation) or Q2 (type 2 quasar).
NO_QUASARES = ("S2", "S3", "S3b", "S", "S?")
# Largest distance (degrees) from a galaxy of OpenNGC at which an object of
# the quasar catalogue is that galaxy.
RADIO_GALAXIA = 1 / 60


def recurso(fu, nombre):
    """The text of a resource of Stellarium's program file, by the name of
    its pinned checksum in fuentes.STELLARIUM_RECURSOS."""
    esperado = F.STELLARIUM_RECURSOS[nombre]
    with open(fu.ruta(F.STELLARIUM, "usr/bin/stellarium"), "rb") as f:
        datos = f.read()
    for m in re.finditer(rb"\x78[\x01\x5e\x9c\xda]", datos):
        o = m.start() - 8
        if o < 0:
            continue
        largo, texto_largo = struct.unpack(">II", datos[o:o + 8])
        if not 8 <= largo <= len(datos) - o or texto_largo == 0:
            continue
        try:
            t = zlib.decompress(datos[o + 8:o + 4 + largo])
        except zlib.error:
            continue
        if len(t) == texto_largo and hashlib.sha256(t).hexdigest() == esperado:
            return t
    raise F.FuenteRechazada(f"stellarium: resource {nombre} with sha256 {esperado} "
                            "not found")


def _angulo(s, unidades):
    """Degrees of a text such as "00h02m58.17s" or "-45d10m34.8751s"."""
    m = re.fullmatch(r"([+-]?)(\d+)" + unidades[0] + r"(\d+)" + unidades[1]
                     + r"([\d.]+)" + unidades[2], s.strip())
    if not m:
        raise ValueError(f"unreadable angle {s!r}")
    v = int(m.group(2)) + int(m.group(3)) / 60 + float(m.group(4)) / 3600
    return -v if m.group(1) == "-" else v


def _posicion(v):
    return _angulo(v["RA"], "hms") * 15, _angulo(v["DE"], "dms")


def es_quasar(v):
    """True when the catalogue classes the object as a quasar."""
    return v.get("sclass") not in NO_QUASARES


class _Galaxias:
    """Galaxies by their unit vectors, bucketed by whole degrees of
    declination."""

    def __init__(self, galaxias):
        self.cubos = {}
        for nombre, ra, dec in galaxias:
            self.cubos.setdefault(math.floor(dec), []).append((nombre, _unitario(ra, dec)))

    def cercana(self, ra, dec, radio):
        """The first galaxy within radio degrees of (ra, dec), or None."""
        v, c = _unitario(ra, dec), math.cos(math.radians(radio))
        for k in range(math.floor(dec) - 1, math.floor(dec) + 2):
            for nombre, w in self.cubos.get(k, ()):
                if sum(a * b for a, b in zip(v, w)) >= c:
                    return nombre
        return None


def _unitario(ra, dec):
    a, d = math.radians(ra), math.radians(dec)
    return (math.cos(d) * math.cos(a), math.cos(d) * math.sin(a), math.sin(d))


def selecciona_quasares(fu, galaxias):
    """The 29 brightest quasars (V magnitude, ties by name) whose
    designation fits the 12-character code, as (code, ra, dec, V); and the
    brighter objects left out, as (name, class) pairs: {"clase": not quasars
    by their class, "galaxias": quasars within RADIO_GALAXIA of a galaxy of
    `galaxias` ((identifier, ra, dec), degrees), with the class that pair
    holds the galaxy's identifier, "largos": quasars with longer
    designations}."""
    q = json.loads(recurso(fu, "quasars.json"))["quasars"]
    orden = sorted(q.items(), key=lambda kv: (kv[1]["Vmag"], kv[0]))
    junto = _Galaxias(galaxias)
    elegidos, fuera = [], {"largos": [], "clase": [], "galaxias": []}
    for nombre, v in orden:
        if len(elegidos) == N_QUASARES:
            break
        ra, dec = _posicion(v)
        if not es_quasar(v):
            fuera["clase"].append((nombre, v.get("sclass")))
        elif junto.cercana(ra, dec, RADIO_GALAXIA):
            fuera["galaxias"].append((nombre, junto.cercana(ra, dec, RADIO_GALAXIA)))
        elif len(nombre) > LARGO_CODIGO:
            fuera["largos"].append((nombre, v.get("sclass")))
        else:
            elegidos.append((nombre, ra, dec, v["Vmag"]))
    return elegidos, fuera


def selecciona_pulsares(fu):
    """The 14 pulsars with the greatest mean flux density at 400 MHz (ties by
    name), as (code, ra, dec, flux in mJy); the code is the name without
    "PSR "."""
    p = json.loads(recurso(fu, "pulsars.json"))["pulsars"]
    con_flujo = [(nombre, v) for nombre, v in p.items() if "s400" in v]
    orden = sorted(con_flujo, key=lambda kv: (-kv[1]["s400"], kv[0]))[:N_PULSARES]
    return [(nombre.removeprefix("PSR "), *_posicion(v), v["s400"]) for nombre, v in orden]


def fichero_compactos(objetos):
    salida = bytearray()
    for codigo, ra_g, dec_g, _ in objetos:
        ra, dec, vec = posicion(ra_g, dec_g)
        salida += texto(codigo, LARGO_CODIGO) + struct.pack("<ff", ra, dec) + v3(vec)
    return bytes(salida)
