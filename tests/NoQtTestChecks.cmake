# Fails when a test source uses Qt Test's checks (QVERIFY, QCOMPARE, QTRY_*).
# In a GoogleTest test they fail nothing: a failed one returns from the test,
# which then passes. tests/support/Eventually.h has the waits to use.
#   cmake -DDIR=<tests source dir> -P NoQtTestChecks.cmake
file(GLOB_RECURSE sources "${DIR}/*.cpp" "${DIR}/*.h")
set(found "")
foreach(source ${sources})
  if(source MATCHES "/support/Eventually\\.h$")
    continue()
  endif()
  file(STRINGS "${source}" lines REGEX "(QTRY_[A-Z_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z_]*)[ ]*\\(")
  foreach(line ${lines})
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Qt Test checks in GoogleTest tests (use tests/support/Eventually.h):${found}")
endif()
