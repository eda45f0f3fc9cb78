# Runs make-sample into a scratch folder and compares its files with the committed samples.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOOL} ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make-sample failed")
endif()
foreach(name sample.tfnr LiveTFNPayerList.mpl)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${SAMPLES}/${name}
    RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "samples/${name} differs from what make-sample writes: "
      "run make-sample samples")
  endif()
endforeach()
