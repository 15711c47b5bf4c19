# Runs the example program and compares what it prints with ExpectedLog.txt: the lines the examples must write, in
# their order. A line that is wrong, missing or extra fails the test, and the difference is shown.
execute_process(COMMAND ${PROGRAM} OUTPUT_FILE ${ACTUAL} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the example program ended with ${result}")
endif()
file(READ ${EXPECTED} expected)
file(READ ${ACTUAL} actual)
if(NOT actual STREQUAL expected)
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL})
  message(FATAL_ERROR "the examples' log differs from ${EXPECTED} (- expected, + printed)")
endif()
