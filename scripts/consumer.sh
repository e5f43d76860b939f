#!/usr/bin/env bash
# Builds the example program (examples/) the ways a consumer would, each from a clean configure:
#   1. find_package against a fresh `cmake --install` prefix, static libraries;
#   2. the same with shared libraries;
#   3. the project as a subproject through add_subdirectory, shared libraries;
#   4. the project through FetchContent from an archive of its files, static libraries.
# Against the static prefix it also compiles every installed header on its own (so a header that
# is not installed, or that reaches for the source tree, fails here; the Qt-only headers with
# -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror) and builds and runs a headless program
# through the pkg-config file. Against both prefixes it builds and runs the snippet of
# docs/schedule-files.md that saves a week as iCalendar, as the page has it. The subproject builds must not have looked for
# any test tool, and shared programs must find every library they need.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)
# No optimisation and no debug info: these builds are about what links, not how fast.
common=(-G Ninja -DCMAKE_BUILD_TYPE= -Wno-dev)

step() { echo "consumer: $*"; }
fail() { echo "consumer: FAILED: $*" >&2; exit 1; }
quiet() { "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; fail "$*"; }; }

install_package() { # <name> <BUILD_SHARED_LIBS>
  quiet cmake -S "$root" -B "$work/$1-build" "${common[@]}" -DBUILD_SHARED_LIBS="$2" \
    -DDAYRULE_BUILD_TESTS=OFF -DDAYRULE_BUILD_BENCH=OFF -DDAYRULE_BUILD_DEMO=OFF \
    -DDAYRULE_BUILD_EXAMPLES=OFF
  quiet cmake --build "$work/$1-build" -j "$jobs"
  quiet cmake --install "$work/$1-build" --prefix "$work/$1-prefix"
}

build_example() { # <source dir> <build dir> <cmake arguments...>
  local source=$1 build=$2
  shift 2
  quiet cmake -S "$source" -B "$build" "${common[@]}" "$@"
  quiet cmake --build "$build" -j "$jobs"
  [ -x "$(find "$build" -name dayrule-example -type f | head -n1)" ] || fail "no program in $build"
}

check_links() { # <build dir>
  local program
  program=$(find "$1" -name dayrule-example -type f | head -n1)
  if ldd "$program" | grep -q "not found"; then
    ldd "$program" >&2
    fail "$program does not find its libraries"
  fi
}

check_headers() { # <prefix>
  local include=$1/include qt header
  local -a flags
  # Qt's own headers as system headers, so that the warnings are about ours.
  read -r -a qt <<<"$(pkg-config --cflags Qt6Widgets | sed 's/-I/-isystem /g')"
  while read -r header; do
    # The widget's and the schedule's headers include Qt only and ask for no more than Qt does.
    case $header in
      dayrule/*/*) flags=(-std=c++20) ;;
      *) flags=(-std=c++17 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror) ;;
    esac
    echo "#include <$header>" | g++ "${flags[@]}" -fPIC -fsyntax-only -x c++ -I"$include" "${qt[@]}" - ||
      fail "<$header> does not compile on its own"
  done < <(cd "$include" && find dayrule -name '*.h' | sort)
}

# The snippet of docs/schedule-files.md that saves a week as iCalendar: the first C++ block after
# the page's "Saving a week as iCalendar", built against the installed package and run.
check_schedule_snippet() { # <prefix> <name>
  local dir=$work/$2-snippet
  mkdir -p "$dir"
  awk '/^## Saving a week as iCalendar/ { on = 1 } on && /^```cpp/ { copy = 1; next }
       copy && /^```/ { exit } copy { print }' "$root/docs/schedule-files.md" >"$dir/main.cpp"
  grep -q 'DayruleScheduleFile::save' "$dir/main.cpp" || fail "no snippet in docs/schedule-files.md"
  cat >"$dir/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(save_week LANGUAGES CXX)
find_package(Dayrule 1.0 REQUIRED COMPONENTS Schedule)
add_executable(save-week main.cpp)
target_link_libraries(save-week PRIVATE Dayrule::Schedule)
CMAKE
  quiet cmake -S "$dir" -B "$dir/build" "${common[@]}" -DCMAKE_PREFIX_PATH="$1"
  quiet cmake --build "$dir/build"
  if ldd "$dir/build/save-week" | grep -q "not found"; then
    ldd "$dir/build/save-week" >&2
    fail "the snippet's program does not find its libraries"
  fi
  (cd "$dir" && TZ=Europe/Berlin ./build/save-week) || fail "the snippet's program failed"
  # Five days of two ranges, each one AVAILABLE in the zone of the day it was run in.
  [ "$(grep -c '^BEGIN:AVAILABLE' "$dir/week.ics")" = 10 ] &&
    grep -q '^DTSTART;TZID=Europe/Berlin:' "$dir/week.ics" &&
    grep -q '^RRULE:FREQ=WEEKLY;BYDAY=FR' "$dir/week.ics" ||
    fail "the snippet did not save the week it describes"
}

check_pkg_config() { # <prefix>
  cat >"$work/headless.cpp" <<'CPP'
#include <dayrule/Dayrule/Dayrule.h>
#include <dayrule/platform/Messages.h>
// A ruler painted without any toolkit: its left bevel is in the shadow colour.
int main() {
    vcl::TDayrule ruler(nullptr);
    ruler.SetBounds(0, 0, 772, 58);
    vcl::ProcessPaintMessages();
    return ruler.Canvas()->Pixel(1, 30) == vcl::ColorToRGB(vcl::clBtnShadow) ? 0 : 1;
}
CPP
  local flags
  read -r -a flags <<<"$(PKG_CONFIG_PATH="$1/lib/pkgconfig" pkg-config --cflags --libs --static dayrule)"
  quiet g++ -std=c++20 "$work/headless.cpp" -o "$work/headless" "${flags[@]}"
  "$work/headless" || fail "the pkg-config program painted the wrong pixels"
}

check_no_test_tools() { # <build dir>
  if grep -qE '^(GTest_DIR|benchmark_DIR|DAYRULE_XVFB|DAYRULE_XDOTOOL|Python3_EXECUTABLE)' \
    "$1/CMakeCache.txt"; then
    fail "configuring the subproject looked for test tools"
  fi
}

subproject() { # <name> <how the wrapper brings the project in>
  mkdir -p "$work/$1"
  cat >"$work/$1/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.21)
project(consumer LANGUAGES CXX)
$2
CMAKE
}

step "install, static; find_package"
install_package static OFF
build_example "$root/examples" "$work/static-example" -DCMAKE_PREFIX_PATH="$work/static-prefix"
check_headers "$work/static-prefix"
check_pkg_config "$work/static-prefix"
check_schedule_snippet "$work/static-prefix" static

step "install, shared; find_package"
install_package shared ON
build_example "$root/examples" "$work/shared-example" -DCMAKE_PREFIX_PATH="$work/shared-prefix"
check_links "$work/shared-example"
check_schedule_snippet "$work/shared-prefix" shared

step "add_subdirectory, shared"
subproject subdir "add_subdirectory($root dayrule)
add_subdirectory($root/examples example)"
build_example "$work/subdir" "$work/subdir-build" -DBUILD_SHARED_LIBS=ON
check_no_test_tools "$work/subdir-build"
check_links "$work/subdir-build"

step "FetchContent, static"
git ls-files -z | tar --null -T - -czf "$work/dayrule.tar.gz"
subproject fetch "if(POLICY CMP0135)
  cmake_policy(SET CMP0135 NEW)
endif()
include(FetchContent)
FetchContent_Declare(Dayrule URL file://$work/dayrule.tar.gz)
FetchContent_MakeAvailable(Dayrule)
add_subdirectory(\${dayrule_SOURCE_DIR}/examples example)"
build_example "$work/fetch" "$work/fetch-build"
check_no_test_tools "$work/fetch-build"

step "all four builds passed"
