# Install rules and the CMake package: the seven libraries, the platform
# library's headers, every QML module folder as it stands in build/qml, and
# TessarynConfig.cmake with its version file and exported targets.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TESSARYN_INSTALL_QMLDIR "${CMAKE_INSTALL_LIBDIR}/qml" CACHE STRING
    "Folder, relative to the install prefix, that receives the QML modules")
set(TESSARYN_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/Tessaryn")
set(TESSARYN_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/Tessaryn")

set(tessaryn_libraries
    TessarynPlatform
    TessarynPrimitives
    TessarynLayouts
    TessarynPrivate
    TessarynDialogs
    TessarynDelegates
    Tessaryn)

# The libraries find each other beside themselves.
set_target_properties(${tessaryn_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")

# The libraries name their source and build folders as include folders;
# installed, only the platform library offers headers.
foreach(library IN LISTS tessaryn_libraries)
    get_target_property(dirs ${library} INTERFACE_INCLUDE_DIRECTORIES)
    set(build_dirs "")
    if(dirs)
        foreach(dir IN LISTS dirs)
            if(dir MATCHES "^\\$<")
                list(APPEND build_dirs "${dir}")
            else()
                list(APPEND build_dirs "$<BUILD_INTERFACE:${dir}>")
            endif()
        endforeach()
    endif()
    if(library STREQUAL "TessarynPlatform")
        list(APPEND build_dirs "$<INSTALL_INTERFACE:${TESSARYN_INSTALL_INCLUDEDIR}/Platform>")
    endif()
    if(build_dirs)
        set_target_properties(${library} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${build_dirs}")
    endif()
endforeach()

install(TARGETS ${tessaryn_libraries}
    EXPORT TessarynTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The native API: the platform classes, ColorUtils and the platform-plugin
# interface, with the export header; private headers stay out.
file(GLOB platform_headers "${PROJECT_SOURCE_DIR}/platform/*.h")
list(FILTER platform_headers EXCLUDE REGEX "_p\\.h$")
install(FILES ${platform_headers}
    "${PROJECT_BINARY_DIR}/platform/tessarynplatform_export.h"
    DESTINATION ${TESSARYN_INSTALL_INCLUDEDIR}/Platform)

# Each module folder as in build/qml: qmldir, type information and the QML
# sources for tooling (the qmldirs' "prefer" lines keep the engine on the
# compiled resources). Plugins are installed as targets below, so that
# their run paths reach the libraries.
set(qml_build_dir "${QT_QML_OUTPUT_DIRECTORY}/org/vyx/tessaryn")
install(DIRECTORY "${qml_build_dir}/"
    DESTINATION "${TESSARYN_INSTALL_QMLDIR}/org/vyx/tessaryn"
    PATTERN "*_qml_module_dir_map.qrc" EXCLUDE
    PATTERN "*.so" EXCLUDE
    PATTERN "*.so.*" EXCLUDE
    PATTERN "*.dll" EXCLUDE
    PATTERN "*.dylib" EXCLUDE
    PATTERN "gallery" EXCLUDE
    PATTERN "testsupport" EXCLUDE
    PATTERN "consumer" EXCLUDE
    PATTERN "benchmarks" EXCLUDE
    PATTERN ".qmlls.ini" EXCLUDE)

# Plugin target, module URI.
set(tessaryn_qml_plugins
    TessarynPlatformplugin org.vyx.tessaryn.platform
    TessarynPrimitivesplugin org.vyx.tessaryn.primitives
    TessarynDialogsplugin org.vyx.tessaryn.dialogs
    TessarynDelegatesplugin org.vyx.tessaryn.delegates
    Tessarynplugin org.vyx.tessaryn)
while(tessaryn_qml_plugins)
    list(POP_FRONT tessaryn_qml_plugins plugin uri)
    string(REPLACE "." "/" module_path "${uri}")
    set(plugin_dir "${TESSARYN_INSTALL_QMLDIR}/${module_path}")
    file(RELATIVE_PATH to_libdir
        "${CMAKE_INSTALL_PREFIX}/${plugin_dir}" "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}")
    set_target_properties(${plugin} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libdir}")
    install(TARGETS ${plugin}
        LIBRARY DESTINATION "${plugin_dir}"
        RUNTIME DESTINATION "${plugin_dir}")
endwhile()

# The package.
install(EXPORT TessarynTargets
    NAMESPACE Tessaryn::
    FILE TessarynTargets.cmake
    DESTINATION ${TESSARYN_INSTALL_CMAKEDIR})
configure_package_config_file(
    "${PROJECT_SOURCE_DIR}/cmake/TessarynConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/TessarynConfig.cmake"
    INSTALL_DESTINATION ${TESSARYN_INSTALL_CMAKEDIR}
    PATH_VARS TESSARYN_INSTALL_QMLDIR)
write_basic_package_version_file(
    "${PROJECT_BINARY_DIR}/TessarynConfigVersion.cmake"
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/TessarynConfig.cmake"
    "${PROJECT_BINARY_DIR}/TessarynConfigVersion.cmake"
    DESTINATION ${TESSARYN_INSTALL_CMAKEDIR})
