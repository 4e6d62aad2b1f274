# The layer check's rules, each case a file with one include in a tree of its own: whether
# the check refuses it. Run by ctest: cmake -DWORK_DIR=<folder> -P check_layers_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckLayers.cmake)

# file | include | refused
set(cases
  "widgets/chart.cpp|<QImage>|YES"
  "widgets/chart.cpp|\"widgets/ui/chart_widget.h\"|YES"
  "widgets/chart.cpp|\"platform/qt/message_box.h\"|YES"
  "widgets/chart.cpp|\"output/report_printing.h\"|YES"
  "widgets/ui/chart_widget.cpp|\"output/report_printing.h\"|YES"
  "widgets/ui/chart_widget.cpp|\"output/ui/chart_output.h\"|YES"
  "widgets/marquee/ui/lamp_panel.cpp|\"output/web_frame.h\"|YES"
  "widgets/ui/chart_widget.cpp|<QPainter>|NO"
  "widgets/ui/chart_widget.cpp|\"platform/qt/qt_text.h\"|NO"
  "widgets/chart.cpp|\"data/text.h\"|NO"
  "nfl/nfl_graphs.cpp|\"output/report_printing.h\"|NO"
  "nfl/nfl_graphs.cpp|<QString>|YES"
  "nfl/ui/nfl_graphs_window.cpp|\"output/ui/chart_output.h\"|NO"
  "output/ui/chart_output.cpp|\"widgets/ui/chart_widget.h\"|NO"
  "platform/qt/message_box.cpp|<QMessageBox>|NO"
  "app/main.cpp|\"shell/ui/program_start.h\"|NO"
)

set(failures "")
set(number 0)
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 include)
  list(GET fields 2 refused)
  math(EXPR number "${number} + 1")
  set(tree ${WORK_DIR}/case${number})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${file} "// A case of the layer check.\n#include ${include}\n")
  quarvell_layer_offenders(${tree} offenders)
  if(offenders)
    set(seen YES)
  else()
    set(seen NO)
  endif()
  if(NOT seen STREQUAL refused)
    list(APPEND failures "src/${file} including ${include}: refused ${seen}, expected ${refused}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The layer check judged wrongly:\n  ${text}")
endif()
