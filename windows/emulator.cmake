# SPDX-License-Identifier: MIT
# Wine as the cross-build's emulator: windows/wine-run.sh, configured with the build's own Wine prefix
# and the places of the DLLs that the programs load (Qt's, libjpeg's and MinGW's runtime).
function(windows_path unix_path out_var)
  string(REPLACE "/" "\\" windows "${unix_path}")
  set(${out_var} "Z:${windows}" PARENT_SCOPE)
endfunction()

# The MinGW runtime DLLs, where the compiler keeps them.
set(runtime)
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The MinGW runtime ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  get_filename_component(found "${found}" REALPATH)
  list(APPEND runtime ${found})
endforeach()
set(SETTINGS_MINGW_RUNTIME ${runtime} CACHE INTERNAL "The MinGW runtime DLLs")

# Qt's DLLs and libjpeg-turbo's lie in the bin folder of the Qt prefix.
get_filename_component(SETTINGS_QT_BIN "${Qt6_DIR}/../../../bin" ABSOLUTE)
set(path_entries ${SETTINGS_QT_BIN})
foreach(dll ${SETTINGS_MINGW_RUNTIME})
  get_filename_component(dir ${dll} DIRECTORY)
  list(APPEND path_entries ${dir})
endforeach()
list(REMOVE_DUPLICATES path_entries)
set(SETTINGS_WINEPATH)
foreach(entry ${path_entries})
  windows_path(${entry} entry)
  list(APPEND SETTINGS_WINEPATH "${entry}")
endforeach()
set(SETTINGS_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
