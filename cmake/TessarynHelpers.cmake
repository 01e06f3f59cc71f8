# Shared build helpers for the Tessaryn libraries, plugins and tests.

# Creates the QML plugin of a module library, with the file name fixed on
# every platform: lib + qml_ + URI with dots as underscores + _ + target.
# Call before qt_add_qml_module(... PLUGIN_TARGET plugin_target). With
# SOURCES the plugin class is hand-written (the sources live in plugins/);
# otherwise Qt generates it.
function(tessaryn_add_qml_plugin plugin_target backing_target uri)
    cmake_parse_arguments(arg "" "" "SOURCES" ${ARGN})
    string(REPLACE "." "_" uri_name "${uri}")
    set(extra ${arg_UNPARSED_ARGUMENTS})
    if(arg_SOURCES)
        list(APPEND extra NO_GENERATE_PLUGIN_SOURCE)
    endif()
    qt_add_qml_plugin(${plugin_target} BACKING_TARGET ${backing_target} URI ${uri} ${extra})
    if(arg_SOURCES)
        target_sources(${plugin_target} PRIVATE ${arg_SOURCES})
        target_link_libraries(${plugin_target} PRIVATE Qt6::Qml)
    endif()
    set_target_properties(${plugin_target} PROPERTIES
        OUTPUT_NAME "qml_${uri_name}_${plugin_target}"
        PREFIX "lib")
endfunction()

# Links libraries that must stay loaded with the target even when none of
# their symbols is used: loading them registers their QML modules. Linkers
# that drop unneeded libraries (--as-needed, the toolchain's default) would
# otherwise lose them.
function(tessaryn_link_kept target scope)
    target_link_libraries(${target} ${scope} ${ARGN})
    if(NOT APPLE AND NOT WIN32)
        target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
    endif()
endfunction()

# Test executables live in build/tests; Qt is shared, so they need no
# QML import scan.
function(_tessaryn_test_target_properties name)
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
        QT_QML_MODULE_NO_IMPORT_SCAN TRUE)
endfunction()

# Environment shared by every test. Renderer tests run under Xvfb with
# Mesa's OpenGL; all others run offscreen.
function(_tessaryn_test_properties name renderer)
    set(env
        "QML_IMPORT_PATH=${CMAKE_BINARY_DIR}/qml"
        "QT_QUICK_CONTROLS_STYLE=Basic"
        "QT_LOGGING_RULES=qt.qpa.*=false"
        "LANG=C.UTF-8")
    if(renderer)
        list(APPEND env "QT_QPA_PLATFORM=xcb" "QSG_RHI_BACKEND=opengl" "LIBGL_ALWAYS_SOFTWARE=1")
        set_tests_properties(${name} PROPERTIES LABELS renderer)
    else()
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env};${ARGN}")
endfunction()

# tessaryn_add_test(NAME SOURCES ... [LIBRARIES ...] [ENVIRONMENT ...] [RENDERER])
# A C++ Qt Test executable run by ctest; it reaches the header-only fixtures
# of testsupport/kit (TessarynTestKit), which link no Tessaryn library.
function(tessaryn_add_test name)
    cmake_parse_arguments(arg "RENDERER" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    qt_add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test TessarynTestKit ${arg_LIBRARIES})
    _tessaryn_test_target_properties(${name})
    add_test(NAME ${name} COMMAND ${name})
    _tessaryn_test_properties(${name} "${arg_RENDERER}" ${arg_ENVIRONMENT})
endfunction()

# tessaryn_add_qml_test(NAME DIRECTORY dir [SETUP setup.cpp] [LIBRARIES ...]
#                       [ENVIRONMENT ...] [RENDERER])
# A Qt Quick Test executable that runs every tst_*.qml of DIRECTORY. SETUP
# is a source with QUICK_TEST_MAIN_WITH_SETUP, so C++ can reach native API;
# without it the suite uses the shared setup of testsupport/, which keeps
# the main library linked and offers the module org.vyx.tessaryn.testsupport
# (Harness, TestKit, TessarynTestCase, ShellTestCase, OverlayShellTestCase).
# A SETUP whose class derives from Tessaryn::Test::QuickTestSetup offers
# the module as well.
function(tessaryn_add_qml_test name)
    cmake_parse_arguments(arg "RENDERER" "SETUP;DIRECTORY" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    if(arg_SETUP)
        qt_add_executable(${name} ${arg_SETUP} ${arg_SOURCES})
    else()
        qt_add_executable(${name} ${PROJECT_SOURCE_DIR}/testsupport/quicktestmain.cpp ${arg_SOURCES})
        target_compile_definitions(${name} PRIVATE TESSARYN_QUICK_TEST_NAME="${name}")
        target_link_libraries(${name} PRIVATE TessarynQuickTestSupport)
        tessaryn_link_kept(${name} PRIVATE Tessaryn)
        add_dependencies(${name} Tessarynplugin)
    endif()
    get_filename_component(dir "${arg_DIRECTORY}" ABSOLUTE)
    target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${dir}")
    target_link_libraries(${name} PRIVATE Qt6::QuickTest Qt6::Qml Qt6::Quick ${arg_LIBRARIES})
    _tessaryn_test_target_properties(${name})
    add_test(NAME ${name} COMMAND ${name} -import "${CMAKE_BINARY_DIR}/qml")
    _tessaryn_test_properties(${name} "${arg_RENDERER}" ${arg_ENVIRONMENT})
endfunction()

# Writes the import-path copy of a qmldir that travels in the resources:
# the same text with a "prefer" line after the module line, so that the
# engine takes the module's files from the resources whichever way it finds
# the module. Every type then has one URL, the one the module's own files
# reach it by.
function(tessaryn_write_preferring_qmldir source destination prefer)
    get_filename_component(source "${source}" ABSOLUTE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    file(READ "${source}" content)
    string(REGEX REPLACE "^(module [^\n]*\n)" "\\1prefer ${prefer}\n" content "${content}")
    if(NOT content MATCHES "\nprefer ")
        message(FATAL_ERROR "${source} does not start with a module line")
    endif()
    file(CONFIGURE OUTPUT "${destination}" CONTENT "${content}" @ONLY)
endfunction()
