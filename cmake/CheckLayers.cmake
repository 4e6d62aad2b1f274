# The layers stay apart:
# - only the windows (the ui/ folders), the Qt backends of the platform (src/platform/qt/) and
#   the executable (src/app/) may include a Qt header or a header of theirs;
# - the window parts (src/widgets/) stand below the output layer and include nothing of
#   src/output/.
# Checked at every configure, where a file that breaks a rule stops the build, and by the tests
# (layers.source_tree), which see the files as they are when the tests run.

# Sets `out_var` to the offending lines under `source_dir`, each as "src/<file>: <line>".
function(quarvell_layer_offenders source_dir out_var)
  # A configure looks again when a file comes or goes; a script (the check's test) has no
  # configure to repeat.
  set(again CONFIGURE_DEPENDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(again "")
  endif()
  file(GLOB_RECURSE sources RELATIVE ${source_dir} ${again} ${source_dir}/*.h ${source_dir}/*.cpp)
  set(offenders "")
  foreach(file ${sources})
    set(pattern "")
    if(NOT (file MATCHES "(^|/)ui/" OR file MATCHES "^platform/qt/" OR file MATCHES "^app/"))
      list(APPEND pattern "Q[A-Za-z]*" "Qt[A-Za-z]*/[^>\"]*" "[^>\"]*/ui/[^>\"]*"
           "platform/qt/[^>\"]*")
    endif()
    if(file MATCHES "^widgets/")
      list(APPEND pattern "output/[^>\"]*")
    endif()
    if(NOT pattern)
      continue()
    endif()
    list(JOIN pattern "|" alternatives)
    file(STRINGS ${source_dir}/${file} includes
         REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${alternatives})[>\"]")
    foreach(line ${includes})
      string(STRIP "${line}" line)
      list(APPEND offenders "src/${file}: ${line}")
    endforeach()
  endforeach()
  set(${out_var} "${offenders}" PARENT_SCOPE)
endfunction()

function(quarvell_check_layers source_dir)
  quarvell_layer_offenders(${source_dir} offenders)
  if(offenders)
    list(JOIN offenders "\n  " text)
    message(FATAL_ERROR "Only src/*/ui/, src/platform/qt/ and src/app/ may include Qt or window "
                        "headers, and nothing under src/widgets/ includes src/output/:\n  ${text}")
  endif()
endfunction()
