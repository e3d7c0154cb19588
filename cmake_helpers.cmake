# Helpers of the folder CMakeLists.

# tessaly_folder_library(<name> [CALCULATIONS <file>...])
# A folder's calculation library links numcore and the other calculation libraries, never forms:
# with CALCULATIONS it is <name>_calc, of the listed files, and <name> is the dialogue library
# (menus, page filling, case-file dialogues) of every other .cpp of the folder except its tests
# and its program entry, on the calculation library and forms. Without, <name> is a calculation
# library of every .cpp but the tests. A calculation file includes nothing of forms/ (the test
# calc_libraries_check holds them to it). The test binary of a folder is every *_test.cpp.
function(tessaly_folder_library name)
  cmake_parse_arguments(PARSE_ARGV 1 LIB "" "" "CALCULATIONS")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "(_test|/main)\\.cpp$")
  set(calc ${name})
  if(LIB_CALCULATIONS)
    set(calc ${name}_calc)
    list(TRANSFORM LIB_CALCULATIONS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM sources ${LIB_CALCULATIONS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${calc} forms)
    set(sources ${LIB_CALCULATIONS})
  endif()
  add_library(${calc} STATIC ${sources})
  target_link_libraries(${calc} PUBLIC numcore)
  set_property(GLOBAL APPEND PROPERTY TESSALY_CALC_LIBRARIES ${calc})
endfunction()

function(tessaly_folder_tests name)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name} ${tests})
  target_link_libraries(${name} PRIVATE ${ARGN} forms_fake GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# tessaly_program(<program> <folder library> PAGES <n> PIC <name> INP <name> RECORD <bytes>
#                 MACRO <prefix> [SI_PIC <name> SI_INP <name>])
# A design program of its folder: the executable from main.cpp on the folder's library and the
# terminal, installed; its screen library compiled from the page sources of forms/, vessel/ and
# the folder (<folder library>_pages); the folder's tests, which get the screen library's paths
# as TESSALY_<prefix>_PIC and TESSALY_<prefix>_INP. SI_PIC and SI_INP: the SI library of the
# same page sources too (<folder library>_si_pages), its paths TESSALY_<prefix>_SI_PIC and
# TESSALY_<prefix>_SI_INP.
function(tessaly_program program library)
  cmake_parse_arguments(PARSE_ARGV 2 PROG "" "PAGES;PIC;INP;RECORD;MACRO;SI_PIC;SI_INP" "")
  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${library} forms_terminal)
  target_compile_definitions(${program} PRIVATE TESSALY_VERSION="${PROJECT_VERSION}")
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  set(pageDirs ${CMAKE_SOURCE_DIR}/forms/pages ${CMAKE_SOURCE_DIR}/vessel/pages
    ${CMAKE_CURRENT_SOURCE_DIR}/pages)
  tessaly_screen_library(${library}_pages PAGES ${PROG_PAGES} PIC ${PROG_PIC} INP ${PROG_INP}
    RECORD ${PROG_RECORD} DIRS ${pageDirs})
  if(PROG_SI_PIC)
    tessaly_screen_library(${library}_si_pages PAGES ${PROG_PAGES} PIC ${PROG_SI_PIC}
      INP ${PROG_SI_INP} RECORD ${PROG_RECORD} UNITS si DIRS ${pageDirs})
  endif()

  tessaly_folder_tests(${library}_tests ${library})
  target_compile_definitions(${library}_tests PRIVATE
    TESSALY_${PROG_MACRO}_PIC="${CMAKE_CURRENT_BINARY_DIR}/${PROG_PIC}"
    TESSALY_${PROG_MACRO}_INP="${CMAKE_CURRENT_BINARY_DIR}/${PROG_INP}")
  add_dependencies(${library}_tests ${library}_pages)
  if(PROG_SI_PIC)
    target_compile_definitions(${library}_tests PRIVATE
      TESSALY_${PROG_MACRO}_SI_PIC="${CMAKE_CURRENT_BINARY_DIR}/${PROG_SI_PIC}"
      TESSALY_${PROG_MACRO}_SI_INP="${CMAKE_CURRENT_BINARY_DIR}/${PROG_SI_INP}")
    add_dependencies(${library}_tests ${library}_si_pages)
  endif()
endfunction()
