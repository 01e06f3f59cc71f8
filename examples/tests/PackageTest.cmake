# Installs the build into a fresh prefix, builds examples/consumer against it
# with find_package(Tessaryn), runs the consumer linked and unlinked with
# only the prefix's QML folder as import path, checks that the templates
# reached by URI are the main module's, and lints the consumer's QML
# against the prefix.
#
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DQMLLINT=... -P PackageTest.cmake

foreach(var SOURCE_DIR BINARY_DIR QMLLINT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "PackageTest.cmake: ${var} is not set")
    endif()
endforeach()

set(work "${BINARY_DIR}/package-test")
set(prefix "${work}/prefix")
set(consumer_build "${work}/consumer")
file(REMOVE_RECURSE "${work}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "Failed (${result}): ${command}")
    endif()
endfunction()

run("${CMAKE_COMMAND}" --install "${BINARY_DIR}" --prefix "${prefix}")

# What the prefix holds, and what it must not.
set(qml_dir "${prefix}/lib/qml")
foreach(file
        lib/libTessaryn.so lib/libTessarynPlatform.so lib/libTessarynPrimitives.so
        lib/libTessarynLayouts.so lib/libTessarynPrivate.so lib/libTessarynDialogs.so
        lib/libTessarynDelegates.so
        lib/cmake/Tessaryn/TessarynConfig.cmake lib/cmake/Tessaryn/TessarynConfigVersion.cmake
        include/Tessaryn/Platform/colorutils.h include/Tessaryn/Platform/platformpluginfactory.h
        include/Tessaryn/Platform/tessarynplatform_export.h
        lib/qml/org/vyx/tessaryn/qmldir lib/qml/org/vyx/tessaryn/Tessaryn.qmltypes
        lib/qml/org/vyx/tessaryn/libqml_org_vyx_tessaryn_Tessarynplugin.so
        lib/qml/org/vyx/tessaryn/templates/qmldir
        lib/qml/org/vyx/tessaryn/dialogs/Dialog.qml)
    if(NOT EXISTS "${prefix}/${file}")
        message(FATAL_ERROR "Not installed: ${file}")
    endif()
endforeach()
file(GLOB_RECURSE unwanted RELATIVE "${prefix}"
    "${prefix}/*_p.h" "${prefix}/*.qrc" "${prefix}/*tst_*" "${prefix}/*bench_*" "${prefix}/*gallery*"
    "${prefix}/*testsupport*")
if(unwanted)
    message(FATAL_ERROR "Installed but not wanted: ${unwanted}")
endif()
# Every module takes its files from the resources, so that a type has one
# URL however it is reached.
foreach(module IN ITEMS "" platform primitives layouts private dialogs delegates templates templates/private)
    set(folder "org/vyx/tessaryn/${module}")
    string(REGEX REPLACE "/$" "" folder "${folder}")
    file(STRINGS "${qml_dir}/${folder}/qmldir" prefer REGEX "^prefer ")
    if(NOT prefer STREQUAL "prefer :/qt/qml/${folder}/")
        message(FATAL_ERROR "${folder}/qmldir does not prefer the resources: '${prefer}'")
    endif()
endforeach()

find_program(NINJA ninja)
set(generator)
if(NINJA)
    set(generator -G Ninja)
endif()
# The consumer is built like the libraries (a sanitizer build's runtime
# must come with the executable too).
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/examples/consumer" -B "${consumer_build}" ${generator}
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_PREFIX_PATH=${prefix}"
    "-DCMAKE_CXX_FLAGS=${BUILD_CXX_FLAGS} -Wall -Wextra -Werror"
    "-DCMAKE_EXE_LINKER_FLAGS=${BUILD_LINKER_FLAGS}")
run("${CMAKE_COMMAND}" --build "${consumer_build}")

# Only the prefix's modules: the build tree's are not on the import path.
set(ENV{QML_IMPORT_PATH} "${qml_dir}")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{QT_QUICK_CONTROLS_STYLE} Basic)
foreach(consumer consumer-linked consumer-unlinked)
    execute_process(COMMAND "${consumer_build}/${consumer}"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR NOT out MATCHES "consumer: ok" OR NOT err STREQUAL "")
        message(FATAL_ERROR "${consumer} failed (${result}):\n${out}\n${err}")
    endif()
    message(STATUS "${consumer}: ok")
endforeach()

# The unlinked consumer found the modules only through their plugins.
execute_process(COMMAND readelf -d "${consumer_build}/consumer-unlinked" OUTPUT_VARIABLE dynamic)
if(dynamic MATCHES "libTessaryn")
    message(FATAL_ERROR "consumer-unlinked links a Tessaryn library")
endif()

# The templates reached by URI from the prefix are the main module's own.
get_filename_component(qt_bin_dir "${QMLLINT}" DIRECTORY)
find_program(QMLTESTRUNNER qmltestrunner HINTS "${qt_bin_dir}" NO_DEFAULT_PATH)
if(NOT QMLTESTRUNNER)
    message(FATAL_ERROR "qmltestrunner not found beside ${QMLLINT}")
endif()
# Qt's runner is not built with the sanitizers the plugins may carry: it
# then needs their run-time first (its own leaks are Qt's).
set(runner_env)
if(BUILD_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    execute_process(COMMAND c++ -print-file-name=libasan.so
        OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(runner_env ${CMAKE_COMMAND} -E env "LD_PRELOAD=${asan_runtime}" "ASAN_OPTIONS=detect_leaks=0")
endif()
execute_process(
    COMMAND ${runner_env} "${QMLTESTRUNNER}" -import "${qml_dir}"
        -input "${SOURCE_DIR}/examples/tests/packageidentity/tst_packageidentity.qml"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Template identity against the prefix failed (${result}):\n${out}\n${err}")
endif()
message(STATUS "template identity: ok")

execute_process(
    COMMAND "${QMLLINT}" -I "${qml_dir}" --unused-imports warning --compiler disable
        --attached-property-reuse disable --max-warnings 0 "${SOURCE_DIR}/examples/consumer/Main.qml"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "qmllint against the prefix:\n${out}${err}")
endif()
message(STATUS "The package installs, builds a consumer and lints clean")
