# The compile cache that ./check and ./run share with every other clone on the machine. Sourced by both.
# It lies outside the checkout and is keyed on what is compiled, not on the folder it lies in: paths under the
# checkout are hashed relative to it, and the working folder is left out of the hash, so a clone in another folder
# hits what this one compiled. Its size is bounded; the oldest entries go first.
use_shared_compile_cache() {
  local root="$1"
  export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/teahouse/ccache}
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-12G}
  export CCACHE_COMPRESS=1
  mkdir -p "$CCACHE_DIR"
}
