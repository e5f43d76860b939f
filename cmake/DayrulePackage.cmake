# What `cmake --install` puts under the prefix:
#   lib/                      the libraries: dayrule_core, dayrule (the control), and with Qt
#                             dayrule_qt and dayrule_widget
#   include/dayrule/          DayruleWidget.h, DayruleRange.h, DayruleResult.h, DayruleKind.h,
#                             DayruleSchedule.h, DayruleScheduleFile.h (Qt only); Dayrule/ and
#                             platform/ for the toolkit-free control, whose headers include each
#                             other by relative paths, so only include/ goes on a consumer's
#                             include path
#   lib/cmake/Dayrule/        DayruleConfig.cmake with its version file and the exported targets
#                             Dayrule::Core, Dayrule::Dayrule (and Dayrule::Schedule, then
#                             Dayrule::QtHost and Dayrule::Widget, in files of their own, loaded
#                             with Qt 6)
#   lib/pkgconfig/dayrule.pc  the toolkit-free control for pkg-config, and with Qt
#                             dayrule-widget.pc, the widget
#   share/dayrule/translations  the widget's translations, dayrule_<language>.qm
#   <Qt plugins>/designer/    the Qt Designer plugin, when it is built
#   <Qt QML>/Dayrule/         the Qt Quick module (`import Dayrule`), when it is built
# where <Qt plugins> and <Qt QML> are Qt's own folders relative to its prefix
# (lib/x86_64-linux-gnu/qt6/plugins and .../qt6/qml on Debian), under this prefix.
include(CMakePackageConfigHelpers)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Dayrule)
set(header_dir ${CMAKE_INSTALL_INCLUDEDIR}/dayrule)

install(TARGETS vcl_core dayrule EXPORT DayruleTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The platform's public headers, one folder per subsystem, and the forwarding headers at their
# earlier flat places (DayruleLibrary.cmake).
foreach(sub ${DAYRULE_PLATFORM_SUBSYSTEMS})
  set(excluded "")
  foreach(header ${DAYRULE_PRIVATE_PLATFORM_HEADERS})
    list(APPEND excluded PATTERN ${header} EXCLUDE)
  endforeach()
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/${sub}/ DESTINATION ${header_dir}/platform/${sub}
    FILES_MATCHING PATTERN "*.h" ${excluded})
endforeach()
install(FILES ${DAYRULE_PLATFORM_FORWARDS} DESTINATION ${header_dir}/platform)
# The control's public headers; the folder's others are the paint's, the mouse's and the keys'
# private helpers. A public header that includes one not listed here fails the consumer build.
# Geometry.h is the earlier name of RulerGeometry.h, kept for programs that include it.
install(FILES ${PROJECT_SOURCE_DIR}/Dayrule/Dayrule.h ${PROJECT_SOURCE_DIR}/Dayrule/RulerGeometry.h
  ${PROJECT_SOURCE_DIR}/Dayrule/RulerWords.h DESTINATION ${header_dir}/Dayrule)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/forward/Geometry.h
     CONTENT "#pragma once\n#include \"RulerGeometry.h\"\n")
install(FILES ${PROJECT_BINARY_DIR}/forward/Geometry.h DESTINATION ${header_dir}/Dayrule)
install(EXPORT DayruleTargets NAMESPACE Dayrule:: DESTINATION ${config_dir})

# The schedule (Qt Core and Gui, libical) in an export set of its own, loaded before the widget's,
# which links it. Its headers lie in widget/include/dayrule/ and are installed with the widget's.
set(DAYRULE_WITH_SCHEDULE OFF)
if(TARGET dayrule_schedule)
  set(DAYRULE_WITH_SCHEDULE ON)
  install(TARGETS dayrule_schedule EXPORT DayruleScheduleTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(EXPORT DayruleScheduleTargets NAMESPACE Dayrule:: DESTINATION ${config_dir})
endif()

set(DAYRULE_WITH_WIDGET OFF)
set(DAYRULE_WITH_TRANSLATIONS OFF)
if(TARGET dayrule_widget)
  set(DAYRULE_WITH_WIDGET ON)
  install(TARGETS vcl_qt dayrule_widget EXPORT DayruleWidgetTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/widget/include/dayrule/ DESTINATION ${header_dir})
  install(EXPORT DayruleWidgetTargets NAMESPACE Dayrule:: DESTINATION ${config_dir})
  get_target_property(qm_files dayrule_widget DAYRULE_QM_FILES)
  if(qm_files)
    set(DAYRULE_WITH_TRANSLATIONS ON)
    install(FILES ${qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/dayrule/translations)
  endif()
endif()

# The plugins Qt loads at run time: Designer's from QT_PLUGIN_PATH, the QML module from the
# QML import path. Neither is a target to link, so neither is exported.
if(TARGET dayrule_designer)
  install(TARGETS dayrule_designer LIBRARY DESTINATION ${DAYRULE_INSTALL_QTPLUGINDIR}/designer)
endif()
if(TARGET dayrule_quick)
  set(qml_dir ${DAYRULE_INSTALL_QMLDIR}/Dayrule)
  install(TARGETS dayrule_quick LIBRARY DESTINATION ${qml_dir})
  # The module's description for the engine and for tools (qmllint, Qt Creator), and its QML
  # file, which the plugin also holds as a resource.
  install(FILES ${PROJECT_BINARY_DIR}/qml/Dayrule/qmldir
                ${PROJECT_BINARY_DIR}/qml/Dayrule/dayrule_quick.qmltypes
                ${PROJECT_SOURCE_DIR}/qml/DayRuler.qml
          DESTINATION ${qml_dir})
endif()

# What the config file needs to know about this build.
if(BUILD_SHARED_LIBS)
  set(DAYRULE_SHARED ON)
else()
  set(DAYRULE_SHARED OFF)
endif()
if(NOT DAYRULE_QT_XCB)
  set(DAYRULE_QT_XCB OFF)
endif()
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/DayruleConfig.cmake.in
  ${PROJECT_BINARY_DIR}/DayruleConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/DayruleConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/DayruleConfig.cmake
              ${PROJECT_BINARY_DIR}/DayruleConfigVersion.cmake
        DESTINATION ${config_dir})

# The .pc file finds the prefix from where it lies, so an install with --prefix or DESTDIR stays
# right.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(DAYRULE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH up "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
  string(REGEX REPLACE "/$" "" up "${up}")
  set(DAYRULE_PC_PREFIX "\${pcfiledir}/${up}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/dayrule.pc.in ${PROJECT_BINARY_DIR}/dayrule.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/dayrule.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
# The widget's, with the schedule that its ranges come from: its static libraries also need the
# Qt host's, the control's, libical and, where the host was built with it, libxcb.
if(TARGET dayrule_widget)
  set(DAYRULE_PC_WIDGET_PRIVATE "")
  if(NOT BUILD_SHARED_LIBS)
    string(APPEND DAYRULE_PC_WIDGET_PRIVATE " libical")
    if(DAYRULE_QT_XCB)
      string(APPEND DAYRULE_PC_WIDGET_PRIVATE " xcb")
    endif()
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/dayrule-widget.pc.in
                 ${PROJECT_BINARY_DIR}/dayrule-widget.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/dayrule-widget.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
