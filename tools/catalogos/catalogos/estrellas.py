"""The star files: "NMBDAT1.DAT" (dots) and "NMBDAT2.DAT" (named stars).

Both come from the Hipparcos stars of d3-celestial's stars.8.json, sorted by
visual magnitude (ties by Hipparcos number). The named stars take their
designations and proper names from d3-celestial's starnames.json and the HR
number of a star without designation from the Bright Star Catalogue shipped
with xplanet (joined by HD number). Every star of both files takes its type
(0 ordinary, 1 variable, 2 multiple, 3 both) by one rule, from the two
catalogues of stellarium-data keyed, like stars.8.json, by Hipparcos number:
variable when the General Catalogue of Variable Stars gives it a range of at
least 0.1 magnitude, multiple when the Washington Double Star Catalog lists
it. The type is the colour class of a dot in "NMBDAT1.DAT" and the type of a
named star in "NMBDAT2.DAT".
"""

import json
import re
import struct

from . import fuentes as F
from .registro import a_cp1252, posicion, texto, v3, vector_de

N_ESTRELLAS = 26520
NIVELES_ESTRELLAS = (14, 51, 189, 874, 2836, 9063, 26519)
N_CATALOGO = 2583
NIVELES_CATALOGO = (14, 51, 188, 813, 1987, 2301, 2582)

GRIEGAS = {
    "α": "ALF", "β": "BET", "γ": "GAM", "δ": "DEL", "ε": "EPS", "ζ": "ZET",
    "η": "ETA", "θ": "TET", "ι": "IOT", "κ": "KAP", "λ": "LAM", "μ": "MU",
    "ν": "NU", "ξ": "XI", "ο": "OMI", "π": "PI", "ρ": "RHO", "σ": "SIG",
    "τ": "TAU", "υ": "UPS", "φ": "PHI", "χ": "CHI", "ψ": "PSI", "ω": "OME",
}


def lee_estrellas(fu):
    """The stars of stars.8.json as dicts, brightest first."""
    with open(fu.ruta(F.D3, "package/data/stars.8.json"), encoding="utf-8") as f:
        datos = json.load(f)
    estrellas = []
    for e in datos["features"]:
        lon, lat = e["geometry"]["coordinates"]
        estrellas.append({
            "hip": int(e["id"]), "ra": lon % 360.0, "dec": lat,
            "mag": float(e["properties"]["mag"]),
        })
    estrellas.sort(key=lambda s: (s["mag"], s["hip"]))
    return estrellas


def fichero_estrellas(estrellas, tipos):
    """NMBDAT1.DAT: RegEstrella (magnitude f32, colour i16, vector); the
    colour class is the star's type."""
    salida = bytearray()
    for s in estrellas[:N_ESTRELLAS]:
        salida += struct.pack("<fh", s["mag"], tipos[s["hip"]])
        salida += v3(vector_de(s["ra"], s["dec"]))
    return bytes(salida)


# --- named stars ---------------------------------------------------------

def _bayer(v):
    b = v.get("bayer", "")
    if not b or b.startswith("undefined"):
        return ""
    letra, resto = b[0], b[1:]
    if not resto.isdigit() and resto:
        raise ValueError(f"unexpected Bayer letter {b!r}")
    return GRIEGAS.get(letra, letra) + resto


def _variable(v):
    """The variable-star designation of the General Catalogue of Variable
    Stars (R..Z, RR..ZZ, AA..QZ, V335 on), without leading zeros; other texts
    of the source's variable field (letters of Lacaille, NSV numbers) are not
    such designations and give ""."""
    d = v.get("var", "")
    m = re.fullmatch(r"V0*(\d+)", d)
    if m:
        return "V" + m.group(1)
    if re.fullmatch(r"[R-Z]|[R-Z][R-Z]|[A-Q][A-Z]", d):
        return d
    return ""


def codigo(v, hr):
    """The 8-character code. A Bayer letter, else a Flamsteed number, in four
    columns and the constellation in capitals ("ALF CMA ", "ALF1CEN ",
    "61  CYG "); else a variable-star designation, always beginning with "V"
    ("V R LEO ", "V RR LYR", "V863 CEN", "V1019CEN"); a star without any of
    these gets two blanks and its HR number ("  HR5977") or blanks only."""
    con = v.get("c", "").upper()
    if con:
        etiqueta = _bayer(v) or v.get("flam", "")
        if etiqueta:
            return (etiqueta.ljust(4) + con).ljust(8)
        var = _variable(v)
        if var.startswith("V") and var[1:].isdigit():
            return (var + " " + con if len(var) <= 4 else var + con).ljust(8)
        if var:
            return f"V {var} {con}".ljust(8)
    return ("  HR" + str(hr)).ljust(8) if hr else " " * 8


def _corta(s, n=10):
    """s when it fits in n characters, else its first n - 1 characters (no
    trailing blank) and a full stop: "Kaus Australis" -> "Kaus Aust."."""
    return s if len(s) <= n else s[:n - 1].rstrip() + "."


def nombre(v):
    """The 10-character proper name: the Spanish one when the source has one
    that fits, else the usual one, shortened when longer."""
    es = a_cp1252(v.get("es", "").strip())
    nm = a_cp1252(v.get("name", "").strip())
    if es and len(es) <= 10:
        return es
    return _corta(nm or es)


def designada(v):
    if v is None:
        return False
    if v.get("c") and (_bayer(v) or v.get("flam") or v.get("var")):
        return True
    return bool(v.get("name", "").strip())


def _lee_bsc(fu):
    """xplanet's BSC: HD number -> HR (Bright Star) number."""
    hr = {}
    with open(fu.ruta(F.XPLANET, "usr/share/xplanet/stars/BSC"),
              encoding="latin-1") as f:
        for linea in f:
            if linea.startswith("#") or not linea.strip():
                continue
            m = re.match(r'\s*\S+\s+\S+\s+\S+\s+".{10}"\s+(\d+)\s+(\d+)', linea)
            if m:
                hr[int(m.group(2))] = int(m.group(1))
    return hr


def lee_nombres(fu):
    with open(fu.ruta(F.D3, "package/data/starnames.json"), encoding="utf-8") as f:
        return json.load(f)


GCVS = "usr/share/stellarium/stars/default/gcvs_hip_part.dat"
WDS = "usr/share/stellarium/stars/default/wds_hip_part.dat"
# Least range of a variable: Vega's 0.09 magnitudes and the like are not.
RANGO_VARIABLE = 0.1


def _lineas(fu, fichero):
    """Hipparcos number -> the tab-separated fields of its line."""
    salida = {}
    with open(fu.ruta(F.STELLARIUM_DATOS, fichero), encoding="utf-8") as f:
        for linea in f:
            if not linea.startswith("#") and linea.strip():
                campos = linea.rstrip("\n").split("\t")
                salida[int(campos[0])] = campos
    return salida


def rango(campos):
    """The range in magnitudes of a line of Stellarium's GCVS file (HIP,
    designation, type, maximum, flag, minimum, ...), or None when the line
    gives no minimum. Flag 1: the minimum column holds the amplitude; 0 and
    2 (the minimum is only a faint limit): it holds the minimum."""
    maximo, bandera, minimo = campos[3], campos[4], campos[5]
    if not maximo or not minimo:
        return None
    if bandera == "1":
        return round(float(minimo), 3)
    return round(float(minimo) - float(maximo), 3)


def tipos(fu, estrellas):
    """Hipparcos number -> type for the stars of NMBDAT1.DAT (which hold
    every star of NMBDAT2.DAT): 1 when the GCVS gives the star a range of at
    least RANGO_VARIABLE, plus 2 when the WDS lists it; and how many of the
    stars each catalogue holds."""
    gcvs, wds = _lineas(fu, GCVS), _lineas(fu, WDS)
    salida = {}
    cuentas = {"gcvs": 0, "variables": 0, "wds": 0}
    for s in estrellas[:N_ESTRELLAS]:
        r = rango(gcvs[s["hip"]]) if s["hip"] in gcvs else None
        variable = r is not None and r >= RANGO_VARIABLE
        salida[s["hip"]] = (1 if variable else 0) + (2 if s["hip"] in wds else 0)
        cuentas["gcvs"] += s["hip"] in gcvs
        cuentas["variables"] += variable
        cuentas["wds"] += s["hip"] in wds
    return salida, cuentas


def _hd(v):
    m = re.search(r"(\d+)", v.get("hd", ""))
    return int(m.group(1)) if m else None


def catalogo(fu, estrellas, nombres, tipos_):
    """The 2,583 brightest stars that carry a designation or a proper name,
    as dicts ready for NMBDAT2.DAT."""
    elegidas = [s for s in estrellas if designada(nombres.get(str(s["hip"])))]
    elegidas = elegidas[:N_CATALOGO]
    bsc = _lee_bsc(fu)
    filas = []
    for s in elegidas:
        v = nombres[str(s["hip"])]
        hd = _hd(v)
        filas.append({
            **s,
            "codigo": codigo(v, bsc.get(hd) if hd else None),
            "nombre": nombre(v),
            "tipo": tipos_[s["hip"]],
        })
    return filas


def fichero_catalogo(filas):
    """NMBDAT2.DAT: RegEstrellaCatalogo (code, name, AR, Dec, magnitude,
    type, vector)."""
    salida = bytearray()
    for s in filas:
        ra, dec, vec = posicion(s["ra"], s["dec"])
        salida += texto(s["codigo"], 8) + texto(s["nombre"], 10)
        salida += struct.pack("<fffh", ra, dec, s["mag"], s["tipo"]) + v3(vec)
    return bytes(salida)
