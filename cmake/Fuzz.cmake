# libFuzzer targets, built with clang under AddressSanitizer and UBSan
# (SALON_FUZZ turns both on): the saved-record loader, the layout loader,
# the layout pack's reader and one line of the automation protocol. Each harness is tests/fuzz/<Name>Fuzz.cpp,
# its seeds tests/fuzz/corpus/<name>/ (real files and commands). A short run
# of each is a test; tools/fuzz.sh runs them longer (docs/fuzzing.md).
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "SALON_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
set(SALON_FUZZ_SECONDS 5 CACHE STRING "Length of each fuzz target's run in the tests")
file(GLOB harnesses CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*Fuzz.cpp)
foreach(src ${harnesses})
  get_filename_component(file ${src} NAME_WE)
  string(REGEX REPLACE "Fuzz$" "" name ${file})
  string(TOLOWER ${name} name)
  add_executable(fuzz_${name} ${src})
  target_link_libraries(fuzz_${name} PRIVATE salon_app)
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz)
  target_compile_definitions(fuzz_${name} PRIVATE SALON_ASSET_DIR="${SALON_ASSET_DIR}")
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz_${name} salon_assets)
  # New inputs go to the build folder; the kept seeds are only read.
  set(work ${CMAKE_BINARY_DIR}/fuzz/${name})
  file(MAKE_DIRECTORY ${work}/corpus)
  add_test(NAME fuzz.${name}
    COMMAND fuzz_${name} -max_total_time=${SALON_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048
            -print_final_stats=1 -artifact_prefix=${work}/ ${work}/corpus ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120 LABELS fuzz
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;ASAN_OPTIONS=detect_leaks=1")
endforeach()
