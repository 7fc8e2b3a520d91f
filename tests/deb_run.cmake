# Packs the tree BUILD as a .deb, unpacks it with dpkg-deb into a temporary root and plays
# SCRIPT with the unpacked game from another folder, saving under a temporary XDG_DATA_HOME.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
# gzip rather than the release xz: the test checks what is in the package, not its size.
execute_process(COMMAND cpack --config ${BUILD}/CPackConfig.cmake -G DEB -B ${WORK}/pkg
                        -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}")
endif()
file(GLOB debs ${WORK}/pkg/*.deb)
list(LENGTH debs n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one package in ${WORK}/pkg, found: ${debs}")
endif()

# Its dependencies: the fonts, and the libraries the program links (found by shlibdeps).
execute_process(COMMAND ${DPKG_DEB} -f ${debs} Depends OUTPUT_VARIABLE depends RESULT_VARIABLE rc)
foreach(want fonts-ipafont-gothic fonts-ipafont-mincho libsdl2-2.0-0 libsdl2-ttf libsdl2-mixer libc6)
  string(FIND "${depends}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Depends lacks ${want}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND ${DPKG_DEB} -x ${debs} ${WORK}/root RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed (${rc})")
endif()
set(share ${WORK}/root/usr/share)
foreach(f velquor/cg/title.bmp velquor/dat/1.wav applications/org.velquor.Velquor.desktop
          metainfo/org.velquor.Velquor.metainfo.xml icons/hicolor/scalable/apps/org.velquor.Velquor.svg
          doc/velquor/copyright man/man6/velquor.6.gz)
  if(NOT EXISTS ${share}/${f})
    message(FATAL_ERROR "not in the package: /usr/share/${f}")
  endif()
endforeach()
if(EXISTS ${WORK}/root/usr/games/velquor)
  set(game ${WORK}/root/usr/games/velquor)
elseif(EXISTS ${WORK}/root/usr/bin/velquor)
  set(game ${WORK}/root/usr/bin/velquor)
else()
  message(FATAL_ERROR "no velquor in /usr/games or /usr/bin of the package")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/xdg-data
                        XDG_STATE_HOME=${WORK}/xdg-state XDG_CONFIG_HOME=${WORK}/xdg-config
                        ${game} --headless --seed 1 --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the unpacked game failed its script (exit ${rc})")
endif()
if(NOT EXISTS ${WORK}/xdg-data/velquor/dat2/my.dat)
  message(FATAL_ERROR "the unpacked game did not save under XDG_DATA_HOME")
endif()
file(GLOB_RECURSE stray LIST_DIRECTORIES false ${WORK}/root/*/dat2/*)
if(stray)
  message(FATAL_ERROR "the unpacked game saved into its own folders: ${stray}")
endif()
