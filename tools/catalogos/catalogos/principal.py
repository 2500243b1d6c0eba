"""Builds the catalogue files of Datos/, their manifest and FUENTES.md."""

import argparse
import hashlib
import os
import sys
import tempfile

from . import comprueba as C
from . import compactos, constelaciones, estrellas, fuentes, limites, lugares, profundo
from . import vialactea
from .fuentes_md import escribe_fuentes

# The files this generator makes, in the order the program reads them
# ("NMBDATF.DAT", the solar-system file, is made elsewhere).
FICHEROS = ("NMBDATH.DAT", "NMBDATG.DAT", "NMBDATE.DAT", "NMBDATB.DAT",
            "NMBDAT3.DAT", "NMBDAT4.DAT", "NMBDAT5.DAT", "NMBDAT2.DAT",
            "NMBDAT1.DAT", "NMBDATD.DAT", "NMBDAT6.DAT", "NMBDAT7.DAT",
            "NMBDATC.DAT", "NMBDAT8.DAT", "NMBDAT9.DAT")

RAIZ = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
DATOS = os.path.join(RAIZ, "Datos")


def construye(fu):
    """(file name -> bytes, facts for FUENTES.md)."""
    hechos = {}
    salida = {}

    ls, n_es = lugares.selecciona(fu)
    salida["NMBDATH.DAT"] = lugares.fichero_lugares(ls)
    hechos["lugares"] = {"espana": n_es, "mundo": len(ls) - n_es,
                         "malaga": ls[lugares.FILA_MALAGA],
                         "polares": [l for l in ls
                                     if abs(l["lat"]) >= lugares.CIRCULO_POLAR]}

    con = profundo.abre_openngc(fu)
    ms = profundo.selecciona_messier(con, fu)
    salida["NMBDATG.DAT"] = profundo.fichero_messier(ms)
    gal, pla, dif = profundo.selecciona_profundos(con)
    salida["NMBDAT3.DAT"] = profundo.fichero_profundo(gal, profundo.N_GALAXIAS)
    salida["NMBDAT4.DAT"] = profundo.fichero_profundo(pla, profundo.N_PLANETARIAS)
    salida["NMBDAT5.DAT"] = profundo.fichero_profundo(dif, profundo.N_DIFUSAS)
    abi, glo = profundo.selecciona_cumulos(con)
    salida["NMBDAT6.DAT"] = profundo.fichero_profundo(abi, profundo.N_ABIERTOS)
    salida["NMBDAT7.DAT"] = profundo.fichero_profundo(glo, profundo.N_GLOBULARES)
    hechos["profundos"] = {"galaxias": gal, "planetarias": pla, "difusas": dif,
                           "abiertos": abi, "globulares": glo}

    st = estrellas.lee_estrellas(fu)
    magnitudes = {(round(s["ra"] if s["ra"] <= 180 else s["ra"] - 360, 4),
                   round(s["dec"], 4)): s["mag"] for s in st}
    cs = constelaciones.lee_constelaciones(fu, magnitudes)
    orden, desviaciones = constelaciones.ordena_y_nivela(cs)
    salida["NMBDATE.DAT"] = constelaciones.fichero_constelaciones(cs)
    salida["NMBDATB.DAT"] = constelaciones.fichero_trazos(orden)
    hechos["constelaciones"] = {"orden": orden, "quitados": desviaciones}

    nombres = estrellas.lee_nombres(fu)
    tipos, cuentas = estrellas.tipos(fu, st)
    cat = estrellas.catalogo(fu, st, nombres, tipos)
    salida["NMBDAT2.DAT"] = estrellas.fichero_catalogo(cat)
    salida["NMBDAT1.DAT"] = estrellas.fichero_estrellas(st, tipos)
    hechos["estrellas"] = {"todas": st, "catalogo": cat, "tipos": tipos, **cuentas}

    registros, hechos["limites"] = limites.construye(fu)
    salida["NMBDATC.DAT"] = limites.fichero_limites(registros)
    hechos["limites"]["regiones"] = C.regiones(salida["NMBDATC.DAT"])

    quasares, fuera = compactos.selecciona_quasares(fu, profundo.todas_las_galaxias(con))
    pulsares = compactos.selecciona_pulsares(fu)
    salida["NMBDAT8.DAT"] = compactos.fichero_compactos(quasares)
    salida["NMBDAT9.DAT"] = compactos.fichero_compactos(pulsares)
    hechos["compactos"] = {"quasares": quasares, "fuera": fuera, "pulsares": pulsares}

    salida["NMBDATD.DAT"] = vialactea.fichero_via_lactea(fu)
    return salida, hechos


def sha256(b):
    return hashlib.sha256(b).hexdigest()


def manifiesto(salida, anterior=""):
    """sha256sum lines of the generated files, followed by the lines of any other
    file that the previous manifest held."""
    lineas = [f"{sha256(salida[n])}  {n}" for n in FICHEROS]
    for linea in anterior.splitlines():
        partes = linea.split()
        if len(partes) == 2 and partes[1].lstrip("*") not in FICHEROS:
            lineas.append(linea)
    return "\n".join(lineas) + "\n"


def _lee_texto(ruta):
    try:
        with open(ruta, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def escribe(datos, salida, hechos):
    os.makedirs(datos, exist_ok=True)
    for nombre in FICHEROS:
        with open(os.path.join(datos, nombre), "wb") as f:
            f.write(salida[nombre])
    ruta = os.path.join(datos, "MANIFIESTO.sha256")
    texto = manifiesto(salida, _lee_texto(ruta))
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(texto)
    ruta = os.path.join(datos, "FUENTES.md")
    texto = escribe_fuentes(hechos, _lee_texto(ruta))
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(texto)


def _con_fuentes(carpeta, accion):
    if carpeta:
        os.makedirs(carpeta, exist_ok=True)
        return accion(fuentes.Fuentes(carpeta))
    with tempfile.TemporaryDirectory(prefix="nimbora-fuentes-") as tmp:
        return accion(fuentes.Fuentes(tmp))


def verifica(datos):
    try:
        informe = C.comprueba(datos)
    except C.Fallo as e:
        print(f"FAILED: {e}")
        return False
    for linea in informe:
        print(linea)
    print("the independent reader accepts the files")
    return True


def comprueba_regeneracion(datos, carpeta_fuentes):
    """Regenerates into a temporary folder and compares with `datos`."""
    bien = True
    with tempfile.TemporaryDirectory(prefix="nimbora-datos-") as tmp:
        salida, hechos = _con_fuentes(carpeta_fuentes, construye)
        escribe(tmp, salida, hechos)
        for nombre in FICHEROS:
            with open(os.path.join(tmp, nombre), "rb") as f:
                nuevo = f.read()
            try:
                with open(os.path.join(datos, nombre), "rb") as f:
                    viejo = f.read()
            except FileNotFoundError:
                viejo = None
            igual = viejo == nuevo
            bien &= igual
            print(f"{nombre}: {'identical' if igual else 'DIFFERS'} "
                  f"({len(nuevo)} bytes, sha256 {sha256(nuevo)})")
        esperado = manifiesto(salida, _lee_texto(os.path.join(datos, "MANIFIESTO.sha256")))
        igual = esperado == _lee_texto(os.path.join(datos, "MANIFIESTO.sha256"))
        bien &= igual
        print(f"MANIFIESTO.sha256: {'identical' if igual else 'DIFFERS'}")
        actual = _lee_texto(os.path.join(datos, "FUENTES.md"))
        igual = escribe_fuentes(hechos, actual) == actual
        bien &= igual
        print(f"FUENTES.md: {'identical' if igual else 'DIFFERS'}")
    return bien


def main(argv=None):
    p = argparse.ArgumentParser(
        prog="genera",
        description="Builds NIMBORA's catalogue files from pinned Debian and npm "
                    "packages.")
    p.add_argument("--datos", default=DATOS,
                   help="folder of the catalogue files (default: the repository's Datos/)")
    p.add_argument("--fuentes",
                   help="folder to keep the fetched packages in (default: a temporary "
                        "folder, removed at the end)")
    modo = p.add_mutually_exclusive_group()
    modo.add_argument("--comprueba", action="store_true",
                      help="regenerate into a temporary folder, compare byte for byte "
                           "with --datos and run the independent reader on --datos")
    modo.add_argument("--verifica", action="store_true",
                      help="only run the independent reader on --datos (no sources needed)")
    a = p.parse_args(argv)
    try:
        return _ejecuta(a)
    except fuentes.FuenteRechazada as e:
        print(f"REFUSED: {e}", file=sys.stderr)
        return 2


def _ejecuta(a):
    if a.verifica:
        return 0 if verifica(a.datos) else 1
    if a.comprueba:
        iguales = comprueba_regeneracion(a.datos, a.fuentes)
        leidos = verifica(a.datos)
        print("check passed" if iguales and leidos else "check FAILED")
        return 0 if iguales and leidos else 1
    salida, hechos = _con_fuentes(a.fuentes, construye)
    escribe(a.datos, salida, hechos)
    for nombre in FICHEROS:
        print(f"{nombre}: {len(salida[nombre])} bytes")
    return 0 if verifica(a.datos) else 1


if __name__ == "__main__":
    sys.exit(main())
