# The libraries of the web build: static archives that scripts/web-deps
# built with emcc into TAVRELO_WEB_DEPS. They stand behind the same target
# names the desktop build gets from pkg-config, so no target learns which
# build it is in. Archives are linked by path: Debian's emscripten turns
# -lSDL2_mixer and friends into requests for its (missing) ports.
set(TAVRELO_WEB_DEPS "" CACHE PATH "Prefix that scripts/web-deps built")
if(NOT EXISTS "${TAVRELO_WEB_DEPS}/.complete")
  message(FATAL_ERROR "TAVRELO_WEB_DEPS must name a finished scripts/web-deps prefix (got '${TAVRELO_WEB_DEPS}')")
endif()

function(tav_web_lib name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(a IN LISTS ARGN)
    list(APPEND libs "${TAVRELO_WEB_DEPS}/lib/${a}")
  endforeach()
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${TAVRELO_WEB_DEPS}/include;${TAVRELO_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

# Order matters for static archives: users before what they use.
tav_web_lib(SDL2_IMAGE libSDL2_image.a libpng16.a libjpeg.a libz.a)
tav_web_lib(SDL2_TTF libSDL2_ttf.a libfreetype.a)
tav_web_lib(SDL2_MIXER libSDL2_mixer.a)
tav_web_lib(SDL2 libSDL2.a)
tav_web_lib(PUGIXML libpugixml.a)
tav_web_lib(SQLITE3 libsqlite3.a)
tav_web_lib(TURBOJPEG libturbojpeg.a)
tav_web_lib(CGIF libcgif.a)
tav_web_lib(ZSTD libzstd.a)
tav_web_lib(ZLIB libz.a)
tav_web_lib(PNG libpng16.a libz.a)
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
