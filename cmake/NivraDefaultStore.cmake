# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the default word store that an installed Nivra ships, run with
#   cmake -DNIVRA_DEFAULT_STORE_TOOL=<nivra-default-store> -DNIVRA_DEFAULT_STORE_DIR=<folder> -P NivraDefaultStore.cmake
# or from the install step with the two variables set before it. A store
# already there is kept unless the builder or the FreeDict data is newer.

set(store "${NIVRA_DEFAULT_STORE_DIR}/Divev.mdb")
set(freedict /usr/share/dictd/freedict-eng-hin.index /usr/share/dictd/freedict-eng-hin.dict.dz)

set(current FALSE)
if(EXISTS "${store}")
  set(current TRUE)
  foreach(source IN ITEMS "${NIVRA_DEFAULT_STORE_TOOL}" ${freedict})
    # IS_NEWER_THAN also holds for equal times; only a strictly newer source counts.
    if(EXISTS "${source}" AND "${source}" IS_NEWER_THAN "${store}" AND NOT "${store}" IS_NEWER_THAN "${source}")
      set(current FALSE)
    endif()
  endforeach()
endif()

if(NOT current)
  foreach(source IN ITEMS "${NIVRA_DEFAULT_STORE_TOOL}" ${freedict})
    if(NOT EXISTS "${source}")
      message(FATAL_ERROR "The default word store cannot be built: ${source} is missing "
                          "(the FreeDict data is in the Debian package dict-freedict-eng-hin).")
    endif()
  endforeach()
  file(REMOVE "${store}")
  # The store is keyed with the program's default password: neither the
  # builder's environment nor their settings file may choose another.
  set(no_settings "${NIVRA_DEFAULT_STORE_DIR}/no-settings")
  file(MAKE_DIRECTORY "${no_settings}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=NIVRA_STORE_PASSWORD "XDG_CONFIG_HOME=${no_settings}"
            "${NIVRA_DEFAULT_STORE_TOOL}" "${NIVRA_DEFAULT_STORE_DIR}"
    RESULT_VARIABLE failed
    OUTPUT_VARIABLE said
    ERROR_VARIABLE said)
  file(REMOVE_RECURSE "${no_settings}")
  if(failed OR NOT EXISTS "${store}")
    file(REMOVE "${store}")
    message(FATAL_ERROR "The default word store cannot be built: ${said}")
  endif()
  message(STATUS "${said}")
endif()
