# The web site: the game as pelu.js + pelu.wasm + pelu.data (res/ and deployment.cfg, fetched with
# the page's progress bar) beside the page of web/, all in PELU_WEB_SITE; and the unit tests that
# need no window, built as one program that runs under node.
if(NOT PELU_WEB_SITE)
  set(PELU_WEB_SITE ${CMAKE_BINARY_DIR}/site)
endif()
file(MAKE_DIRECTORY ${PELU_WEB_SITE})

set_target_properties(pelu-clinic PROPERTIES OUTPUT_NAME pelu SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${PELU_WEB_SITE})
target_link_options(pelu-clinic PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  # What SDL2's browser audio calls from emscripten's library (its port would pull them in); a
  # file, as the names' dollar signs do not pass through the build files.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','IDBFS']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/res@/res"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/deployment.cfg@/deployment.cfg")
# The functions' names stay in the module (its name section), so an error report's stack trace names
# them as the desktop's does.
target_link_options(pelu-clinic PRIVATE --profiling-funcs)
file(GLOB_RECURSE PELU_RES_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*)
set_property(TARGET pelu-clinic APPEND PROPERTY LINK_DEPENDS ${PELU_RES_FILES} ${CMAKE_SOURCE_DIR}/deployment.cfg)

# The page itself: copied beside the program on every build.
file(GLOB PELU_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
add_custom_target(web-page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PELU_PAGE_FILES} ${PELU_WEB_SITE}/
  DEPENDS ${PELU_PAGE_FILES} COMMENT "Copying the page into ${PELU_WEB_SITE}")
add_dependencies(pelu-clinic web-page)

# GoogleTest from Debian's sources (googletest), built for the web like the game.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The tests that need neither a window nor a sound device, from these folders of tests/.
set(PELU_WEB_TEST_FOLDERS
  engine/actions engine/core engine/platform engine/armature engine/particles engine/input
  game/state game/utils)
set(web_test_sources ${CMAKE_SOURCE_DIR}/tests/support/main.cpp)
foreach(folder IN LISTS PELU_WEB_TEST_FOLDERS)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  list(APPEND web_test_sources ${found})
endforeach()
set(PELU_WEB_TEST_EXCLUDES "" CACHE STRING "Test sources left out of the web unit tests (regex)")
if(PELU_WEB_TEST_EXCLUDES)
  list(FILTER web_test_sources EXCLUDE REGEX "${PELU_WEB_TEST_EXCLUDES}")
endif()
file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/support/game/*.cpp)
list(REMOVE_ITEM support_sources ${CMAKE_SOURCE_DIR}/tests/support/main.cpp)
add_executable(web-unit-tests ${web_test_sources} ${support_sources})
target_include_directories(web-unit-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(web-unit-tests PRIVATE PELU_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(web-unit-tests PRIVATE pelu_game pelu_bot ${PELU_TOOL_LIBRARIES} GTest::gtest GTest::gmock)
# Node's own file system, so the tests read res/ and write their temporary folders as on the desktop.
target_link_options(web-unit-tests PRIVATE --profiling-funcs -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                    -sEXIT_RUNTIME=1)

enable_testing()
# Left out under node, for what node's runtime lacks, not for what the game does: the tests that
# read the console through GoogleTest's capture (it swaps file descriptors, which reach node's own
# streams here), that kill a writer child (no fork), that start threads (the browser build has
# none), the desktop's symbol-named stack traces, and the ones that make a FIFO or a 64 GiB sparse
# file (node's raw file system makes neither).
set(PELU_WEB_TEST_FILTER
  "-DesktopHostBridge.*:ErrorGuard.ReportIsDashesMessageBlankTraceDashes:ErrorGuard.TraceLines*"
  ":KeyValueStore.DamagedFileIsKeptAsideAndAFreshStoreStarts:ResilientKeyValueStore.*"
  ":SqliteKeyValueStore.AWriterKilledInTheMiddleOfSavesReopensWithTheLastCommittedValue"
  ":ArmatureNodeTest.FramesAreResolvedWhenTheFigureIsBuilt"
  ":ArmatureRegistryTest.MalformedFilesReportFileAndFieldAndRegisterNothing"
  ":ArmatureRegistryTest.AnUnreadableSheetFailsAFileWhosePicturesWaitToBeHeld"
  ":ParticleSystemTest.AMissingOrDamagedFileGivesAnEmptySystemThatGoesAwayAtOnce"
  ":ParticleSystemTest.AFileSystemTakesItsPictureFromItsOwnFolderAndItsSettingsFromTheFile"
  ":UnusableSavedState.TheGameStartsAndPlaysInMemory"
  ":HostCallbackTable.HostsOnThreadsOfTheirOwnGetDistinctHandles"
  ":FileUtilsTest.ReadsOnlyRegularFilesWithinTheLimit:FileUtilsTest.ASpecialFileInFrontOfAGoodOneIsTheOneFoundAndRefused")
string(JOIN "" PELU_WEB_TEST_FILTER ${PELU_WEB_TEST_FILTER})
# Node 18 and later have fetch(), which this emscripten's loader would use for a local file.
add_test(NAME WebUnitTests COMMAND node --no-experimental-fetch $<TARGET_FILE:web-unit-tests>
         --gtest_filter=${PELU_WEB_TEST_FILTER} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
add_test(NAME BrowserTests COMMAND node --test ${CMAKE_SOURCE_DIR}/web/tests/
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/web/tests)
set_tests_properties(BrowserTests PROPERTIES ENVIRONMENT "PELU_WEB_SITE=${PELU_WEB_SITE}" TIMEOUT 900)
