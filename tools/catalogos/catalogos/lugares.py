"""The place file "NMBDATH.DAT": 178 observing places in alphabetical order.

Places and positions come from GeoNames' cities15000.txt and the countries
(ISO three-letter code, population, languages) from its countryInfo.txt, both
as Debian's libtimezonemap-data ships them. The choice:

- Spain ("ESP"): the capital, the seats of the autonomous communities and
  cities and of the provinces (GeoNames feature codes PPLC, PPLA, PPLA2), then
  the other municipalities (PPLA3) by population;
- the places beyond a polar circle (latitude 66.5607 degrees north or south
  and farther) of at least 100,000 inhabitants, where the Sun stays up at
  midnight in summer and below the horizon at noon in winter;
- the world, country by country: first the countries whose first language is
  Spanish, then the others, each group by population; for each its capital
  (PPLC) and, when it is another place of at least 3,000,000 inhabitants,
  its largest city;
- of the 178 places, the number that are Spanish is, among those that put
  Málaga, the default place, on row 95 (element 95), the one nearest to
  NUMERO_ESPANA (the smaller on a tie); the world fills the rest.

Names are GeoNames' names, in Spanish where Spanish has its own (written for
NIMBORA below), and shortened where longer than 16 characters; the order is
alphabetical without regard to accents or case.
"""

import math
import struct

from . import fuentes as F
from .registro import sin_acentos, texto

N_LUGARES = 178
FILA_MALAGA = 95
NUMERO_ESPANA = 80
CIUDAD_GRANDE = 3_000_000
# The polar circles (90 degrees less the obliquity of the ecliptic at J2000,
# 23.4393 degrees) and the smallest population of a polar place.
CIRCULO_POLAR = 66.5607
CIUDAD_POLAR = 100_000

# Spanish names of places outside Spain, by GeoNames name.
EN_CASTELLANO = {
    "Mexico City": "Ciudad de México", "Santiago": "Santiago (Chile)",
    "Guatemala City": "Ciudad Guatemala", "Havana": "La Habana",
    "Beijing": "Pekín", "Shanghai": "Shanghái", "New Delhi": "Nueva Delhi",
    "Mumbai": "Bombay", "Washington, D.C.": "Washington",
    "New York City": "Nueva York", "Jakarta": "Yakarta",
    "Brasília": "Brasilia", "Dhaka": "Daca", "Moscow": "Moscú",
    "Tokyo": "Tokio", "Hanoi": "Hanói", "Ho Chi Minh City": "Ho Chi Minh",
    "Addis Ababa": "Adís Abeba", "Berlin": "Berlín", "Cairo": "El Cairo",
    "İstanbul": "Estambul", "Tehrān": "Teherán", "Paris": "París",
    "London": "Londres", "Rome": "Roma", "Nay Pyi Taw": "Naipyidó",
    "Yangon": "Rangún", "Cape Town": "Ciudad del Cabo", "Seoul": "Seúl",
    "Warsaw": "Varsovia", "Khartoum": "Jartum", "Algiers": "Argel",
    "Montréal": "Montreal", "Baghdad": "Bagdad", "Kathmandu": "Katmandú",
    "Tashkent": "Taskent", "Riyadh": "Riad", "Sanaa": "Saná",
    "Taipei": "Taipéi", "Damascus": "Damasco", "Bucharest": "Bucarest",
    "Sydney": "Sídney", "Abidjan": "Abiyán", "Yaoundé": "Yaundé",
    "Amsterdam": "Ámsterdam", "Ouagadougou": "Uagadugú",
    "Phnom Penh": "Nom Pen", "Athens": "Atenas", "Lisbon": "Lisboa",
    "Tunis": "Túnez", "N'Djamena": "Yamena", "Prague": "Praga",
    "Brussels": "Bruselas", "Mogadishu": "Mogadiscio",
    "Port-au-Prince": "Puerto Príncipe", "Stockholm": "Estocolmo",
    "Baku": "Bakú", "Vienna": "Viena", "Bern": "Berna",
    "Dushanbe": "Dusambé", "Belgrade": "Belgrado", "Sofia": "Sofía",
    "Tripoli": "Trípoli", "Amman": "Amán", "Vientiane": "Vientián",
    "Bishkek": "Biskek", "Copenhagen": "Copenhague", "Abu Dhabi": "Abu Dabi",
    "Ashgabat": "Asjabad", "Singapore": "Singapur", "Tbilisi": "Tiflis",
    "Dublin": "Dublín", "Chişinău": "Chisináu", "Kiev": "Kiev",
    "Ulaanbaatar": "Ulán Bator", "Yerevan": "Ereván", "Riga": "Riga",
    "Muscat": "Mascate", "Kuwait City": "Kuwait", "Doha": "Doha",
    "Warszawa": "Varsovia", "Helsinki": "Helsinki", "Oslo": "Oslo",
    "Wellington": "Wellington", "Vilnius": "Vilna", "Tallinn": "Tallin",
    "Ljubljana": "Liubliana", "Nicosia": "Nicosia", "Valletta": "La Valeta",
    "Reykjavík": "Reikiavik", "Luxembourg": "Luxemburgo",
    "Skopje": "Skopie", "Tirana": "Tirana", "Podgorica": "Podgorica",
    "Monrovia": "Monrovia", "Nouakchott": "Nuakchot", "Djibouti": "Yibuti",
    "Lomé": "Lomé", "Libreville": "Libreville", "Windhoek": "Windhoek",
    "Gaborone": "Gaborone", "Maseru": "Maseru", "Mbabane": "Mbabane",
    "Port Louis": "Port Louis", "Kingston": "Kingston",
    "Murmansk": "Múrmansk",
}

# Spanish places whose GeoNames name is longer than 16 characters or not the
# usual Spanish spelling.
NOMBRES_ESPANA = {
    "Las Palmas de Gran Canaria": "Las Palmas G.C.",
    "Gasteiz / Vitoria": "Vitoria-Gasteiz",
    "Santa Cruz de Tenerife": "S.C. de Tenerife",
    "Donostia / San Sebastián": "San Sebastián",
    "Castelló de la Plana": "Castellón",
    "Cadiz": "Cádiz",
    "Santiago de Compostela": "S. de Compostela",
    "Jerez de la Frontera": "Jerez de la Fra.",
    "Alcalá de Henares": "Alcalá Henares",
    "Talavera de la Reina": "Talavera Reina",
    "Torrejón de Ardoz": "Torrejón Ardoz",
    "Pozuelo de Alarcón": "Pozuelo Alarcón",
    "Sant Cugat del Vallès": "Sant Cugat",
    "Chiclana de la Frontera": "Chiclana de Fra.",
    "San Sebastián de los Reyes": "S. Sebastián R.",
}


def _lee(fu):
    ruta = fu.ruta(F.GEONAMES, "usr/share/libtimezonemap/ui/cities15000.txt")
    with open(ruta, encoding="utf-8") as f:
        filas = [linea.rstrip("\n").split("\t") for linea in f]
    ruta = fu.ruta(F.GEONAMES, "usr/share/libtimezonemap/ui/countryInfo.txt")
    paises = {}
    with open(ruta, encoding="utf-8") as f:
        for linea in f:
            if not linea.startswith("#"):
                p = linea.rstrip("\n").split("\t")
                paises[p[0]] = {"iso3": p[1], "poblacion": int(p[7] or 0),
                                "lengua": p[15].split(",")[0]}
    return filas, paises


def _lugar(r, paises):
    espanol = r[8] == "ES"
    nombre = (NOMBRES_ESPANA if espanol else EN_CASTELLANO).get(r[1], r[1])
    return {"id": int(r[0]), "geonombre": r[1], "nombre": nombre,
            "pais": paises[r[8]]["iso3"], "lat": float(r[4]),
            "lon": float(r[5]), "poblacion": int(r[14]), "codigo": r[7]}


def _por_poblacion(filas):
    return sorted(filas, key=lambda r: (-int(r[14]), int(r[0])))


def _espana(filas):
    espana = [r for r in filas if r[8] == "ES"]
    sedes = _por_poblacion([r for r in espana if r[7] in ("PPLC", "PPLA", "PPLA2")])
    return sedes, sedes + _por_poblacion([r for r in espana if r[7] == "PPLA3"])


def _polares(filas):
    """Places beyond a polar circle, by population."""
    return _por_poblacion([r for r in filas if abs(float(r[4])) >= CIRCULO_POLAR
                           and int(r[14]) >= CIUDAD_POLAR and r[8] != "ES"])


def _mundo(filas, paises):
    """The polar places, then the countries' capitals and largest cities."""
    polares = _polares(filas)
    capital, mayor = {}, {}
    for r in _por_poblacion(filas):
        if r[8] == "ES":
            continue
        if r[7] == "PPLC":
            capital.setdefault(r[8], r)
        if r[7] in ("PPLC", "PPLG", "PPLA", "PPLA2", "PPL"):
            mayor.setdefault(r[8], r)
    def orden(c):
        return (not paises[c]["lengua"].startswith("es"), -paises[c]["poblacion"], c)
    mundo = list(polares)
    for c in sorted(capital, key=orden):
        ciudades = [capital[c]]
        m = mayor[c]
        if m is not capital[c] and int(m[14]) >= CIUDAD_GRANDE:
            ciudades.append(m)
        mundo += [r for r in ciudades if r not in polares]
    return mundo


def selecciona(fu):
    """The 178 places in file order, and how many are Spanish."""
    filas, paises = _lee(fu)
    sedes, espana = _espana(filas)
    mundo = _mundo(filas, paises)
    posibles = []
    for n_es in range(len(sedes), N_LUGARES + 1):
        elegidas = espana[:n_es] + mundo[:N_LUGARES - n_es]
        lugares = sorted((_lugar(r, paises) for r in elegidas),
                         key=lambda l: (sin_acentos(l["nombre"]), l["pais"], l["id"]))
        if [l["nombre"] for l in lugares].index("Málaga") == FILA_MALAGA:
            posibles.append((abs(n_es - NUMERO_ESPANA), n_es, lugares))
    if not posibles:
        raise ValueError("no choice puts Málaga on its row")
    _, n_es, lugares = min(posibles, key=lambda t: t[:2])
    for l in lugares:
        if len(l["nombre"]) > 16:
            raise ValueError(f"place name longer than 16 characters: {l['nombre']!r}")
    return lugares, n_es


def fichero_lugares(lugares):
    """NMBDATH.DAT: RegLugar (name in 16 columns and the country code in 17
    to 19, longitude west positive in [0, 2pi), latitude), radians."""
    salida = bytearray()
    for l in lugares:
        oeste = math.radians(-l["lon"]) % (2 * math.pi)
        salida += texto(l["nombre"].ljust(16) + l["pais"], 20)
        salida += struct.pack("<ff", oeste, math.radians(l["lat"]))
    return bytes(salida)
