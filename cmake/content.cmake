# Lets any folder put a built file into a content package before the content is laid out (content/CMakeLists.txt):
#   dorvan_package_file(PACKAGE scripts_p ENTRY scripts_p/scripts.bytes FILE <path or $<TARGET_FILE:...>>
#                       [DEPENDS target-or-file...])
function(dorvan_package_file)
  cmake_parse_arguments(ARG "" "PACKAGE;ENTRY;FILE" "DEPENDS" ${ARGN})
  if(NOT ARG_PACKAGE OR NOT ARG_ENTRY OR NOT ARG_FILE)
    message(FATAL_ERROR "dorvan_package_file needs PACKAGE, ENTRY and FILE")
  endif()
  # An asset is found by its path, whose first segment names the package: an entry outside it could never be read.
  string(TOLOWER "${ARG_ENTRY}" entry)
  string(FIND "${entry}" "${ARG_PACKAGE}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "the entry ${ARG_ENTRY} must begin with its package, ${ARG_PACKAGE}/")
  endif()
  set_property(GLOBAL APPEND PROPERTY DORVAN_PACKAGES ${ARG_PACKAGE})
  set_property(GLOBAL APPEND PROPERTY DORVAN_PACKAGE_ENTRIES_${ARG_PACKAGE} "${ARG_ENTRY}\t${ARG_FILE}")
  set_property(GLOBAL APPEND PROPERTY DORVAN_PACKAGE_DEPENDS_${ARG_PACKAGE} ${ARG_FILE} ${ARG_DEPENDS})
endfunction()
