# The Ruby built here, to build against: its headers (ruby::headers) and its own import
# library (ruby::ruby, for the tests' extensions; a shipped binary links to the host's
# DLL instead: host_ruby.cmake).
#
#   ZYL_RUBY_PREFIX        an installed Ruby for Windows (default: the project's cached
#                          cross-built Ruby, see script/setup)
#   ZYL_RUBY_INCLUDE_DIRS  its header folders (derived from the prefix when empty)
#   ZYL_RUBY_LIBRARY       its import library (derived from the prefix when empty)
#
# Sets ZYL_RUBY_ABI to the major.minor version the headers declare ("2.7", "3.1"): a
# DLL built against them loads only into that Ruby.

if(DEFINED ENV{ZYL_VISTREL_CACHE})
  set(_zv_cache "$ENV{ZYL_VISTREL_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(_zv_cache "$ENV{XDG_CACHE_HOME}/zyl_vistrel")
else()
  set(_zv_cache "$ENV{HOME}/.cache/zyl_vistrel")
endif()

set(ZYL_RUBY_PREFIX "${_zv_cache}/ruby-3.1.2-7+deb12u1" CACHE PATH
    "Prefix of the Ruby for Windows to build against")
set(ZYL_RUBY_INCLUDE_DIRS "" CACHE STRING "Ruby header folders (empty: from ZYL_RUBY_PREFIX)")
set(ZYL_RUBY_LIBRARY "" CACHE FILEPATH "Ruby import library (empty: from ZYL_RUBY_PREFIX)")

set(_zv_ruby_includes ${ZYL_RUBY_INCLUDE_DIRS})
if(NOT _zv_ruby_includes)
  file(GLOB _zv_ruby_include_root LIST_DIRECTORIES true "${ZYL_RUBY_PREFIX}/include/ruby-*")
  list(GET _zv_ruby_include_root 0 _zv_ruby_include_root)
  file(GLOB _zv_ruby_config "${_zv_ruby_include_root}/*/ruby/config.h")
  if(NOT _zv_ruby_include_root OR NOT _zv_ruby_config)
    message(FATAL_ERROR "No Ruby headers under ${ZYL_RUBY_PREFIX}/include: run script/setup, "
                        "or set ZYL_RUBY_PREFIX or ZYL_RUBY_INCLUDE_DIRS")
  endif()
  list(GET _zv_ruby_config 0 _zv_ruby_config)
  get_filename_component(_zv_ruby_arch "${_zv_ruby_config}" DIRECTORY)
  get_filename_component(_zv_ruby_arch "${_zv_ruby_arch}" DIRECTORY)
  set(_zv_ruby_includes "${_zv_ruby_include_root}" "${_zv_ruby_arch}")
endif()

set(_zv_ruby_library "${ZYL_RUBY_LIBRARY}")
if(NOT _zv_ruby_library)
  file(GLOB _zv_ruby_library "${ZYL_RUBY_PREFIX}/lib/lib*-ruby*.dll.a")
  if(NOT _zv_ruby_library)
    message(FATAL_ERROR "No Ruby import library under ${ZYL_RUBY_PREFIX}/lib: run script/setup, "
                        "or set ZYL_RUBY_PREFIX or ZYL_RUBY_LIBRARY")
  endif()
  list(GET _zv_ruby_library 0 _zv_ruby_library)
endif()

set(ZYL_RUBY_ABI "")
foreach(_zv_dir IN LISTS _zv_ruby_includes)
  if(NOT ZYL_RUBY_ABI AND EXISTS "${_zv_dir}/ruby/version.h")
    file(STRINGS "${_zv_dir}/ruby/version.h" _zv_ruby_api
         REGEX "^#define RUBY_API_VERSION_(MAJOR|MINOR) +[0-9]+")
    string(REGEX REPLACE ".*MAJOR +([0-9]+).*" "\\1" _zv_major "${_zv_ruby_api}")
    string(REGEX REPLACE ".*MINOR +([0-9]+).*" "\\1" _zv_minor "${_zv_ruby_api}")
    set(ZYL_RUBY_ABI "${_zv_major}.${_zv_minor}")
  endif()
endforeach()
if(NOT ZYL_RUBY_ABI MATCHES "^[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "No Ruby API version in ruby/version.h under ${_zv_ruby_includes}")
endif()

set(ZYL_RUBY_TEST_LIBRARY "${_zv_ruby_library}")
add_library(ruby::headers INTERFACE IMPORTED)
# SYSTEM: the interpreter's headers are not held to this project's warning level.
target_include_directories(ruby::headers SYSTEM INTERFACE ${_zv_ruby_includes})
add_library(ruby::ruby UNKNOWN IMPORTED)
set_target_properties(ruby::ruby PROPERTIES IMPORTED_LOCATION "${_zv_ruby_library}"
                                            INTERFACE_LINK_LIBRARIES ruby::headers)
message(STATUS "Ruby ${ZYL_RUBY_ABI}: ${_zv_ruby_library}")
