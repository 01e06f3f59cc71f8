# Lints every QML file of the modules and examples with the settings of the
# root .qmllint.ini; fails on the first warning.
#
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DQMLLINT=... -DQT_QML_DIR=... -P QmlLint.cmake
#
# The files are found when the script runs: every *.qml below SOURCE_DIR
# but for tests, benchmarks and build trees. A file that a QML module lists
# is linted the way its generated <target>_qmllint target does, from the
# response file Qt wrote for it (the module's resources and import paths);
# any other file with the arguments of the module whose folder holds it, or
# else with the build's qml folder and Qt's.

foreach(var SOURCE_DIR BINARY_DIR QMLLINT QT_QML_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "QmlLint.cmake: ${var} is not set")
    endif()
endforeach()

# Build trees inside the source tree are left out.
set(build_dirs "${BINARY_DIR}")
file(GLOB caches "${SOURCE_DIR}/*/CMakeCache.txt")
foreach(cache IN LISTS caches)
    get_filename_component(dir "${cache}" DIRECTORY)
    list(APPEND build_dirs "${dir}")
endforeach()

file(GLOB_RECURSE candidates LIST_DIRECTORIES false "${SOURCE_DIR}/*.qml")
set(files)
foreach(file IN LISTS candidates)
    set(skip FALSE)
    foreach(dir IN LISTS build_dirs)
        string(FIND "${file}" "${dir}/" at)
        if(at EQUAL 0)
            set(skip TRUE)
        endif()
    endforeach()
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
    if(relative MATCHES "(^|/)(tests|benchmarks)/" OR relative MATCHES "(^|/)\\.")
        set(skip TRUE)
    endif()
    if(NOT skip)
        list(APPEND files "${file}")
    endif()
endforeach()
list(SORT files)

# The response files of the modules' lint targets: their options, their
# files and the source folder of their module.
file(GLOB_RECURSE responses "${BINARY_DIR}/*/.rcc/qmllint/*.rsp")
list(FILTER responses EXCLUDE REGEX "_(json|module)\\.rsp$")
set(groups)
set(index 0)
foreach(response IN LISTS responses)
    math(EXPR index "${index} + 1")
    file(STRINGS "${response}" lines)
    set(options)
    set(takes_value FALSE)
    foreach(line IN LISTS lines)
        if(takes_value)
            list(APPEND options "${line}")
            set(takes_value FALSE)
        elseif(line MATCHES "^-")
            list(APPEND options "${line}")
            if(line MATCHES "^(-I|--qmldirs|--resource|-i|--qmltypes)$")
                set(takes_value TRUE)
            endif()
        elseif(NOT line STREQUAL "")
            set(owner_of_${line} ${index})
        endif()
    endforeach()
    get_filename_component(dir "${response}" DIRECTORY)
    string(REGEX REPLACE "/\\.rcc/qmllint$" "" dir "${dir}")
    file(RELATIVE_PATH relative "${BINARY_DIR}" "${dir}")
    set(group_${index}_dir "${SOURCE_DIR}/${relative}")
    set(group_${index}_options ${options})
    set(group_${index}_files)
    list(APPEND groups ${index})
endforeach()
set(group_0_dir "${SOURCE_DIR}")
set(group_0_options --bare -I "${BINARY_DIR}/qml" -I "${QT_QML_DIR}")
set(group_0_files)

foreach(file IN LISTS files)
    if(DEFINED owner_of_${file})
        set(owner ${owner_of_${file}})
    else()
        # The module whose folder is the nearest one above the file.
        set(owner 0)
        set(best 0)
        foreach(group IN LISTS groups)
            string(LENGTH "${group_${group}_dir}" length)
            string(FIND "${file}" "${group_${group}_dir}/" at)
            if(at EQUAL 0 AND length GREATER best)
                set(owner ${group})
                set(best ${length})
            endif()
        endforeach()
    endif()
    list(APPEND group_${owner}_files "${file}")
endforeach()

set(failed)
foreach(group 0 ${groups})
    if(NOT group_${group}_files)
        continue()
    endif()
    execute_process(
        COMMAND "${QMLLINT}" ${group_${group}_options} ${group_${group}_files}
        WORKING_DIRECTORY "${group_${group}_dir}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(APPEND failed ${group_${group}_files})
    endif()
endforeach()

list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "No QML file found below ${SOURCE_DIR}")
endif()
if(failed)
    list(JOIN failed "\n    " failed)
    message(FATAL_ERROR "qmllint failed on a run over:\n    ${failed}")
endif()
message(STATUS "Linted ${count} QML files")
