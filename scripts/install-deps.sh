#!/bin/sh
# Installs the Debian packages Norvak needs to build, test and run, when any
# of them is missing. Used by "make run", "make test" and CI; further packages
# a target needs for itself (the formatter) can be named as arguments. The
# tests start a private MariaDB server of their own (mariadb-server).
set -e
PACKAGES="cmake make g++ openssl qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
qt6-l10n-tools qt6-translations-l10n libqt6sql6-sqlite libsqlite3-dev libqt6sql6-mysql mariadb-server qtkeychain-qt6-dev
libgl-dev
xvfb xauth $*"

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done
[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update
# sudo drops the environment, so the frontend is set behind it.
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
