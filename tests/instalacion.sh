#!/bin/sh
# Installs the program from a build folder into a fresh prefix and checks
# what a desktop user meets there: the menu entry is valid, the command and
# the icon it names were installed, and the command starts the installed
# program, which has its data beside it.
#
#   instalacion.sh CARPETA_DE_OBRA CARPETA_FUENTE
set -eu

obra=$1
fuente=$2
prefijo=$(mktemp -d)
trap 'rm -rf "$prefijo"' EXIT INT TERM

falla() {
    echo "FALLA: $*" >&2
    exit 1
}

cmake --install "$obra" --prefix "$prefijo" >/dev/null

entrada=$prefijo/share/applications/nimbora.desktop
[ -f "$entrada" ] || falla "no se ha instalado share/applications/nimbora.desktop"

# Errors and warnings fail. Hints are advice, but an entry with no main
# category lands in the menu's catch-all section.
informe=$(desktop-file-validate "$entrada" 2>&1) || falla "desktop-file-validate: $informe"
if printf '%s\n' "$informe" | grep -E ': (error|warning): |does not contain a registered main category'; then
    falla "la entrada tiene errores o avisos"
fi

# The value of a key of the [Desktop Entry] group.
valor() {
    awk -v clave="$1" '
        /^\[/ { grupo = $0; next }
        grupo == "[Desktop Entry]" && index($0, clave "=") == 1 {
            print substr($0, length(clave) + 2); exit
        }' "$entrada"
}

[ "$(valor Terminal)" = false ] || falla "Terminal no es false: el menú abriría un terminal"

# The command: a launcher looks the first word of Exec up in PATH, where
# the prefix's bin/ is.
orden=$(valor Exec)
programa=${orden%% *}
case "$programa" in
    */*) falla "Exec nombra una ruta ($programa), no la orden de bin/" ;;
esac
[ -x "$prefijo/bin/$programa" ] || falla "Exec=$orden: no hay bin/$programa en el prefijo"
real=$(readlink -f "$prefijo/bin/$programa")
[ "$real" = "$(readlink -f "$prefijo/lib/nimbora/nimbora")" ] ||
    falla "bin/$programa lleva a $real, no al programa instalado"

# The program finds its data beside its executable: the folders as the
# source has them.
carpeta=$(dirname "$real")
for datos in Datos help Archivo; do
    diff -rq "$fuente/$datos" "$carpeta/$datos" >&2 ||
        falla "$datos/ junto al programa no es el de la fuente"
done

# The entry's command line, run as a launcher runs it but with no display:
# the installed program itself answers, with its one-line message and
# status 1.
set +e
salida=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= PATH="$prefijo/bin:$PATH" \
    sh -c "exec $orden" 2>&1)
estado=$?
set -e
[ "$estado" -eq 1 ] || falla "Exec=$orden sin pantalla terminó con $estado: $salida"
case "$salida" in
    "NIMBORA: no hay pantalla"*) ;;
    *) falla "Exec=$orden sin pantalla no dio el aviso del programa: $salida" ;;
esac

# The icon: one PNG per size folder of the hicolor theme, as large as its
# folder says, 48 x 48 among them.
icono=$(valor Icon)
case "$icono" in
    */* | *.png) falla "Icon nombra un archivo ($icono), no un icono del tema" ;;
esac
hay48=0
encontrados=0
for png in "$prefijo"/share/icons/hicolor/*/apps/"$icono".png; do
    [ -f "$png" ] || falla "no se ha instalado ningún icono $icono.png en share/icons/hicolor/"
    tamano=$(basename "$(dirname "$(dirname "$png")")")
    # The PNG signature, then width and height in the IHDR chunk.
    cabecera=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
    [ "$(printf '%s' "$cabecera" | cut -c1-16)" = 89504e470d0a1a0a ] ||
        falla "$png no es un PNG"
    ancho=$((0x$(printf '%s' "$cabecera" | cut -c33-40)))
    alto=$((0x$(printf '%s' "$cabecera" | cut -c41-48)))
    [ "${ancho}x${alto}" = "$tamano" ] || falla "$png mide ${ancho}x${alto}, no $tamano"
    [ "$tamano" = 48x48 ] && hay48=1
    encontrados=$((encontrados + 1))
done
[ "$hay48" = 1 ] || falla "falta el icono de 48x48"
echo "instalación correcta: entrada válida, orden $programa, $encontrados tamaños de icono"
