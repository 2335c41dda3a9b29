# Lets libFuzzer steer the tests in tests/fuzz by what they reach of the rooms that read outside
# input. The other rooms are compiled as for asan, and come out of the compiler cache.

foreach(room platform_core backend_connector backend_multiplayer backend_services server economy
             competitions features_live_events puzzle_model)
  target_compile_options(${room} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table)
endforeach()

execute_process(
  COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer_no_main-${CMAKE_SYSTEM_PROCESSOR}.a
  OUTPUT_VARIABLE libfuzzer OUTPUT_STRIP_TRAILING_WHITESPACE)
target_link_libraries(fuzz_tests PRIVATE ${libfuzzer})
set_source_files_properties(tests/fuzz/fuzzer.cpp PROPERTIES COMPILE_DEFINITIONS TESSARY_LIBFUZZER)
