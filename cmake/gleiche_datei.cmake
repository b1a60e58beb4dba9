# Fails unless the file KOPIE is the same as QUELLE, naming both (cmake -D QUELLE=… -D KOPIE=… -P).
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${QUELLE}" "${KOPIE}" RESULT_VARIABLE anders)
if(anders)
  message(FATAL_ERROR "${KOPIE} ist nicht, was in ${QUELLE} steht: die Kopie ist veraltet oder fehlt")
endif()
