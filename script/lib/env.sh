# Shared settings for the project's scripts. Source it: it sets the scripts' variables
# and functions, reads the rows of the Rubies set up from release tarballs in the cache
# ($ZYL_VISTREL_CACHE/rubies), exports Wine's settings (WINEPREFIX, WINEDEBUG,
# WINEDLLOVERRIDES) and makes the selected Rubies' first the current one; it changes no
# file.
#
# ZYL_VISTREL_CACHE   where the Windows Rubies, their sources and the Wine prefix live
#                     (default: ${XDG_CACHE_HOME:-$HOME/.cache}/zyl_vistrel)
# ZYL_VISTREL_RUBIES  the Windows Rubies to set up, build against and test on, by
#                     major.minor (default: every Ruby known: the table's and those
#                     script/setup --source set up in the cache); scripts taking --ruby use
#                     that instead
# ZYL_VISTREL_BUILD   the build root: one CMake build per Ruby (<root>/<major.minor>)
#                     and the assembled binaries with their loader (<root>/lib)

ZV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZV_CACHE=${ZYL_VISTREL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zyl_vistrel}
ZV_BUILD=${ZYL_VISTREL_BUILD:-$ZV_ROOT/build}

# --- The Windows Rubies: one row each ------------------------------------------------
# Everything the scripts know of a Ruby is its row here; adding a Ruby is adding a row.
# Every Ruby builds the same way from a release tarball (script/setup): Debian's orig
# tarball of the row's source package, or one the user gave `script/setup --source`,
# whose row that command remembers in $ZV_CACHE/rubies (read below, after the table).
#   zv_ruby_row ABI PACKAGE DEBIAN_VERSION UPSTREAM SUITE MINITEST [BUILD...]
#   zv_ruby_row ABI TARBALL - UPSTREAM release MINITEST [BUILD...]
# ABI             major.minor: the name of its build, its binary's folder and --ruby
# PACKAGE DEBIAN_VERSION SUITE
#                 Debian's source package, its version and the Debian suite that serves it
# TARBALL         (SUITE "release") the release tarball's file name in $ZV_CACHE/src
# UPSTREAM        Ruby's own version (its tarball's top folder ruby-UPSTREAM/, and
#                 RUBY_VERSION)
# MINITEST        the minitest its tests run with: NAME-VERSION, bundled with this Ruby, or
#                 NAME-VERSION@ABI, unpacked from that other Ruby's source into the cache
# BUILD           how its cross-build (script/setup) goes: configure=VAR=VALUE for
#                 configure, make=VAR=VALUE for every make (install included),
#                 install=VAR=VALUE for make install alone, make-first=TARGET made before
#                 the rest; each may come more than once
# A later row of the same ABI takes the earlier one's place; ZV_KNOWN_RUBIES lists the
# ABIs in version order.
ZV_KNOWN_RUBIES=
declare -A ZV_ROW_PACKAGE ZV_ROW_DEB_VERSION ZV_ROW_UPSTREAM ZV_ROW_SUITE ZV_ROW_MINITEST ZV_ROW_BUILD
declare -A ZV_ROW_TARBALL ZV_ROW_ID
zv_ruby_row() {
  local abi=$1 item
  [[ $abi =~ ^[0-9]+\.[0-9]+$ ]] || { echo "zv_ruby_row: '$abi' is no major.minor version" >&2; return 1; }
  (($# >= 6)) || { echo "zv_ruby_row $abi: too few fields" >&2; return 1; }
  ZV_KNOWN_RUBIES=$(printf '%s\n' $ZV_KNOWN_RUBIES "$abi" | sort -u -t. -k1,1n -k2,2n | tr '\n' ' ')
  ZV_KNOWN_RUBIES=${ZV_KNOWN_RUBIES% }
  ZV_ROW_PACKAGE[$abi]=$2 ZV_ROW_DEB_VERSION[$abi]=$3 ZV_ROW_UPSTREAM[$abi]=$4 ZV_ROW_SUITE[$abi]=$5
  ZV_ROW_MINITEST[$abi]=$6 ZV_ROW_BUILD[$abi]=
  # The tarball it builds from, and the name of its prefix in the cache.
  if [[ $5 == release ]]; then
    ZV_ROW_TARBALL[$abi]=$2 ZV_ROW_ID[$abi]=$4
  else
    ZV_ROW_TARBALL[$abi]=${2}_$4.orig.tar.xz ZV_ROW_ID[$abi]=$3
  fi
  shift 6
  for item in "$@"; do
    [[ $item =~ ^(configure|make|install|make-first)=. ]] || { echo "zv_ruby_row $abi: what is '$item'?" >&2; return 1; }
    ZV_ROW_BUILD[$abi]+=$item$'\n'
  done
}

# The hosts of 2021 to 2023. Debian's 2.7 tarball leaves the bundled gems out: the 3.1
# tarball's minitest runs on Ruby 2.2 and later. 2.7.4's configure sets CFLAGS itself,
# so debugflags does not reach it; binutils 2.40's windres takes one program as its
# preprocessor; parallel make may otherwise run a step with the base Ruby's own
# rbconfig.rb before the target's exists; its install has no step that downloads the
# bundled gems.
zv_ruby_row 2.7 ruby2.7 2.7.4-1+deb11u1 2.7.4 bullseye minitest-5.15.0@3.1 \
  "configure=CFLAGS=-O2 -g0" \
  "make=WINDRES=x86_64-w64-mingw32-windres --preprocessor=x86_64-w64-mingw32-gcc --preprocessor-arg=-E --preprocessor-arg=-xc -DRC_INVOKED" \
  make-first=.rbconfig.time
# 3.1 and 3.3 stand on either side of the later hosts' 3.2. HAVE_BASERUBY=no: the
# bundled gems come unpacked in the tarball; nothing is downloaded.
zv_ruby_row 3.1 ruby3.1 3.1.2-7+deb12u1 3.1.2 bookworm minitest-5.15.0 \
  configure=debugflags=-g0 install=HAVE_BASERUBY=no
# 3.3's configure keeps the stack protector on for mingw, and ruby.exe would then need
# libssp-0.dll.
zv_ruby_row 3.3 ruby3.3 3.3.8-2 3.3.8 trixie minitest-5.20.0 \
  configure=debugflags=-g0 configure=stack_protector=no install=HAVE_BASERUBY=no
# 3.4, the newest: Debian carries it in experimental alone, and only 3.4.5's files were
# in its pool. Its orig tarball is the release tarball; it builds as 3.3 does, but its
# configure looks for clock_gettime in the C library (3.3's took win32.c's own for
# granted), and with none there process.c does not compile: mingw-w64 has it in
# winpthreads, linked in statically, so the Ruby DLL imports no further DLL.
zv_ruby_row 3.4 ruby3.4 3.4.5-1~exp1 3.4.5 experimental minitest-5.25.4 \
  configure=debugflags=-g0 configure=stack_protector=no configure=LIBS=-l:libwinpthread.a \
  install=HAVE_BASERUBY=no

# The Rubies script/setup --source set up from release tarballs (in this cache).
ZV_RUBY_ROWS_FILE=$ZV_CACHE/rubies
# shellcheck source=/dev/null
[ ! -f "$ZV_RUBY_ROWS_FILE" ] || source "$ZV_RUBY_ROWS_FILE"

# Whether ABI is a Ruby of the table.
zv_known_ruby() { [[ -n ${1-} && -n ${ZV_ROW_PACKAGE[$1]+set} ]]; }

# --- The hosts and their Rubies -----------------------------------------------------
# Which SketchUp runs which Ruby (by major.minor): the Rubies a package must have a
# binary for. 3.2 is built from Ruby's release tarball alone (no Debian suite carries
# it): script/setup --ruby 3.2 --source.
declare -A ZV_HOSTS_OF=([2.7]="SketchUp 2021, 2022, 2023" [3.2]="SketchUp 2024 and later"
                        [3.4]="the SketchUp announced with Ruby 3.4")
ZV_HOST_RUBIES=$(printf '%s\n' "${!ZV_HOSTS_OF[@]}" | sort -t. -k1,1n -k2,2n | paste -sd ' ')
# How to set up a Ruby the table does not know: one line, or nothing.
zv_setup_hint() {
  [ -n "${ZV_HOSTS_OF[${1-}]+set}" ] || return 0
  echo "set it up from Ruby's release tarball: script/setup --ruby $1 --source ruby-$1.x.tar.gz (see the README)"
}
zv_hosts_of() { echo "${ZV_HOSTS_OF[$1]}"; }
# The message for a Ruby that is not set up.
zv_unknown_ruby() {
  local hint
  hint=$(zv_setup_hint "$1")
  echo "unknown Ruby '$1' (known: $ZV_KNOWN_RUBIES)${hint:+; Ruby $1 is the Ruby of $(zv_hosts_of "$1"): $hint}"
}

# Makes one of the Rubies the current one, from its row: sets ZV_RUBY (major.minor),
# ZV_RUBY_PACKAGE, ZV_RUBY_DEB_VERSION, ZV_RUBY_UPSTREAM, ZV_RUBY_SUITE, ZV_RUBY_TARBALL
# (the tarball it builds from), ZV_RUBY_ID (the name of its build: Debian's version, or
# Ruby's for a release tarball), ZV_RUBY_PREFIX, ZV_RUBY_EXE, ZV_RUBY_SO_NAME (its DLL's
# name, without .dll), ZV_RUBY_BUILD (its CMake build folder), ZV_MINITEST (NAME-VERSION),
# ZV_MINITEST_FROM (the Ruby whose source gives it, or empty: bundled), ZV_MINITEST_LIB,
# and the arrays ZV_RUBY_CONFIGURE_VARS, ZV_RUBY_MAKE_VARS, ZV_RUBY_INSTALL_VARS and
# ZV_RUBY_MAKE_FIRST.
zv_use_ruby() {
  zv_known_ruby "$1" || zv_die "$(zv_unknown_ruby "$1")"
  ZV_RUBY=$1
  ZV_RUBY_PACKAGE=${ZV_ROW_PACKAGE[$1]} ZV_RUBY_DEB_VERSION=${ZV_ROW_DEB_VERSION[$1]}
  ZV_RUBY_UPSTREAM=${ZV_ROW_UPSTREAM[$1]} ZV_RUBY_SUITE=${ZV_ROW_SUITE[$1]}
  ZV_RUBY_TARBALL=$ZV_CACHE/src/${ZV_ROW_TARBALL[$1]} ZV_RUBY_ID=${ZV_ROW_ID[$1]}
  ZV_RUBY_PREFIX=$ZV_CACHE/ruby-$ZV_RUBY_ID
  ZV_RUBY_EXE=$ZV_RUBY_PREFIX/bin/ruby.exe
  # Its DLL's name: none a host's Ruby has (those are x64-msvcrt-ruby270.dll and
  # x64-ucrt-ruby320.dll), so that a binary reaches this Ruby only through the stand-in
  # for the host's DLL that each build makes (its host-ruby/ folder).
  ZV_RUBY_SO_NAME=x64-testbed-ruby${1%.*}${1#*.}0
  ZV_RUBY_BUILD=$ZV_BUILD/$ZV_RUBY
  ZV_MINITEST=${ZV_ROW_MINITEST[$1]%@*} ZV_MINITEST_FROM=
  if [[ ${ZV_ROW_MINITEST[$1]} == *@* ]]; then
    ZV_MINITEST_FROM=${ZV_ROW_MINITEST[$1]#*@}
    ZV_MINITEST_LIB=$ZV_CACHE/$ZV_MINITEST/lib
  else
    ZV_MINITEST_LIB=$ZV_RUBY_PREFIX/lib/ruby/gems/$ZV_RUBY.0/gems/$ZV_MINITEST/lib
  fi
  ZV_RUBY_CONFIGURE_VARS=() ZV_RUBY_MAKE_VARS=() ZV_RUBY_INSTALL_VARS=() ZV_RUBY_MAKE_FIRST=()
  local item
  while IFS= read -r item; do
    case $item in
      configure=*) ZV_RUBY_CONFIGURE_VARS+=("${item#*=}") ;;
      make=*) ZV_RUBY_MAKE_VARS+=("${item#*=}") ;;
      install=*) ZV_RUBY_INSTALL_VARS+=("${item#*=}") ;;
      make-first=*) ZV_RUBY_MAKE_FIRST+=("${item#*=}") ;;
    esac
  done <<<"${ZV_ROW_BUILD[$1]}"
}
# Whether the current Ruby's prefix is whole and of today's recipe: a prefix of an
# earlier one (its DLL under the name that a host's Ruby has) is to be built again.
zv_ruby_built() { [ -f "$ZV_RUBY_PREFIX/.complete" ] && [ -f "$ZV_RUBY_PREFIX/bin/$ZV_RUBY_SO_NAME.dll" ]; }

# Sets ZV_RUBIES from a list of major.minor versions (spaces or commas), checking each;
# they keep the order of ZV_KNOWN_RUBIES.
zv_set_rubies() {
  local r list=()
  for r in ${1//,/ }; do
    zv_known_ruby "$r" || zv_die "$(zv_unknown_ruby "$r")"
  done
  for r in $ZV_KNOWN_RUBIES; do
    [[ " ${1//,/ } " == *" $r "* ]] && list+=("$r")
  done
  ((${#list[@]})) || zv_die "no Ruby selected (known: $ZV_KNOWN_RUBIES)"
  ZV_RUBIES="${list[*]}"
}

# What a script says about itself is its header comment: the comment lines after the
# "#!" line, up to the first line that is no comment. zv_help prints it (without the
# "# "); its usage lines are those that start with the script's own path.
zv_help() { sed -n '2,/^[^#]/{/^#/{s/^# \{0,1\}//;p;}}' "$0"; }
zv_usage() {
  zv_help | grep -E "^ +([a-z.]+/)*$(basename "$0")( |\$)" | sed -E 's/^ +//; 1s/^/usage: /; 2,$s/^/       /'
}
# A wrong command line: says what is wrong and how the script is called, and stops.
zv_usage_error() {
  printf '[%s] error: %s\n' "$(basename "$0")" "$*" >&2
  zv_usage >&2
  exit 2
}

# Takes "--ruby X" (repeatable, or "--ruby X,Y") out of the arguments: the Rubies go to
# ZV_RUBIES, everything else to the array ZV_ARGS. "--help" (or "-h") prints the
# script's header comment and ends it.
zv_parse_args() {
  ZV_ARGS=()
  local picked=()
  while (($#)); do
    case $1 in
      --help|-h) zv_help; exit 0 ;;
      --ruby) (($# >= 2)) || zv_usage_error "--ruby takes a version (one of: $ZV_KNOWN_RUBIES)"
              picked+=("$2"); shift 2 ;;
      --ruby=*) picked+=("${1#--ruby=}"); shift ;;
      *) ZV_ARGS+=("$1"); shift ;;
    esac
  done
  if ((${#picked[@]})); then zv_set_rubies "${picked[*]}"; fi
}

# Stops with a usage error when any argument is left after the script took its own.
zv_no_more_args() {
  ((${#ZV_ARGS[@]} == 0)) && return 0
  if [[ ${ZV_ARGS[0]} == -* ]]; then zv_usage_error "unknown option: ${ZV_ARGS[0]}"; fi
  zv_usage_error "unknown arguments: ${ZV_ARGS[*]}"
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

ZV_LIB=$ZV_BUILD/lib
# The example plug-in as SketchUp installs it (script/package).
ZV_PACKAGE=$ZV_BUILD/zyl_vistrel_example.rbz
# The example's archive a test run of the selected Rubies makes and unpacks: the
# distributable ZV_PACKAGE when every Ruby is selected; otherwise one in
# $ZV_BUILD/test-package/, so that a run on fewer Rubies never shrinks the distributable.
zv_test_package() {
  if [[ $ZV_RUBIES == "$ZV_KNOWN_RUBIES" ]]; then echo "$ZV_PACKAGE"
  else echo "$ZV_BUILD/test-package/$(basename "$ZV_PACKAGE")"; fi
}

export WINEPREFIX=$ZV_WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

zv_log() { printf '[%s] %s\n' "$(basename "$0")" "$*"; }
zv_die() { printf '[%s] error: %s\n' "$(basename "$0")" "$*" >&2; exit 1; }

zv_set_rubies "${ZYL_VISTREL_RUBIES:-$ZV_KNOWN_RUBIES}"
zv_use_ruby "$(zv_single_ruby)"

# A Unix path as Windows programs under Wine see it (drive Z: is /); a relative one is
# taken from the current folder.
zv_winpath() { if [[ $1 == /* ]]; then printf 'Z:%s' "$1"; else printf 'Z:%s/%s' "$PWD" "$1"; fi; }

# Runs a Ruby file (a Unix path) in the current Windows Ruby under Wine, with ARGS:
#   zv_run_ruby [--timeout SECONDS] [--kit] FILE|-e CODE [ARGS...]
# Without RubyGems (under Wine each of its requires costs many slow stats), with the
# build's stand-in for the host's Ruby DLL on Windows' PATH, and with the Ruby's
# minitest, its build (the library), the build's test/ (the host kit's and the insides'
# extensions), the host kit's Ruby half and the test support (the runner, and its
# folders of helpers, fixtures and readers) on the load path.
# --kit: a plug-in's test (script/test-plugin): minitest and the host kit's two halves
# alone, so the plug-in's own copy of the library is the one it loads.
# Every script runs its Windows Ruby through this.
zv_run_ruby() {
  local cmd=() dir dirs
  if [[ ${1-} == --timeout ]]; then cmd=(timeout "$2"); shift 2; fi
  dirs=("$ZV_MINITEST_LIB" "$ZV_RUBY_BUILD" "$ZV_RUBY_BUILD/test" "$ZV_ROOT/host_kit/ruby"
        "$ZV_ROOT"/test/support{,/helpers,/fixtures,/readers})
  if [[ ${1-} == --kit ]]; then dirs=("$ZV_MINITEST_LIB" "$ZV_RUBY_BUILD/test" "$ZV_ROOT/host_kit/ruby"); shift; fi
  # The build's stand-in for the host's Ruby DLL (host-ruby/, cmake/host_ruby.cmake) is
  # found on Windows' PATH: the library's binaries import Ruby from it, as in the host.
  cmd+=(env "WINEPATH=$(zv_winpath "$ZV_RUBY_BUILD/host-ruby")${WINEPATH:+;$WINEPATH}")
  cmd+=("$ZV_WINE" "$ZV_RUBY_EXE" --disable-gems)
  for dir in "${dirs[@]}"; do
    cmd+=(-I "$(zv_winpath "$dir")")
  done
  if [[ $1 == -e ]]; then cmd+=(-e "$2"); shift 2; else cmd+=("$(zv_winpath "$1")"); shift; fi
  "${cmd[@]}" "$@"
}

# The entries of a test file's host table (its line "# host-kit-table: A B ..." within
# its first 20 lines; host_kit/ruby/host_kit/host_table.rb), one per line; nothing without one.
# A runner starts such a file once per entry, with HOST_KIT_ENTRY set to it.
zv_table_entries() {
  head -n 20 "$1" | sed -n 's/^# host-kit-table:\(.*\)$/\1/p' | head -n 1 | tr -s ' \t' '\n' | sed '/^$/d'
}

# Sets up the selected Rubies (script/setup), once per command: the scripts a command
# goes on to start (script/test starts script/package, which starts script/build) find
# them set up and skip it. Stops when the set-up fails.
zv_setup() {
  local r todo=
  for r in $ZV_RUBIES; do [[ " ${ZV_SET_UP-} " == *" $r "* ]] || todo=1; done
  [ -n "$todo" ] || return 0
  "$ZV_ROOT/script/setup" --ruby "${ZV_RUBIES// /,}" || exit 1
  export ZV_SET_UP="${ZV_SET_UP-} $ZV_RUBIES"
}

# Sets up (quietly) and builds the selected Rubies (script/build) into
# $ZV_BUILD/build.log; when the build fails, prints that log and stops.
zv_build() {
  zv_setup >/dev/null
  mkdir -p "$ZV_BUILD"
  "$ZV_ROOT/script/build" --ruby "${ZV_RUBIES// /,}" >"$ZV_BUILD/build.log" 2>&1 ||
    { cat "$ZV_BUILD/build.log" >&2; zv_die "build failed (log: $ZV_BUILD/build.log)"; }
}

# Installs those of the Debian packages PKG that are missing, apt's output going to LOG.
#   zv_install_packages LOG PKG...
zv_install_packages() {
  local log=$1 p missing=() sudo=
  shift
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  zv_log "installing Debian packages: ${missing[*]} (log: $log)"
  [ "$(id -u)" = 0 ] || sudo=sudo
  { $sudo apt-get update && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"; } \
    >"$log" 2>&1 || zv_die "package installation failed; see $log"
}

# Makes a Wine prefix, unless it is there and complete: Wine's own first start, then
# each registry setting given as KEY VALUE DATA (e.g. 'HKCU\Software\Wine\Drivers'
# Graphics null), Wine's output going to LOG. The prefix's wineserver takes the
# display (DISPLAY) and graphics driver of this first start. Fails when Wine does.
#   zv_make_wineprefix PREFIX LOG [KEY VALUE DATA]...
zv_make_wineprefix() {
  local prefix=$1 log=$2
  shift 2
  [ -f "$prefix/.complete" ] && return 0
  rm -rf "$prefix"
  (
    export WINEPREFIX=$prefix
    while (($# >= 3)); do
      "$ZV_WINE" reg add "$1" /v "$2" /d "$3" /f || exit 1
      shift 3
    done
    "$ZV_WINESERVER" -w
  ) >"$log" 2>&1 </dev/null || return 1
  touch "$prefix/.complete"
}

# Starts an X server in the background that picks a free display number itself
# (-displayfd, added here), its output going to LOG: sets ZV_X_PID, and ZV_X_DISPLAY
# (":N") once the server has given its number, waiting up to 30 s, as a whole test run
# may be going on beside it. Fails when no number came. The server does not keep fd 9,
# where the scripts hold their locks.
#   zv_start_x LOG SERVER [ARGS...]
zv_start_x() {
  local log=$1 number=$1.display i
  shift
  rm -f "$number"
  "$@" -displayfd 5 5>"$number" >"$log" 2>&1 </dev/null 9>&- &
  ZV_X_PID=$!
  for ((i = 0; i < 300; i++)); do [ -s "$number" ] && break; sleep 0.1; done
  [ -s "$number" ] || return 1
  ZV_X_DISPLAY=:$(cat "$number")
}
