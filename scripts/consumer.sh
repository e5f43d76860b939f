#!/usr/bin/env bash
# Builds the example program (examples/) the ways a consumer would, each from a clean configure:
#   1. find_package against a fresh `cmake --install` prefix, static libraries;
#   2. the same with shared libraries;
#   3. the project as a subproject through add_subdirectory, shared libraries;
#   4. the project through FetchContent from an archive of its files, static libraries.
# Against the static prefix it also compiles every installed header on its own with the strict
# warnings a consumer may build with (so a header that is not installed, that reaches for the
# source tree or that warns fails here), builds the README's snippets exactly as they stand in
# it (and runs the headless one and the week saved as iCalendar), and builds and runs a headless
# program through dayrule.pc. Against both prefixes it builds
# and runs a widget program through dayrule-widget.pc, and the snippet of docs/schedule-files.md
# that saves a week as iCalendar, as the page has it. The subproject builds must not have looked
# for any test tool, and shared programs must find every library they need.
#
# Against both prefixes it builds and runs the programs of Qt's other two places: the .ui
# program (examples/ui, a form of Designer's through uic) and the QML program (examples/qml,
# which finds `import Dayrule` on QML_IMPORT_PATH from the prefix), each offscreen with --check,
# and against the static prefix the README's Designer and QML snippets as they stand; and the
# installed Designer plugin and QML module must find their libraries. Last, the project
# configures and builds its libraries with Qt Quick and Designer's plugin interface hidden.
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

# The warnings a careful consumer turns into errors; the headers must not trip them.
strict=(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror)

# Qt's own headers come as system headers, as CMake hands them to a consumer, so that only the
# package's headers are held to the warnings.
qt_flags() { # <pkg-config arguments...>
  pkg-config "$@" | sed 's/-I/-isystem /g'
}

check_headers() { # <prefix>
  local include=$1/include qt header standard
  read -r -a qt <<<"$(qt_flags --cflags Qt6Widgets)"
  while read -r header; do
    # The widget's and the schedule's headers include Qt only, ask for no more than Qt does and
    # are what Qt programs built with clang include too.
    case $header in
      dayrule/*/*) standard=c++20 ;;
      *)
        standard=c++17
        echo "#include <$header>" | clang++ -std=$standard -fPIC -fsyntax-only -x c++ \
          -I"$include" "${qt[@]}" "${strict[@]}" - || fail "<$header> warns under clang"
        ;;
    esac
    echo "#include <$header>" | g++ -std=$standard -fPIC -fsyntax-only -x c++ -I"$include" \
      "${qt[@]}" "${strict[@]}" - || fail "<$header> does not compile cleanly on its own"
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

# The fenced block that follows the line `<!-- consumer: <path> -->` in README.md, written to
# <folder>/<path>: the snippets as a reader pastes them.
extract_snippets() { # <folder>
  awk -v out="$1" '
    /^<!-- consumer: .* -->$/ { file = $3; next }
    file != "" && /^```/ && !inside { inside = 1; path = out "/" file; next }
    inside && /^```$/ { inside = 0; file = ""; close(path); next }
    inside { print > path }
  ' README.md
}

# The README's Designer and QML snippets: the .ui program (with the form of examples/ui) built
# against the prefix, and the Qt Quick program, which links nothing of the package, run offscreen
# until its Main.qml has stored the ranges it adds, with the module found on QML_IMPORT_PATH.
check_qt_snippets() { # <prefix> (after check_snippets, which extracted them)
  local snippets=$work/snippets qml log pid
  for file in shop/CMakeLists.txt shop/main.cpp daybook/CMakeLists.txt daybook/main.cpp \
    daybook/Main.qml; do
    [ -s "$snippets/$file" ] || fail "README.md has no $file snippet"
  done
  cp "$root/examples/ui/OpeningHours.ui" "$snippets/shop/"
  for project in shop daybook; do
    quiet cmake -S "$snippets/$project" -B "$snippets/$project-build" "${common[@]}" \
      -DCMAKE_PREFIX_PATH="$1"
    quiet cmake --build "$snippets/$project-build"
  done
  qml=$(find "$1" -path '*/Dayrule/qmldir' | head -n1)
  log=$work/daybook.log
  : >"$log"
  mkdir -p -m 700 "$work/runtime"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    QML_IMPORT_PATH="$(dirname "$(dirname "$qml")")" "$snippets/daybook-build/daybook" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    grep -q '"start":"13:00"' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -q '"start":"13:00"' "$log" || { cat "$log" >&2; fail "the README's QML program did not run"; }
}

run_check() { # <expected line> <program> [environment...]: runs program --check offscreen
  local expected=$1 program=$2 out
  shift 2
  out=$(env QT_QPA_PLATFORM=offscreen "$@" "$program" --check 2>"$work/log") ||
    { cat "$work/log" >&2; fail "$program --check"; }
  [ "$out" = "$expected" ] || fail "$program --check said '$out', not '$expected'"
}

check_qt_places() { # <prefix>: the .ui and the QML programs, and the installed plugins
  local prefix=$1 qml plugin
  quiet cmake -S "$root/examples/ui" -B "$work/ui-$(basename "$prefix")" "${common[@]}" \
    -DCMAKE_PREFIX_PATH="$prefix"
  quiet cmake --build "$work/ui-$(basename "$prefix")" -j "$jobs"
  run_check "ruler: 10 slots from 8:00, editing in place" \
    "$work/ui-$(basename "$prefix")/dayrule-ui-example"
  qml=$(find "$prefix" -path '*/Dayrule/qmldir' | head -n1)
  [ -n "$qml" ] || fail "no QML module under $prefix"
  run_check "ruler: 08:00 to 20:00, quarter hours" "$work/qml-example/dayrule-qml-example" \
    QML_IMPORT_PATH="$(dirname "$(dirname "$qml")")"
  plugin=$(find "$prefix" -path '*/designer/libdayrule_designer.so' | head -n1)
  [ -n "$plugin" ] || fail "no Designer plugin under $prefix"
  for library in "$plugin" "$(dirname "$qml")"/libdayrule_quick.so; do
    if ldd "$library" | grep -q "not found"; then
      ldd "$library" >&2
      fail "$library does not find its libraries"
    fi
  done
}

check_snippets() { # <prefix>
  local snippets=$work/snippets
  mkdir -p "$snippets/headless" "$snippets/planner" "$snippets/shop" "$snippets/daybook" \
    "$snippets/weekly"
  extract_snippets "$snippets"
  for project in headless planner weekly; do
    [ -s "$snippets/$project/CMakeLists.txt" ] && [ -s "$snippets/$project/main.cpp" ] ||
      fail "README.md has no $project snippets"
    quiet cmake -S "$snippets/$project" -B "$snippets/$project-build" "${common[@]}" \
      -DCMAKE_PREFIX_PATH="$1"
    quiet cmake --build "$snippets/$project-build"
  done
  [ "$("$snippets/headless-build/headless")" = "a block at x = 100" ] ||
    fail "the README's headless program did not find its block"
  # The week saved as iCalendar: two Comfort mornings and evenings on five days.
  mkdir -p -m 700 "$work/runtime"
  (cd "$snippets/weekly" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    "$snippets/weekly-build/weekly") || fail "the README's week program failed"
  [ "$(grep -c '^BEGIN:AVAILABLE' "$snippets/weekly/week.ics")" = 10 ] &&
    [ "$(grep -c '^SUMMARY:Comfort' "$snippets/weekly/week.ics")" = 10 ] &&
    grep -q '^RRULE:FREQ=WEEKLY;BYDAY=FR' "$snippets/weekly/week.ics" ||
    fail "the README's week program did not save the week it describes"
}

# The README's headless program again, built with the flags dayrule.pc gives (after
# check_snippets, which extracted it).
check_pkg_config() { # <prefix>
  local flags
  read -r -a flags <<<"$(PKG_CONFIG_PATH="$1/lib/pkgconfig" pkg-config --cflags --libs --static dayrule)"
  quiet g++ -std=c++20 "$work/snippets/headless/main.cpp" -o "$work/headless-pc" "${flags[@]}"
  [ "$("$work/headless-pc")" = "a block at x = 100" ] ||
    fail "the pkg-config program painted the wrong pixels"
}

# A widget program built through dayrule-widget.pc alone, run offscreen: it finds the installed
# translations through the file's translationsdir and hears the ruler's German name.
check_widget_pkg_config() { # <prefix> <--static or nothing>
  local prefix=$1 pc=$1/lib/pkgconfig flags dir
  cat >"$work/widget.cpp" <<'CPP'
#include <dayrule/DayruleWidget.h>

#include <QAccessible>
#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTranslator german;
    if (!german.load("dayrule_de", DAYRULE_TRANSLATIONS)) return 2;
    QApplication::installTranslator(&german);
    DayruleWidget ruler;
    if (!ruler.addRange(QTime(9, 0), QTime(10, 30))) return 3;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&ruler);
    return iface && iface->text(QAccessible::Name) == "Zeitleiste" ? 0 : 1;
}
CPP
  read -r -a flags <<<"$(PKG_CONFIG_PATH="$pc" qt_flags --cflags --libs ${2:-} dayrule-widget)"
  dir=$(PKG_CONFIG_PATH="$pc" pkg-config --variable=translationsdir dayrule-widget)
  [ -f "$dir/dayrule_de.qm" ] || fail "dayrule-widget.pc names no folder of translations"
  quiet g++ -std=c++17 -fPIC "${strict[@]}" "$work/widget.cpp" -o "$work/widget${2:-}" \
    -DDAYRULE_TRANSLATIONS="\"$dir\"" "${flags[@]}" -Wl,-rpath,"$prefix/lib"
  mkdir -p -m 700 "$work/runtime"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" "$work/widget${2:-}" ||
    fail "the pkg-config widget program (${2:-shared}) did not speak German"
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
check_snippets "$work/static-prefix"
check_pkg_config "$work/static-prefix"
check_widget_pkg_config "$work/static-prefix" --static
check_schedule_snippet "$work/static-prefix" static
# The QML program links nothing of the package; one build serves both prefixes.
quiet cmake -S "$root/examples/qml" -B "$work/qml-example" "${common[@]}"
quiet cmake --build "$work/qml-example" -j "$jobs"
check_qt_places "$work/static-prefix"
check_qt_snippets "$work/static-prefix"

step "install, shared; find_package"
install_package shared ON
build_example "$root/examples" "$work/shared-example" -DCMAKE_PREFIX_PATH="$work/shared-prefix"
check_links "$work/shared-example"
check_widget_pkg_config "$work/shared-prefix"
check_schedule_snippet "$work/shared-prefix" shared
check_qt_places "$work/shared-prefix"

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

step "Qt Quick and Designer's plugin interface hidden: the libraries alone"
quiet cmake -S "$root" -B "$work/hidden" "${common[@]}" -DDAYRULE_BUILD_TESTS=OFF \
  -DDAYRULE_BUILD_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Quick=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6UiPlugin=ON
quiet cmake --build "$work/hidden" -j "$jobs" --target dayrule_widget dayrule-example
if cmake --build "$work/hidden" --target help | grep -qE '^(dayrule_quick|dayrule_designer):'; then
  fail "the plugins were configured without their Qt modules"
fi

step "all builds passed"
