# One place for the compile settings every target of ours shares.
add_library(parvane_settings INTERFACE)
target_compile_features(parvane_settings INTERFACE cxx_std_20)
target_compile_options(parvane_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wshadow
  $<$<BOOL:${PARVANE_WARNINGS_AS_ERRORS}>:-Werror>)
target_compile_definitions(parvane_settings INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_STRICT_ITERATORS
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_DISABLE_DEPRECATED_UP_TO=0x060400)

option(PARVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PARVANE_SANITIZE)
  target_compile_options(parvane_settings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(parvane_settings INTERFACE -fsanitize=address,undefined)
endif()

