# Writes the game's own page: the template with the Apache licence's text put in, HTML-escaped.
#   cmake -DTEMPLATE=about.html.in -DLICENCE=/usr/share/common-licenses/Apache-2.0
#         -DOUT=build/assets/about.html -P WritePage.cmake
# The page is written under a name of its own and renamed into place, so that a link standing at
# OUT is replaced rather than written through, and a build stopped halfway leaves no half page.
foreach(var TEMPLATE LICENCE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WritePage.cmake: ${var} is not given")
  endif()
endforeach()
file(READ "${TEMPLATE}" page)
file(READ "${LICENCE}" licence)
string(REPLACE "&" "&amp;" licence "${licence}")
string(REPLACE "<" "&lt;" licence "${licence}")
string(REPLACE ">" "&gt;" licence "${licence}")
string(REPLACE "@APACHE_LICENSE_2_0@" "${licence}" page "${page}")
get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
string(RANDOM LENGTH 12 tag)
set(part "${OUT}.${tag}.part")
file(WRITE "${part}" "${page}")
file(RENAME "${part}" "${OUT}" RESULT renamed)
if(NOT renamed STREQUAL "0")
  file(REMOVE "${part}")
  message(FATAL_ERROR "cannot put the game's page at ${OUT}: ${renamed}")
endif()
