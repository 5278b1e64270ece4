# Fuzzing build (-DDORVIK_FUZZ=ON, clang only): every library is compiled with
# the address and undefined-behaviour sanitizers and libFuzzer's coverage
# instrumentation, and the targets of fuzz/ are linked with libFuzzer (the
# custom target dorvik_fuzzers builds them all). The sanitizers stop at the
# first report, so every finding ends the run with the input that caused it.
option(DORVIK_FUZZ "Build the libFuzzer targets of fuzz/ (clang, address and undefined sanitizers)" OFF)

if(DORVIK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DORVIK_FUZZ needs clang: configure with "
                        "-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(dorvik_fuzzers)
endif()
