#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libxlsxwriter-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libjpeg-dev mdbtools mdbtools-dev libfuse3-dev fuse3 libmd4c-dev libmd4c-html0-dev
  xvfb xauth imagemagick unrtf clang libclang-rt-14-dev
  lintian desktop-file-utils appstream strace xdotool openbox locales unzip poppler-utils
  cage qt6-wayland xwayland grim
)
# A Node.js that brings its own npm must not be replaced by Debian's split packages.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${packages[@]}"
# Teachers run Russian desktops: the tests export under ru_RU.UTF-8 as well as C.
if ! locale -a 2>/dev/null | grep -qx 'ru_RU.utf8'; then
  "${sudo_cmd[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen
fi
