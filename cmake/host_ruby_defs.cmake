# Writes the two module-definition files of the host's Ruby DLL (run with cmake -P):
#   HOST_DLL     the DLL the host loads ("x64-ucrt-ruby330.dll")
#   EXPORTS      the host's export list, one symbol a line
#   TEST_LIBRARY the import library of the Ruby built here (its data symbols are marked
#                DATA in IMPORT_DEF, so that no code thunk stands in for a variable)
#   TEST_DLL     that Ruby's DLL name, without .dll
#   NM           the nm that reads TEST_LIBRARY
#   IMPORT_DEF   out: the host's DLL and list, for the import library binaries link to
#   FORWARD_DEF  out: the same exports forwarded to TEST_DLL, for the stand-in DLL
foreach(var HOST_DLL EXPORTS TEST_LIBRARY TEST_DLL NM IMPORT_DEF FORWARD_DEF)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "host_ruby_defs.cmake: ${var} is not set")
  endif()
endforeach()

execute_process(COMMAND "${NM}" "${TEST_LIBRARY}" OUTPUT_VARIABLE _symbols RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "${NM} ${TEST_LIBRARY} failed")
endif()
# An import library names a variable by __nm_NAME, a function by its thunk NAME.
string(REGEX MATCHALL "[ \t]I __nm_[A-Za-z0-9_]+" _data "${_symbols}")
foreach(_entry IN LISTS _data)
  string(REGEX REPLACE ".*__nm_" "" _name "${_entry}")
  set("_zv_data_${_name}" TRUE)
endforeach()

file(STRINGS "${EXPORTS}" _exports REGEX "^[A-Za-z_][A-Za-z0-9_]*$")
list(LENGTH _exports _count)
if(_count EQUAL 0)
  message(FATAL_ERROR "${EXPORTS} lists no symbol")
endif()
set(_import "LIBRARY \"${HOST_DLL}\"\nEXPORTS\n")
set(_forward "LIBRARY \"${HOST_DLL}\"\nEXPORTS\n")
foreach(_name IN LISTS _exports)
  if(_zv_data_${_name})
    string(APPEND _import "  ${_name} DATA\n")
    string(APPEND _forward "  ${_name} = ${TEST_DLL}.${_name} DATA\n")
  else()
    string(APPEND _import "  ${_name}\n")
    string(APPEND _forward "  ${_name} = ${TEST_DLL}.${_name}\n")
  endif()
endforeach()
# Each file whole or not at all: written beside, then renamed into place.
file(WRITE "${IMPORT_DEF}.part" "${_import}")
file(RENAME "${IMPORT_DEF}.part" "${IMPORT_DEF}")
file(WRITE "${FORWARD_DEF}.part" "${_forward}")
file(RENAME "${FORWARD_DEF}.part" "${FORWARD_DEF}")
