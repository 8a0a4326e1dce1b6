# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DTEMPLATE=in -DOUTPUT=out -DKUBOS_VERSION=1.0 -DCONTACT=address
#       [-DSCREENSHOT_URL=https://...]
#       -P write_metainfo.cmake
#
# Writes the AppStream metainfo of "Kubos Setup". Software centres fetch screenshots from the
# web, so one is listed only where the screenshot the build draws
# (packaging/screenshots/kubos-setup.png in the build folder) has been published.
if(NOT CONTACT MATCHES "^[^ <>&\"'@]+@[^ <>&\"'@]+$")
    message(FATAL_ERROR "The update contact must be a mail address: ${CONTACT}")
endif()
set(KUBOS_SCREENSHOTS "")
if(SCREENSHOT_URL)
    if(NOT SCREENSHOT_URL MATCHES "^https://[^ <>&\"']+$")
        message(FATAL_ERROR "The screenshot address must be an https URL: ${SCREENSHOT_URL}")
    endif()
    string(CONCAT KUBOS_SCREENSHOTS "\n"
        "  <screenshots>\n"
        "    <screenshot type=\"default\">\n"
        "      <caption>Setup, ready to install the trainer into c:\\kubos</caption>\n"
        "      <image type=\"source\">${SCREENSHOT_URL}</image>\n"
        "    </screenshot>\n"
        "  </screenshots>")
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
