# The libraries of the web build: built for emscripten by scripts/web into PELU_WEB_PREFIX, named by
# the same targets the desktop build gets from pkg-config, so the engine's modules link them alike.
if(NOT PELU_WEB_PREFIX OR NOT EXISTS ${PELU_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "The web libraries are missing from '${PELU_WEB_PREFIX}': run scripts/web")
endif()

function(pelu_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(lib IN LISTS ARGN)
    list(APPEND libs ${PELU_WEB_PREFIX}/lib/lib${lib}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${PELU_WEB_PREFIX}/include/SDL2;${PELU_WEB_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

pelu_web_library(PkgConfig::SDL2 SDL2)
pelu_web_library(PkgConfig::SDL2_IMAGE SDL2_image png16 z)
pelu_web_library(PkgConfig::SDL2_MIXER SDL2_mixer vorbisfile vorbis ogg)
pelu_web_library(PkgConfig::SQLITE3 sqlite3)
pelu_web_library(PkgConfig::LIBPNG png16 z)
pelu_web_library(PkgConfig::PUGIXML pugixml)
# Header-only: their Debian -dev headers, copied into the prefix by scripts/web so that the
# compiler never sees the host's own system headers.
pelu_web_library(nlohmann_json::nlohmann_json)
pelu_web_library(CLI11::CLI11)
pelu_web_library(FastFloat::fast_float)
# No threads in the browser build (any static host serves it: no shared memory).
pelu_web_library(Threads::Threads)

# C++ exceptions are on everywhere: the error guard relies on them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
