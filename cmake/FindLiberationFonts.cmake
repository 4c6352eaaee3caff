# Finds the Liberation 2 fonts as Debian installs them: the TrueType files of the faces asked for as
# COMPONENTS (LiberationSans-Regular, ...) and the package's copyright file, which holds their licence, the
# SIL Open Font Licence. Debian 12 has them in fonts-liberation2 (truetype/liberation2) and keeps the old
# 1.07, of other shapes, in fonts-liberation (truetype/liberation); from Debian 13 on, fonts-liberation holds
# version 2 in truetype/liberation. So a folder counts only when its faces are of version 2.
#
#   LiberationFonts_FILES     the faces' .ttf files, in the order asked
#   LiberationFonts_LICENSE   the copyright file
#   LiberationFonts_VERSION   the faces' version, e.g. 2.1.5
# The cache variables LiberationFonts_FONT_DIR and LiberationFonts_LICENSE can name other places.

set(_liberation_share /usr/share /usr/local/share)

function(_liberation_fonts_version result file)
  # The name table holds the version also in ASCII: "Version 2.1.5".
  file(STRINGS "${file}" version REGEX "^Version [0-9]+\\.[0-9.]+$" LIMIT_COUNT 1)
  string(REGEX REPLACE "^Version " "" version "${version}")
  set(${result} "${version}" PARENT_SCOPE)
endfunction()

function(_liberation_fonts_folder_valid result folder)
  foreach(face IN LISTS LiberationFonts_FIND_COMPONENTS)
    if(NOT EXISTS "${folder}/${face}.ttf")
      set(${result} FALSE PARENT_SCOPE)
      return()
    endif()
    _liberation_fonts_version(version "${folder}/${face}.ttf")
    if(NOT version MATCHES "^2\\.")
      set(${result} FALSE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(_liberation_fonts_license_valid result file)
  file(STRINGS "${file}" licence REGEX "SIL Open Font License" LIMIT_COUNT 1)
  if(NOT licence)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

list(GET LiberationFonts_FIND_COMPONENTS 0 _liberation_first_face)
find_path(LiberationFonts_FONT_DIR "${_liberation_first_face}.ttf"
  PATHS ${_liberation_share}
  PATH_SUFFIXES fonts/truetype/liberation2 fonts/truetype/liberation
  NO_DEFAULT_PATH
  VALIDATOR _liberation_fonts_folder_valid
  DOC "Folder of the Liberation 2 TrueType files")
find_file(LiberationFonts_LICENSE copyright
  PATHS ${_liberation_share}
  PATH_SUFFIXES doc/fonts-liberation2 doc/fonts-liberation
  NO_DEFAULT_PATH
  VALIDATOR _liberation_fonts_license_valid
  DOC "Copyright file of the Liberation 2 fonts, with their licence")

set(LiberationFonts_FILES)
if(LiberationFonts_FONT_DIR)
  foreach(face IN LISTS LiberationFonts_FIND_COMPONENTS)
    list(APPEND LiberationFonts_FILES "${LiberationFonts_FONT_DIR}/${face}.ttf")
    set(LiberationFonts_${face}_FOUND TRUE)
  endforeach()
  _liberation_fonts_version(LiberationFonts_VERSION "${LiberationFonts_FONT_DIR}/${_liberation_first_face}.ttf")
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(LiberationFonts
  REQUIRED_VARS LiberationFonts_FONT_DIR LiberationFonts_LICENSE
  VERSION_VAR LiberationFonts_VERSION
  HANDLE_COMPONENTS
  REASON_FAILURE_MESSAGE
    "Install Debian's Liberation 2 fonts: fonts-liberation2 on Debian 12, fonts-liberation from Debian 13 on (scripts/install-deps does)")
unset(_liberation_share)
unset(_liberation_first_face)
