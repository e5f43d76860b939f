#!/usr/bin/env bash
# Installs the Debian packages this project builds, tests and runs with.
# Safe to run again: it installs only what is missing, and uses sudo only when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev libfreetype-dev libfontconfig-dev libpng-dev
  libical-dev tzdata
  qt6-tools-dev qt6-l10n-tools
  fonts-liberation2 fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool xclip x11-apps x11-utils python3
  dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
  clang clang-tidy clang-format libclang-rt-14-dev
  qt6-tools-dev qt6-tools-dev-tools designer-qt6
  qt6-declarative-dev qt6-declarative-dev-tools libqt6quicktest6
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qttest
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages are installed"
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
