# Fuzzing build (-DDORVIK_FUZZ=ON, clang only): every library is compiled with
# the address and undefined-behaviour sanitizers and libFuzzer's coverage
# instrumentation, and the targets of fuzz/ are linked with libFuzzer (the
# custom target dorvik_fuzzers builds them all). The sanitizers stop at the
# first report, so every finding ends the run with the input that caused it.
#
# Sanitized replay build (-DDORVIK_SANITIZE=ON, clang only): the same
# sanitizers without the fuzzing engine, at -O1 with line tables, for
# scripts/fuzz-replay.sh: the replay targets (dorvik_fuzz_replays) then see a
# read outside a buffer or undefined behaviour that does not crash.
option(DORVIK_FUZZ "Build the libFuzzer targets of fuzz/ (clang, address and undefined sanitizers)" OFF)
option(DORVIK_SANITIZE "Compile with the address and undefined sanitizers (clang), for the fuzz replays" OFF)

if(DORVIK_FUZZ OR DORVIK_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DORVIK_FUZZ and DORVIK_SANITIZE need clang: configure with "
                        "-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(DORVIK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link -g)
  add_custom_target(dorvik_fuzzers)
elseif(DORVIK_SANITIZE)
  add_compile_options(-O1 -gline-tables-only)
endif()
