# The layer check on the source tree as it stands when the tests run, so that an include that
# breaks a layer rule fails the tests even when no configure ran since it was written.
# Run by ctest: cmake -DSOURCE_DIR=<the src folder> -P check_source_layers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckLayers.cmake)
quarvell_check_layers(${SOURCE_DIR})
