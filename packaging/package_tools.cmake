# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it makes the package: without these tools CPack's Debian generator
# only warns and writes a package whose Depends lacks Qt and the C library, which then
# cannot start on a machine that does not have them already.
foreach(tool file dpkg-shlibdeps)
  # On the PATH, as the tools CPack runs are found.
  find_program(KUBOS_PACKAGE_TOOL_${tool} ${tool} NO_CMAKE_SYSTEM_PATH)
  if(NOT KUBOS_PACKAGE_TOOL_${tool})
    message(FATAL_ERROR "The package needs '${tool}' to find its library dependencies "
                        "(Debian packages file and dpkg-dev; bash tools/deps installs them).")
  endif()
endforeach()
