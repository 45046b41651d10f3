# Runs one benchmark that logs, and checks that its standard output is the JSON report and nothing else.
# Usage: cmake -DBENCH=<last-tile-bench> -P report_test.cmake
execute_process(COMMAND ${BENCH} --benchmark_filter=^Arena/Small$ --benchmark_min_time=0.01 --benchmark_format=json
    OUTPUT_VARIABLE report ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The benchmark failed (${result}):\n${log}")
endif()
if(NOT log MATCHES "\\[info\\] ")
    message(FATAL_ERROR "The benchmark logged nothing, so this shows nothing:\n${log}")
endif()
if(report MATCHES "\\[info\\] ")
    message(FATAL_ERROR "The log reached standard output:\n${report}")
endif()
string(JSON name ERROR_VARIABLE error GET "${report}" benchmarks 0 name)
if(error OR NOT name STREQUAL "Arena/Small")
    message(FATAL_ERROR "Standard output is not the report (${error}):\n${report}")
endif()
