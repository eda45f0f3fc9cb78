# The addresses the program may name. Every one is empty by default: a build names no web site,
# mailbox or update feed unless whoever builds it owns them and says so here. The values are
# written into a header in the build tree (productaddresses.h).
set(PARVANE_UPDATE_FEED_URL "" CACHE STRING
  "https:// address of the release feed (first line: latest version); empty = no update check")
set(PARVANE_DOWNLOAD_URL "" CACHE STRING
  "https:// address of the page where a newer release is downloaded")
set(PARVANE_WEBSITE_URL "" CACHE STRING
  "https:// address of the program's web site; empty = the user guide's About page")
set(PARVANE_SUPPORT_EMAIL "" CACHE STRING
  "Mailbox named in messages that ask the user to report a fault; empty = none")

foreach(address PARVANE_UPDATE_FEED_URL PARVANE_DOWNLOAD_URL PARVANE_WEBSITE_URL)
  if(NOT "${${address}}" STREQUAL "" AND NOT "${${address}}" MATCHES "^https://[^/ ]+")
    message(FATAL_ERROR "${address} must be an https:// address (got \"${${address}}\")")
  endif()
endforeach()
if(NOT "${PARVANE_SUPPORT_EMAIL}" STREQUAL ""
   AND NOT "${PARVANE_SUPPORT_EMAIL}" MATCHES "^[^@ ]+@[^@ ]+\\.[^@ ]+$")
  message(FATAL_ERROR "PARVANE_SUPPORT_EMAIL is not a mailbox: \"${PARVANE_SUPPORT_EMAIL}\"")
endif()

if(PARVANE_UPDATE_FEED_URL)
  message(STATUS "Update check: built in, feed ${PARVANE_UPDATE_FEED_URL}")
else()
  message(STATUS "Update check: not built in (updates come with the package manager)")
endif()

set(PARVANE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/productaddresses.h.in
  ${PARVANE_GENERATED_DIR}/productaddresses.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/parvaneversion.h.in
  ${PARVANE_GENERATED_DIR}/parvaneversion.h @ONLY)
