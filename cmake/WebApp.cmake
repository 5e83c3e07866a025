# The web build of the app: the same sources, the standard-library shims of
# platform/compat/web first on the include path, and a link that writes
# tavrelo.js + tavrelo.wasm (the page, the data file and the rest of the site
# are put together by scripts/web-site).
target_include_directories(tav_platform BEFORE PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/platform/compat/web)
# The coroutine shim uses the experimental names on purpose; size_t is 32
# bits here, and the 64-bit sizes narrowed to it (file and pack lengths) are
# far below 4 GB in this app, so those stay warnings.
target_compile_options(tav_platform PUBLIC -pthread -Wno-deprecated-experimental-coroutine -Wno-error=shorten-64-to-32)

set(TAVRELO_WEB_ASYNCIFY OFF CACHE BOOL "Link with ASYNCIFY (lets blocking waits yield to the browser)")
set(TAVRELO_WEB_THREADS 6 CACHE STRING "Web workers started before main() (the thread pool)")
target_link_options(tavrelo PRIVATE
  -pthread
  -sPTHREAD_POOL_SIZE=${TAVRELO_WEB_THREADS}
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=268435456
  -sMAXIMUM_MEMORY=2147483648
  -sTOTAL_STACK=1048576
  -sFORCE_FILESYSTEM=1
  -sEXIT_RUNTIME=0
  -sENVIRONMENT=web,worker
  -sMODULARIZE=0
  -sEXPORTED_RUNTIME_METHODS=['FS','callMain','ccall','UTF8ToString','stringToUTF8','lengthBytesUTF8']
  -lidbfs.js
  # SDL's audio back end calls these from its inline JavaScript.
  # (from a file: a shell would read the $ of their names)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library_funcs.json
  -sEXPORTED_FUNCTIONS=['_main','_malloc','_free']
  --js-library=${PROJECT_SOURCE_DIR}/web/library_tavrelo.js)
set_property(TARGET tavrelo APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/library_tavrelo.js)
if(TAVRELO_WEB_ASYNCIFY)
  target_link_options(tavrelo PRIVATE -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536)
  target_compile_definitions(tav_platform PUBLIC TAVRELO_WEB_ASYNCIFY=1)
endif()
set_target_properties(tavrelo PROPERTIES SUFFIX ".js")

# The stored-number table on this build, run with node by the web tests.
add_executable(float_table ${PROJECT_SOURCE_DIR}/tests/web/float_table.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/data/XmlNumbers.cpp ${CMAKE_CURRENT_SOURCE_DIR}/platform/compat/FloatChars.cpp)
target_include_directories(float_table BEFORE PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/platform/compat/web
                           ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(float_table PRIVATE -Wno-deprecated-experimental-coroutine)
# Synchronous start: node 20 has a fetch() that this emscripten would try on a path.
target_link_options(float_table PRIVATE -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0)
set_target_properties(float_table PROPERTIES SUFFIX ".js")
