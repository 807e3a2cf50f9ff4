#!/usr/bin/env bash
# Installs the Debian packages listed in deps/debian.txt that are not installed yet, then the
# fuzzer runtime that matches the clang found on the PATH (libclang-rt-N-dev for clang N).
set -euo pipefail
cd "$(dirname "$0")/.."

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
while read -r pkg; do
  pkg="${pkg%%#*}"; pkg="$(echo "$pkg" | xargs)"
  [ -z "$pkg" ] && continue
  installed "$pkg" || missing+=("$pkg")
done < deps/debian.txt

sudo=""
install() {
  if [ "$(id -u)" -ne 0 ] && [ -z "$sudo" ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "setup: missing packages ($*) and no sudo to install them; install them as root" >&2
      exit 1
    fi
  fi
  echo "setup: installing missing Debian packages: $*"
  export DEBIAN_FRONTEND=noninteractive
  # Wait for another apt run (an unattended upgrade, a second make) rather than fail.
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -q
  $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "$@"
}

[ ${#missing[@]} -eq 0 ] || install "${missing[@]}"

# libclang-rt-dev follows the default clang; a clang of another version on the PATH (an
# alternative, or one left from an older release) needs its own runtime to link the fuzzers.
major="$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)"
if [ -z "$major" ]; then
  echo "setup: clang --version names no version; the fuzzers need clang" >&2
  exit 1
fi
installed "libclang-rt-$major-dev" || install "libclang-rt-$major-dev"
echo "setup: the Debian packages from deps/debian.txt and libclang-rt-$major-dev are installed"
