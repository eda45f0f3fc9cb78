# The Debian package (cpack -G DEB, or scripts/make-package): parvane_VERSION_amd64.deb with
# its library dependencies worked out from the binaries.
set(CPACK_PACKAGE_NAME parvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Parvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "TFN declaration reports for Australian employers")
set(CPACK_PACKAGE_DESCRIPTION
  "Parvane records the tax file number (TFN) declarations that payees give
their employer, checks them against the rules of the Australian Taxation
Office, and writes the TFNDEC lodgement file with a readable summary. The
package holds the desktop program, parvane, and the command line,
parvane-cli, with a built-in user guide.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Whoever builds the package for distribution names their own mailbox; the default names no
# real host (".invalid" can never resolve).
set(PARVANE_PACKAGE_MAINTAINER "The Parvane developers <parvane@packages.invalid>" CACHE STRING
  "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PARVANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found by dpkg-shlibdeps only when linked: the Qt image plug-in for the SVG icon and the
# icon theme the PNGs go into.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
