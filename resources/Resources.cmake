# The program's resources: translation catalogues compiled with lrelease and placeholder
# pictures drawn at build time, bundled under the resource paths the forms use
# (":/Language/Resources/Language/<file>.qm", ":/image/Resources/images/<picture>").
#
# cw_program_resources(): defines the object library cw_program_resources once; link it
# into every executable that shows the forms (object files are never dropped by the linker,
# so the resources always register).

set(CW_RESOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CW_PICTURES
  link_lidar.png link_lidar_broken.png Grid.png Red.png select.png Distance.png clear.png
  Coordinate.png LidarDataList.png Record.png InteractionSetUp.png AdvancedSetting.png Chanel.png
  Csv.png Measure_mentGrid.png zhengshi.png fushi.png zuoshi.png Purple.png Color.png Green.png
  Yellow.png About.png ReflectivityCalibration.png RangeAccuracy.png ViewLogo.ico NVAppLogo.ico
  OpenCaptureFile.png Seekbackward.png Play.png Pause.png Seekforward.png Gotostop.png saveas.ico NVAppLogo.jpg
  Refresh.png)
set(CW_CATALOGUES language_zh language_en language_ko DLL_language_zh DLL_language_en DLL_language_ko)

# Catalogue upkeep: `cmake --build <tree> --target update_catalogues` scans the sources and
# merges their texts into the catalogues in lupdate's own order and format (after a merge of
# branches, rerun it rather than editing the XML by hand). The program's forms and code feed
# language_*.ts, the integration library's DLL_language_*.ts. New texts arrive unfinished
# and the catalogue test names them until they are translated; texts gone from the sources
# are dropped; no source locations, so moving code leaves the catalogues alone.
# The settings-window bases translate through their helper text("..."), which looks up the
# window's own class and then its bases: lupdate reads it as a mark in the calling class.
# The drivers' loss report is shown by the main window, so its texts are the program's.
# The refusal of a chosen path that names no regular file is made in the platform layer and
# shown by both.
set(CW_LUPDATE_OPTIONS -silent -locations none -no-obsolete -tr-function-alias QT_TR_NOOP+=text)
get_filename_component(cw_source_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(CW_CATALOGUE_SOURCES_language ${cw_source_root}/app ${cw_source_root}/drivers/framework/DatagramLossReport.cpp
    ${cw_source_root}/platform/RegularFile.cpp)
set(CW_CATALOGUE_SOURCES_DLL_language ${cw_source_root}/integration ${cw_source_root}/platform/RegularFile.cpp)

function(cw_program_resources)
  set(gen ${CMAKE_BINARY_DIR}/resources)
  if(NOT TARGET cw_program_resources)
    add_executable(MakePlaceholderPictures ${CW_RESOURCE_DIR}/MakePlaceholderPictures.cpp)
    target_link_libraries(MakePlaceholderPictures PRIVATE Qt5::Gui)
    set_target_properties(MakePlaceholderPictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${gen}/tools)

    set(pictures "")
    foreach(picture ${CW_PICTURES})
      list(APPEND pictures ${gen}/images/${picture})
    endforeach()
    add_custom_command(OUTPUT ${pictures}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:MakePlaceholderPictures> ${gen}/images ${CW_PICTURES}
      DEPENDS MakePlaceholderPictures
      COMMENT "Drawing placeholder pictures")

    set(catalogues "")
    foreach(name ${CW_CATALOGUES})
      add_custom_command(OUTPUT ${gen}/Language/${name}.qm
        COMMAND ${CMAKE_COMMAND} -E make_directory ${gen}/Language
        COMMAND Qt5::lrelease -silent ${CW_RESOURCE_DIR}/Language/${name}.ts -qm ${gen}/Language/${name}.qm
        DEPENDS ${CW_RESOURCE_DIR}/Language/${name}.ts
        COMMENT "Compiling catalogue ${name}")
      list(APPEND catalogues ${gen}/Language/${name}.qm)
    endforeach()

    set(qrc "<RCC>\n  <qresource prefix=\"/Language\">\n")
    foreach(name ${CW_CATALOGUES})
      string(APPEND qrc "    <file alias=\"Resources/Language/${name}.qm\">${gen}/Language/${name}.qm</file>\n")
    endforeach()
    string(APPEND qrc "  </qresource>\n  <qresource prefix=\"/image\">\n")
    foreach(picture ${CW_PICTURES})
      string(APPEND qrc "    <file alias=\"Resources/images/${picture}\">${gen}/images/${picture}</file>\n")
    endforeach()
    string(APPEND qrc "  </qresource>\n</RCC>\n")
    file(WRITE ${gen}/Cloudwright.qrc.new "${qrc}")
    configure_file(${gen}/Cloudwright.qrc.new ${gen}/Cloudwright.qrc COPYONLY)

    add_custom_command(OUTPUT ${gen}/qrc_Cloudwright.cpp
      COMMAND Qt5::rcc --name Cloudwright -o ${gen}/qrc_Cloudwright.cpp ${gen}/Cloudwright.qrc
      DEPENDS ${gen}/Cloudwright.qrc ${pictures} ${catalogues}
      COMMENT "Bundling program resources")
    add_library(cw_program_resources OBJECT ${gen}/qrc_Cloudwright.cpp)
    target_link_libraries(cw_program_resources PRIVATE Qt5::Core)

    set(update_commands "")
    foreach(family language DLL_language)
      set(ts "")
      foreach(language zh en ko)
        list(APPEND ts ${CW_RESOURCE_DIR}/Language/${family}_${language}.ts)
      endforeach()
      list(APPEND update_commands
        COMMAND Qt5::lupdate ${CW_LUPDATE_OPTIONS} ${CW_CATALOGUE_SOURCES_${family}} -ts ${ts})
    endforeach()
    add_custom_target(update_catalogues ${update_commands}
      COMMENT "Merging the source texts into the translation catalogues" VERBATIM)
  endif()
endfunction()
