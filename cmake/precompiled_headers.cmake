# Precompiled headers: the standard and third-party headers that nearly every file parses, and the few headers of our
# own that are stable and included almost everywhere, parsed once for each kind of object instead of once a file.
#
# A precompiled header serves only objects compiled with the flags it was made with, so there is one a kind:
#   host     the host library's objects and the stand-in servers: position-independent code
#   module   the libraries of the game-logic module: position-independent, hidden symbols, no unique statics. A header
#            precompiled without these would give the inline and template statics it declares default visibility, and
#            the module's two loads would share them.
#   tests    the test programs: position-independent executables, with GoogleTest
#   fixtures the test fixtures and the harnesses linked into them: position-independent, with GoogleTest
# GCC refuses a header made with other settings (-Winvalid-pch, an error here), so a mismatch cannot pass unseen.
#
# Nothing includes these on purpose: every file still names what it uses. Configure with -DDORVAN_PCH=OFF to prove it
# (clang-tidy, which reads the files without them, proves it too for the files it checks).
option(DORVAN_PCH "Precompile the widely included headers" ON)

set(DORVAN_PCH_STANDARD
  <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <cstdint> <deque> <filesystem> <fstream> <functional>
  <limits> <map> <memory> <mutex> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <thread>
  <tuple> <unordered_map> <utility> <vector>)
set(DORVAN_PCH_LIBRARIES <fmt/format.h> <SDL.h>)
set(DORVAN_PCH_TESTING <gtest/gtest.h> <gmock/gmock.h>)
# Ours: the scene with its commonest controls, for every kind.
set(DORVAN_PCH_ENGINE
  [["engine/engine.h"]] [["engine/scene/node.h"]] [["engine/scene/component.h"]] [["engine/controls/text.h"]]
  [["engine/controls/image.h"]])
# And the wire's catalogue and the design tables, only for targets that link both: a header's inline variables are
# made in every object that includes it (the record pool's free lists, say), so every user of a precompiled header
# must link what its headers define, and the host, the tables and some tests do not link these. They also bring the
# wire's global names (Text, say) into files that never asked for them: the benchmarks, whose files open the engine's
# namespace, do without a precompiled header.
set(DORVAN_PCH_GAME [["protocol/protocol.h"]] [["tables/tables.h"]])

# g++ 12 keeps no "#pragma GCC diagnostic" in a precompiled header (g++ 13 does), so the standard library's own
# silencing of these warnings, false alarms of the optimiser in std::string, is lost with it; they are silenced for
# the objects that use one. A build with -DDORVAN_PCH=OFF still has them.
set(DORVAN_PCH_LOST_SILENCING
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>)

# dorvan_pch_<kind>[_game]: the object library that makes a kind's precompiled header, with that kind's flags; the
# _game one holds the protocol's and the tables' headers as well. Each is built only for the targets that use it.
function(_dorvan_pch_owner kind game)
  set(owner dorvan_pch_${kind}${game})
  set(anchor ${CMAKE_BINARY_DIR}/pch/${kind}${game}.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// Made by the build: the object that carries the ${kind}${game} precompiled header.\n")
  endif()
  add_library(${owner} OBJECT EXCLUDE_FROM_ALL ${anchor})
  target_include_directories(${owner} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${owner} PRIVATE fmt::fmt PkgConfig::SDL2)
  set(headers ${DORVAN_PCH_STANDARD} ${DORVAN_PCH_LIBRARIES} ${DORVAN_PCH_ENGINE})
  if(kind STREQUAL "module")
    target_compile_options(${owner} PRIVATE ${DORVAN_MODULE_FLAGS})
  elseif(kind STREQUAL "tests" OR kind STREQUAL "fixtures")
    target_include_directories(${owner} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${owner} PRIVATE GTest::gmock GTest::gtest)
    list(APPEND headers ${DORVAN_PCH_TESTING})
  endif()
  if(kind STREQUAL "tests")
    # Compiled as an executable's objects are.
    set_target_properties(${owner} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${owner} PRIVATE -fPIE)
  endif()
  if(game)
    list(APPEND headers ${DORVAN_PCH_GAME})
  endif()
  target_compile_options(${owner} PRIVATE ${DORVAN_PCH_LOST_SILENCING})
  target_precompile_headers(${owner} PRIVATE ${headers})
endfunction()

if(DORVAN_PCH)
  foreach(kind host module tests fixtures)
    _dorvan_pch_owner(${kind} "")
    _dorvan_pch_owner(${kind} _game)
  endforeach()
endif()

# Whether TARGET links both the protocol and the tables, itself or through what it links, as far as is known yet.
function(_dorvan_links_game target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue next)
    if(next IN_LIST seen OR NOT TARGET ${next})
      continue()
    endif()
    list(APPEND seen ${next})
    get_target_property(imported ${next} IMPORTED)
    if(imported)
      continue()
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${next} ${property})
      if(links)
        list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1")
        list(APPEND queue ${links})
      endif()
    endforeach()
  endwhile()
  if("protocol" IN_LIST seen AND "tables" IN_LIST seen)
    set(${out} _game PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# dorvan_precompiled_headers(KIND TARGETS...): the targets' objects start from the precompiled header of KIND, the one
# with the protocol and the tables when a target links both. Call it after the targets' target_link_libraries.
function(dorvan_precompiled_headers kind)
  if(NOT DORVAN_PCH)
    return()
  endif()
  if(NOT TARGET dorvan_pch_${kind})
    message(FATAL_ERROR "dorvan_precompiled_headers: no kind ${kind}")
  endif()
  foreach(target ${ARGN})
    _dorvan_links_game(${target} game)
    target_precompile_headers(${target} REUSE_FROM dorvan_pch_${kind}${game})
    target_compile_options(${target} PRIVATE ${DORVAN_PCH_LOST_SILENCING})
  endforeach()
endfunction()
