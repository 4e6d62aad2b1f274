# The two layers stay apart: only the windows (the ui/ folders), the Qt backends of the
# platform (src/platform/qt/) and the executable (src/app/) may include a Qt header or a
# header of theirs. Checked at every configure; a file that breaks the rule stops the build.
function(quarvell_check_layers source_dir)
  file(GLOB_RECURSE sources RELATIVE ${source_dir} CONFIGURE_DEPENDS
       ${source_dir}/*.h ${source_dir}/*.cpp)
  set(offenders "")
  foreach(file ${sources})
    if(file MATCHES "(^|/)ui/" OR file MATCHES "^platform/qt/" OR file MATCHES "^app/")
      continue()
    endif()
    file(STRINGS ${source_dir}/${file} includes
         REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]*|Qt[A-Za-z]*/[^>\"]*|[^>\"]*/ui/[^>\"]*|platform/qt/[^>\"]*)[>\"]")
    foreach(line ${includes})
      string(STRIP "${line}" line)
      list(APPEND offenders "src/${file}: ${line}")
    endforeach()
  endforeach()
  if(offenders)
    list(JOIN offenders "\n  " text)
    message(FATAL_ERROR "Only src/*/ui/, src/platform/qt/ and src/app/ may include Qt or window headers:\n  ${text}")
  endif()
endfunction()
