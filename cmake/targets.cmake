# How a folder becomes a target. Sources are globbed, so adding a file needs no edit here.

# A target that only compiles a header ahead, for others to reuse.
function(zelmora_precompile target)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Gives a target something to compile.\n")
  add_library(${target} OBJECT ${source})
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h ${ARGN})
  target_link_libraries(${target} PRIVATE Qt6::Quick Boost::headers)
endfunction()

zelmora_precompile(zelmora_pch)

# Runs moc over a target's headers. CMake by itself does not notice a header that the glob has newly found.
function(zelmora_automoc target)
  set(headers ${ARGN})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  if(NOT "${headers}" STREQUAL "${${target}_known_headers}")
    set(${target}_known_headers "${headers}" CACHE INTERNAL "")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# A whole build compiles each sub-folder of a library as one unit, which is quickest from cold; an edit then recompiles
# its whole sub-folder. The work preset compiles file by file, so that an edit recompiles only its own file.
option(KESHARO_UNITY_BUILD "Compile each sub-folder of a library as one unit" ON)

# A static library of everything below DIRECTORY.
function(zelmora_library target directory)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp ${directory}/*.h)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/zelmora_pch.cpp)
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER ${folder} group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  zelmora_automoc(${target} ${sources})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${KESHARO_UNITY_BUILD} UNITY_BUILD_MODE GROUP)
  target_precompile_headers(${target} REUSE_FROM zelmora_pch)
  target_link_libraries(${target} PRIVATE Qt6::Quick)
endfunction()

# Makes a library the QML module URI: its QML_ELEMENT classes and every .qml file below DIRECTORY, by base name.
function(zelmora_qml_module target directory uri)
  file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${directory}/*.qml)
  foreach(template IN LISTS templates)
    cmake_path(GET template FILENAME name)
    file(STRINGS ${template} singleton REGEX "^pragma Singleton")
    set_source_files_properties(${template} PROPERTIES QT_RESOURCE_ALIAS ${name})
    if(singleton)
      set_source_files_properties(${template} PROPERTIES QT_QML_SINGLETON_TYPE ON)
    endif()
  endforeach()

  # Compiling the templates ahead pays at start-up, but not in an edit-build-test round.
  if(KESHARO_TESTS)
    set(options NO_CACHEGEN)
  endif()
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  string(REPLACE "." "/" path ${uri})
  qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${path}
                    QML_FILES ${templates} NO_LINT ${options})

  # The generated registration includes each header by its bare file name.
  get_target_property(folders ${target} SOURCES)
  list(FILTER folders INCLUDE REGEX "^${directory}/.*\\.h$")
  list(TRANSFORM folders REPLACE "/[^/]*$" "")
  list(REMOVE_DUPLICATES folders)
  list(TRANSFORM folders PREPEND "-idirafter")
  string(TOLOWER ${target} prefix)
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${prefix}_qmltyperegistrations.cpp
               APPEND PROPERTY COMPILE_OPTIONS ${folders})
endfunction()
