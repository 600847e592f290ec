# Fails when BINARY needs libQt6Widgets, directly or through a library it
# loads (ldd lists both).
execute_process(COMMAND ldd ${BINARY} OUTPUT_VARIABLE needed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${BINARY} failed")
endif()
if(NOT needed MATCHES "libQt6Core")
  message(FATAL_ERROR "ldd of ${BINARY} shows no Qt at all; the check would prove nothing:\n${needed}")
endif()
if(needed MATCHES "libQt6Widgets")
  message(FATAL_ERROR "${BINARY} loads Qt Widgets:\n${needed}")
endif()
