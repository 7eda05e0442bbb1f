# Run by CTest: extract every tr() and msg() message of src/ and compare with po/en.po.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
list(SORT sources)
file(MAKE_DIRECTORY ${WORK_DIR})
set(pot ${WORK_DIR}/kolom.pot)
execute_process(
  COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword= --keyword=tr:1 --keyword=msg:1
          --flag=tr:1:qt-format --flag=msg:1:qt-format --no-location --output=${pot} ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "xgettext failed")
endif()
if(NOT EXISTS ${pot})
  message(STATUS "no tr() messages in src/")
  return()
endif()
execute_process(COMMAND ${MSGCMP} ${SOURCE_DIR}/po/en.po ${pot} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "po/en.po lacks the English of the messages above")
endif()
message(STATUS "every tr() message has its English translation")
