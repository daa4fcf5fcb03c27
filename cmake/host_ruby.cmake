# The host's own Ruby DLL, for the Ruby of this build (ZYL_RUBY_ABI), from the lists in
# cmake/host_ruby/ (its README says where they come from):
#   ZYL_HOST_RUBY_DLL   the DLL the host loads: x64-msvcrt-ruby<X><Y>0.dll for Ruby 2.x,
#                       x64-ucrt-ruby<X><Y>0.dll for 3.x
#   ZYL_HOST_RUBY_LIST  the symbols that DLL exports: 2.7's list for 2.x, 3.2's (the one
#                       3.x list published) for 3.x
#   zyl_ruby_host       what a shipped binary links to for Ruby's C API: an import library
#                       of that name holding that list alone, so that a symbol the host's
#                       DLL lacks fails the link, and no Windows function that the Ruby
#                       built here happens to export (Sleep) is bound to Ruby's DLL
#   zyl_host_ruby_dll() the tests' stand-in for the host's DLL: a DLL of that name in
#                       <build>/host-ruby/, exporting that list, each symbol forwarded to
#                       the Ruby built here (whose own DLL has a name no host's has): a
#                       binary naming another DLL is refused as in the host, and one
#                       importing a symbol the list lacks gets Wine's loader's warning
#                       (where Windows' loader refuses it; test/build/host_load_test.rb)
# Needs ruby.cmake first (ZYL_RUBY_ABI, ZYL_RUBY_TEST_LIBRARY).

set(_zv_host_dir "${PROJECT_SOURCE_DIR}/cmake/host_ruby")
string(REPLACE "." "" _zv_abi_digits "${ZYL_RUBY_ABI}")
if(ZYL_RUBY_ABI MATCHES "^2\\.")
  set(ZYL_HOST_RUBY_DLL "x64-msvcrt-ruby${_zv_abi_digits}0.dll")
  set(ZYL_HOST_RUBY_LIST "${_zv_host_dir}/x64-msvcrt-ruby270.dll.exports")
else()
  set(ZYL_HOST_RUBY_DLL "x64-ucrt-ruby${_zv_abi_digits}0.dll")
  set(ZYL_HOST_RUBY_LIST "${_zv_host_dir}/x64-ucrt-ruby320.dll.exports")
endif()

# The Ruby built here: its DLL's name is its import library's (lib<NAME>.dll.a).
get_filename_component(_zv_test_lib_name "${ZYL_RUBY_TEST_LIBRARY}" NAME)
string(REGEX REPLACE "^lib(.*)\\.dll\\.a$" "\\1" _zv_test_dll "${_zv_test_lib_name}")

find_program(ZYL_DLLTOOL NAMES ${ZV_MINGW_TRIPLE}-dlltool dlltool REQUIRED)
find_program(ZYL_NM NAMES ${ZV_MINGW_TRIPLE}-nm nm REQUIRED)

set(_zv_host_build "${CMAKE_BINARY_DIR}/host-ruby")
set(_zv_import_def "${_zv_host_build}/import.def")
set(_zv_forward_def "${_zv_host_build}/forward.def")
set(ZYL_HOST_RUBY_IMPORT_LIBRARY "${_zv_host_build}/lib${ZYL_HOST_RUBY_DLL}.a")
add_custom_command(OUTPUT "${_zv_import_def}" "${_zv_forward_def}"
  COMMAND ${CMAKE_COMMAND} -DHOST_DLL=${ZYL_HOST_RUBY_DLL} -DEXPORTS=${ZYL_HOST_RUBY_LIST}
          -DTEST_LIBRARY=${ZYL_RUBY_TEST_LIBRARY} -DTEST_DLL=${_zv_test_dll} -DNM=${ZYL_NM}
          -DIMPORT_DEF=${_zv_import_def} -DFORWARD_DEF=${_zv_forward_def}
          -P "${PROJECT_SOURCE_DIR}/cmake/host_ruby_defs.cmake"
  DEPENDS "${ZYL_HOST_RUBY_LIST}" "${ZYL_RUBY_TEST_LIBRARY}" "${PROJECT_SOURCE_DIR}/cmake/host_ruby_defs.cmake"
  COMMENT "The host's Ruby DLL for Ruby ${ZYL_RUBY_ABI}: ${ZYL_HOST_RUBY_DLL}"
  VERBATIM)
add_custom_command(OUTPUT "${ZYL_HOST_RUBY_IMPORT_LIBRARY}"
  COMMAND "${ZYL_DLLTOOL}" -m i386:x86-64 -d "${_zv_import_def}" -l "${ZYL_HOST_RUBY_IMPORT_LIBRARY}"
  DEPENDS "${_zv_import_def}"
  COMMENT "Import library of ${ZYL_HOST_RUBY_DLL}"
  VERBATIM)
# One target makes the definition files and the import library: a generated file that
# two targets listed would be written by both at once under make -j.
add_custom_target(zyl_host_ruby_import DEPENDS "${ZYL_HOST_RUBY_IMPORT_LIBRARY}" "${_zv_forward_def}")
add_library(zyl_ruby_host INTERFACE)
target_link_libraries(zyl_ruby_host INTERFACE ruby::headers "${ZYL_HOST_RUBY_IMPORT_LIBRARY}")
add_dependencies(zyl_ruby_host zyl_host_ruby_import)

function(zyl_host_ruby_dll)
  if(_zv_test_dll STREQUAL "${ZYL_HOST_RUBY_DLL}" OR "${_zv_test_dll}.dll" STREQUAL "${ZYL_HOST_RUBY_DLL}")
    message(FATAL_ERROR "The Ruby at ${ZYL_RUBY_PREFIX} has the host's DLL name (${ZYL_HOST_RUBY_DLL}): "
                        "the tests need one of another name (script/setup builds it so)")
  endif()
  string(REGEX REPLACE "\\.dll$" "" _name "${ZYL_HOST_RUBY_DLL}")
  # The forwarding definitions go to the linker as an option, not as a source: as a
  # source this target would make them too (see zyl_host_ruby_import).
  add_library(zyl_host_ruby_dll SHARED "${PROJECT_SOURCE_DIR}/cmake/host_ruby_dll.cpp")
  add_dependencies(zyl_host_ruby_dll zyl_host_ruby_import)
  set_target_properties(zyl_host_ruby_dll PROPERTIES OUTPUT_NAME "${_name}" PREFIX "" SUFFIX ".dll"
    RUNTIME_OUTPUT_DIRECTORY "${_zv_host_build}" LIBRARY_OUTPUT_DIRECTORY "${_zv_host_build}"
    LINK_DEPENDS "${_zv_forward_def}")
  target_link_options(zyl_host_ruby_dll PRIVATE -nostdlib -Wl,--entry=zyl_host_ruby_dll_entry
                      "${_zv_forward_def}")
endfunction()
