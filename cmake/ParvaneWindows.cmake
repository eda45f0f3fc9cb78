# What a Windows program carries besides its code: the icon and version information of each
# executable (res/windows/version.rc.in), and for the desktop program the GUI subsystem (no
# console window opens with it).
function(parvane_windows_resources target description)
  set(PARVANE_RC_NAME ${target})
  set(PARVANE_RC_DESCRIPTION "${description}")
  set(PARVANE_RC_ICON ${PROJECT_SOURCE_DIR}/res/windows/parvane.ico)
  set(rc ${PROJECT_BINARY_DIR}/generated/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/res/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${PARVANE_RC_ICON})
endfunction()

# The build machine's rcc compresses with zstd, which the Windows QtCore cannot read (it is built
# without zstd): resources are compressed with zlib instead.
if(CMAKE_CROSSCOMPILING)
  list(APPEND CMAKE_AUTORCC_OPTIONS --no-zstd)
endif()
