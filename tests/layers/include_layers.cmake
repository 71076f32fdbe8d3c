# Fails when a source file includes one of the game's folders that sits above its own.
#   cmake -DSOURCE_DIR=<a tree with src/> -P include_layers.cmake
# Each folder may include itself and the folders it lists; the game's folders form one
# order from the platform up, so a reward or callback that has to reach up travels as a
# bound call, never as an include.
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
  file(GLOB sources "${SOURCE_DIR}/src/${folder}/*.h" "${SOURCE_DIR}/src/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
      if(target STREQUAL folder OR NOT target IN_LIST known OR target IN_LIST allowed)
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
