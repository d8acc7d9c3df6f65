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
  endif()
endfunction()
