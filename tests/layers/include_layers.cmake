# Fails when a source file includes one of the game's folders that sits above its own.
#   cmake -DSOURCE_DIR=<a tree with src/> -P include_layers.cmake
# Each folder may include itself and the folders it lists; the game's folders form one
# order from the platform up, so a reward or callback that has to reach up travels as a
# bound call, never as an include. Every form of an include counts: quoted or angled,
# indented or spaced after the '#', relative to the including file ("../scene/x.h"), in a
# header, a source or an inline part, in the folder or any folder below it. The build holds
# the same order (each layer a library that sees only the layers below it); this test
# names the file and the line.
cmake_minimum_required(VERSION 3.22)

set(layers
  "platform:"
  "device:platform"
  "common:platform"
  "core:platform,common"
  "shop:platform,common,core"
  "features:platform,common,core,shop"
  "services:platform,common,core,shop,features"
  "scene:platform,common,core,shop,features,services"
  "app:platform,device,common,core,shop,features,services,scene")

set(known)
foreach(layer IN LISTS layers)
  string(REGEX REPLACE ":.*" "" folder "${layer}")
  list(APPEND known ${folder})
endforeach()

set(faults 0)
foreach(layer IN LISTS layers)
  string(REGEX REPLACE ":.*" "" folder "${layer}")
  string(REGEX REPLACE ".*:" "" allowed "${layer}")
  string(REPLACE "," ";" allowed "${allowed}")
  set(base "${SOURCE_DIR}/src/${folder}")
  file(GLOB_RECURSE sources "${base}/*.h" "${base}/*.hpp" "${base}/*.cpp" "${base}/*.cc"
    "${base}/*.inl" "${base}/*.ipp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    get_filename_component(here "${source}" DIRECTORY)
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" path "${line}")
      # A path that starts with a dot is the including file's own way there: where it
      # lands under src/ says which folder it reaches.
      if(path MATCHES "^\\.")
        get_filename_component(landed "${here}/${path}" ABSOLUTE)
        file(RELATIVE_PATH path "${SOURCE_DIR}/src" "${landed}")
      endif()
      string(REGEX REPLACE "/.*" "" target "${path}")
      if(target STREQUAL path OR target STREQUAL folder OR NOT target IN_LIST known
          OR target IN_LIST allowed)
        continue()
      endif()
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
      message("${shown}: includes ${target}/, which sits above ${folder}/")
      math(EXPR faults "${faults} + 1")
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) point up the layers")
endif()
