add_library(tav_warnings INTERFACE)
target_compile_options(tav_warnings INTERFACE -Wall -Wextra -Wshadow -Wconversion)
if(TAVRELO_WERROR)
  target_compile_options(tav_warnings INTERFACE -Werror)
endif()
# g++ 12 reports impossible overlapping copies inside std::string at -O3
# (GCC bug 105329); the warning stays on, but does not fail optimised builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tav_warnings INTERFACE $<$<CONFIG:Release>:-Wno-error=restrict>)
endif()
