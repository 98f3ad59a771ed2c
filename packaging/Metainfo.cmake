# vessant_write_metainfo(<template> <output> VERSION <v> DATE <yyyy-mm-dd> LICENSE <spdx>
#                        [HOMEPAGE <url>] [SCREENSHOTS <url of packaging/screenshots>])
# Writes the AppStream metadata from its template. The home page and the screenshots are
# web addresses that only a published build knows; without them those elements are left
# out rather than pointed anywhere made up.
# Also runs as a script: cmake -DTEMPLATE=... -DOUTPUT=... -DVERSION=... -DDATE=...
# -DLICENSE=... [-DHOMEPAGE=...] [-DSCREENSHOTS=...] -P Metainfo.cmake

# Each screenshot: file in packaging/screenshots, caption.
set(VESSANT_SCREENSHOTS
  "civil-month.png|A civil month with holidays, portions, Shabbat times and the day's zmanim"
  "hebrew-month.png|A Hebrew month with the Omer, the molad and the day's and year's details")

function(vessant_write_metainfo template output)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "VERSION;DATE;LICENSE;HOMEPAGE;SCREENSHOTS" "")
  set(urls "")
  if(arg_HOMEPAGE)
    string(APPEND urls "  <url type=\"homepage\">${arg_HOMEPAGE}</url>\n")
  endif()
  if(arg_SCREENSHOTS)
    string(APPEND urls "  <screenshots>\n")
    set(kind " type=\"default\"")
    foreach(shot IN LISTS VESSANT_SCREENSHOTS)
      string(REPLACE "|" ";" parts "${shot}")
      list(GET parts 0 file)
      list(GET parts 1 caption)
      string(APPEND urls "    <screenshot${kind}>\n"
                         "      <caption>${caption}</caption>\n"
                         "      <image>${arg_SCREENSHOTS}/${file}</image>\n"
                         "    </screenshot>\n")
      set(kind "")
    endforeach()
    string(APPEND urls "  </screenshots>\n")
  endif()
  set(PROJECT_VERSION ${arg_VERSION})
  set(VESSANT_RELEASE_DATE ${arg_DATE})
  set(VESSANT_LICENSE ${arg_LICENSE})
  set(VESSANT_METAINFO_URLS "${urls}")
  configure_file(${template} ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  vessant_write_metainfo(${TEMPLATE} ${OUTPUT} VERSION ${VERSION} DATE ${DATE} LICENSE ${LICENSE}
                         HOMEPAGE "${HOMEPAGE}" SCREENSHOTS "${SCREENSHOTS}")
endif()
