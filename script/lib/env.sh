# Shared settings for the project's scripts. Source it; it defines no side effects
# beyond exported variables and a few functions.
#
# ZYL_VISTREL_CACHE   where the Windows Rubies, their sources and the Wine prefix live
#                     (default: ${XDG_CACHE_HOME:-$HOME/.cache}/zyl_vistrel)
# ZYL_VISTREL_RUBIES  the Windows Rubies to set up, build against and test on, by
#                     major.minor (default: "2.7 3.1 3.3"); scripts taking --ruby use
#                     that instead
# ZYL_VISTREL_BUILD   the build root: one CMake build per Ruby (<root>/<major.minor>)
#                     and the assembled binaries with their loader (<root>/lib)

ZV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZV_CACHE=${ZYL_VISTREL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zyl_vistrel}

ZV_KNOWN_RUBIES="2.7 3.1 3.3"

# The Windows Rubies, by the ABI they stand for: Debian's source package, its version,
# the upstream version and the Debian suite that serves it. Each is cross-built with
# mingw-w64 (script/setup).
zv_ruby_info() {
  case $1 in
    2.7) echo "ruby2.7 2.7.4-1+deb11u1 2.7.4 bullseye" ;;   # the hosts of 2021 to 2023
    3.1) echo "ruby3.1 3.1.2-7+deb12u1 3.1.2 bookworm" ;;   # 3.1 and 3.3 stand on
    3.3) echo "ruby3.3 3.3.8-2 3.3.8 trixie" ;;             # either side of 3.2
    *) return 1 ;;
  esac
}

# Debian's 2.7 tarball leaves the bundled gems out: the 3.1 tarball's minitest, which
# runs on Ruby 2.2 and later, is unpacked beside the prefixes (script/setup).
ZV_MINITEST_FOR_27=minitest-5.15.0

# Makes one of the Rubies the current one: sets ZV_RUBY (major.minor), ZV_RUBY_PACKAGE,
# ZV_RUBY_DEB_VERSION, ZV_RUBY_UPSTREAM, ZV_RUBY_SUITE, ZV_RUBY_PREFIX, ZV_RUBY_EXE,
# ZV_MINITEST_LIB and ZV_RUBY_BUILD (its CMake build folder).
zv_use_ruby() {
  local info
  info=$(zv_ruby_info "$1") || zv_die "unknown Ruby '$1' (known: $ZV_KNOWN_RUBIES)"
  ZV_RUBY=$1
  read -r ZV_RUBY_PACKAGE ZV_RUBY_DEB_VERSION ZV_RUBY_UPSTREAM ZV_RUBY_SUITE <<<"$info"
  ZV_RUBY_PREFIX=$ZV_CACHE/ruby-$ZV_RUBY_DEB_VERSION
  ZV_RUBY_EXE=$ZV_RUBY_PREFIX/bin/ruby.exe
  ZV_RUBY_BUILD=$ZV_BUILD/$ZV_RUBY
  case $ZV_RUBY in
    2.7) ZV_MINITEST_LIB=$ZV_CACHE/$ZV_MINITEST_FOR_27/lib ;;
    3.1) ZV_MINITEST_LIB=$ZV_RUBY_PREFIX/lib/ruby/gems/3.1.0/gems/minitest-5.15.0/lib ;;
    3.3) ZV_MINITEST_LIB=$ZV_RUBY_PREFIX/lib/ruby/gems/3.3.0/gems/minitest-5.20.0/lib ;;
  esac
}
# Sets ZV_RUBIES from a list of major.minor versions (spaces or commas), checking each;
# they keep the order of ZV_KNOWN_RUBIES.
zv_set_rubies() {
  local r list=()
  for r in ${1//,/ }; do
    zv_ruby_info "$r" >/dev/null || zv_die "unknown Ruby '$r' (known: $ZV_KNOWN_RUBIES)"
  done
  for r in $ZV_KNOWN_RUBIES; do
    [[ " ${1//,/ } " == *" $r "* ]] && list+=("$r")
  done
  ((${#list[@]})) || zv_die "no Ruby selected (known: $ZV_KNOWN_RUBIES)"
  ZV_RUBIES="${list[*]}"
}

# Takes "--ruby X" (repeatable, or "--ruby X,Y") out of the arguments: the Rubies go to
# ZV_RUBIES, everything else to the array ZV_ARGS.
zv_parse_args() {
  ZV_ARGS=()
  local picked=()
  while (($#)); do
    case $1 in
      --ruby) (($# >= 2)) || zv_die "--ruby takes a version (one of: $ZV_KNOWN_RUBIES)"
              picked+=("$2"); shift 2 ;;
      --ruby=*) picked+=("${1#--ruby=}"); shift ;;
      *) ZV_ARGS+=("$1"); shift ;;
    esac
  done
  if ((${#picked[@]})); then zv_set_rubies "${picked[*]}"; fi
}

# The one Ruby of the scripts that run a single one (demo, bench): 3.1, the closest to
# the newest hosts' 3.2, when it is selected; otherwise the first selected.
zv_single_ruby() {
  if [[ " $ZV_RUBIES " == *" 3.1 "* ]]; then echo 3.1; else echo "${ZV_RUBIES%% *}"; fi
}

ZV_WINEPREFIX=$ZV_CACHE/wineprefix
ZV_COLLECTOR_WINEPREFIX=$ZV_CACHE/wineprefix-collector  # script/test's collector runs
ZV_WINE=/usr/lib/wine/wine64
ZV_WINESERVER=/usr/lib/wine/wineserver

ZV_BUILD=${ZYL_VISTREL_BUILD:-$ZV_ROOT/build}
ZV_LIB=$ZV_BUILD/lib
# The example plug-in as SketchUp installs it (script/package).
ZV_PACKAGE=$ZV_BUILD/zyl_vistrel_example.rbz

export WINEPREFIX=$ZV_WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

zv_log() { printf '[%s] %s\n' "$(basename "$0")" "$*"; }
zv_die() { printf '[%s] error: %s\n' "$(basename "$0")" "$*" >&2; exit 1; }

zv_set_rubies "${ZYL_VISTREL_RUBIES:-$ZV_KNOWN_RUBIES}"
zv_use_ruby "$(zv_single_ruby)"

# A Unix path as Windows programs under Wine see it (drive Z: is /).
zv_winpath() { printf 'Z:%s' "$1"; }

# Runs the current Windows Ruby under Wine with the project's prefix.
zv_ruby() { "$ZV_WINE" "$ZV_RUBY_EXE" "$@"; }
