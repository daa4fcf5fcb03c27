# Shared settings for the project's scripts. Source it; it defines no side effects
# beyond exported variables.
#
# ZYL_VISTREL_CACHE  where the Windows Ruby, its source and the Wine prefix live
#                    (default: ${XDG_CACHE_HOME:-$HOME/.cache}/zyl_vistrel)

ZV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZV_CACHE=${ZYL_VISTREL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zyl_vistrel}

# The Windows Ruby: Debian's source package, cross-built with mingw-w64.
ZV_RUBY_PACKAGE=ruby3.1
ZV_RUBY_DEB_VERSION=3.1.2-7+deb12u1
ZV_RUBY_UPSTREAM=3.1.2
ZV_RUBY_PREFIX=$ZV_CACHE/ruby-$ZV_RUBY_DEB_VERSION
ZV_RUBY_EXE=$ZV_RUBY_PREFIX/bin/ruby.exe
ZV_MINITEST_LIB=$ZV_RUBY_PREFIX/lib/ruby/gems/3.1.0/gems/minitest-5.15.0/lib

ZV_WINEPREFIX=$ZV_CACHE/wineprefix
ZV_WINE=/usr/lib/wine/wine64
ZV_WINESERVER=/usr/lib/wine/wineserver

ZV_BUILD=${ZYL_VISTREL_BUILD:-$ZV_ROOT/build}

export WINEPREFIX=$ZV_WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

zv_log() { printf '[%s] %s\n' "$(basename "$0")" "$*"; }
zv_die() { printf '[%s] error: %s\n' "$(basename "$0")" "$*" >&2; exit 1; }

# A Unix path as Windows programs under Wine see it (drive Z: is /).
zv_winpath() { printf 'Z:%s' "$1"; }

# Runs the Windows Ruby under Wine with the project's prefix.
zv_ruby() { "$ZV_WINE" "$ZV_RUBY_EXE" "$@"; }
