#!/usr/bin/env bash
# Installs those of the packages in packages.txt that this machine lacks.
set -euo pipefail
cd "$(dirname "$0")/.."

installed() { [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed ]]; }

apt_get() {
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq "$@" >&2
}

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system: make sure that it has what packages.txt lists." >&2
  exit 0
fi

missing=()
while read -r package; do
  installed "$package" || missing+=("$package")
done < <(grep -Ev '^(#|$)' packages.txt)
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}" >&2
apt_get update || echo "Could not refresh the package lists; trying with those at hand." >&2
apt_get install -y --no-install-recommends "${missing[@]}" && exit 0

# One at a time, to name the one that fails.
for package in "${missing[@]}"; do
  if ! apt_get install -y --no-install-recommends "$package"; then
    echo "Could not install the package $package." >&2
    exit 1
  fi
done
